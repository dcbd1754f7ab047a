#pragma once

#include "foundation/prefs/PrefsValue.h"

namespace pelmora
{

enum class GameToolType
{
    Single = 0,
    TripleHorizontal = 1,
    TripleVerctical = 2
};

/// A tool that the player can select. A limited one keeps its count between runs.
class GameTool
{
public:
    GameTool(GameToolType type, int defaultCount, bool unlimited);

    Event<> Updated;

    GameToolType Type() const { return _type; }
    int Count() const { return _count; }
    bool Unlimit() const { return _unlimit; }
    bool CanUse() const { return _unlimit || _count > 0; }

    void Use();
    /// Replaces the count.
    void Reward(int count);
    void UpdateIfNotSaved(int count);
    void ApplyUnlim(bool unlimited);

private:
    GameToolType _type;
    int _count = 0;
    bool _unlimit;
    /// Empty for a tool that was made unlimited.
    std::optional<PrefsInt> _stored;
};

} // namespace pelmora
