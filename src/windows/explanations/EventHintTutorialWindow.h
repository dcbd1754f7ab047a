#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

/// Says what a video does for an event item, the first two times that the player asks.
class EventHintTutorialWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    static constexpr int MAX_SHOWN_COUNT = 2;

    static bool IsTimeToShow();

    /// `onClick` runs if the player goes on.
    void Initialize(Callback onClick) { _onClick = std::move(onClick); }
    void OnStartShow() override;

protected:
    void Build() override;

private:
    void OnShowClicked();

    Callback _onClick;
};

} // namespace pelmora
