#pragma once

#include "ui/windows/BaseWindowAnimatedPos.h"

namespace pelmora
{

/// Asks whether to erase everything that the game has stored, then does so and quits.
class ClearDataWindow : public BaseWindowAnimatedPos
{
public:
    /// Ignored once the erasing has begun.
    void OnBack() override;

protected:
    void Build() override;

private:
    void OnClear();

    bool _isErasing = false;
};

} // namespace pelmora
