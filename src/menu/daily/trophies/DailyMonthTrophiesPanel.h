#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

#include <array>

namespace pelmora
{

class ColorSwitcher;
class Image;
class Label;

/// One trophy of a month, earned or not. Bronze is rank 0.
class DailyTrophyItem : public Component
{
public:
    explicit DailyTrophyItem(int rank) : _rank(rank) {}

    void SetStatus(bool earned);

protected:
    void OnCreated() override;

private:
    int _rank;
    Ref<Node> _iconActive;
    Ref<Node> _iconDeactive;
    Ref<Node> _star;
    Ref<ColorSwitcher> _bgColorSwitcher;
    Ref<ColorSwitcher> _borderColorSwitcher;
};

/// A month's name over its three trophies.
class DailyMonthTrophiesPanel : public Component
{
public:
    void Initialize(int completedDays, DateTime firstDay);
    /// Hides it.
    void Dispose() { GetNode().SetActive(false); }

protected:
    void OnCreated() override;

private:
    Ref<Label> _title;
    std::array<Ref<DailyTrophyItem>, 3> _trophies;
};

} // namespace pelmora
