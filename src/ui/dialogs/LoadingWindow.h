#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

class Label;

/// Shows how far a picture has downloaded, and lets the player give up.
class LoadingWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    /// `onClickClose` runs as soon as the player gives up.
    void Initialize(Callback onClickClose) { _onClickClose = std::move(onClickClose); }
    /// From 0 to 1.
    void ChangeValue(float value);

    void OnShowed() override;
    void OnHidden() override;

protected:
    void Build() override;
    void OnBuilt() override { ChangeValue(0); }

private:
    void OnClickClose();
    void StopPulse();

    Ref<Node> _yellowCircles;
    Ref<Node> _grayCircles;
    Ref<Label> _progressText;
    Ref<Node> _slider;
    Callback _onClickClose;
    Sequence _logoAnimation;
};

} // namespace pelmora
