#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"
#include "windows/access/DialogPreview.h"

namespace pelmora
{

/// Introduces timed pictures, once. Play does not close it: what follows opens over it or leaves the menu.
class TimeLevelTutorialWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    static constexpr char TIMER_TEMPLATE_KEY[] = "time_level_tutor_timer_text";

    void Initialize(const LevelInfoPtr& levelInfo, Callback onUnlocked, bool withImageBlock);
    void OnStartShow() override;
    void OnShowed() override;
    void OnHidden() override;

protected:
    void Build() override;

private:
    void OnPlay();

    DialogPreview _preview;
    Ref<Label> _timerText;
    Callback _onUnlocked;
    /// Swallows a second tap while the first is still being acted on.
    Tween _pressPause;
};

} // namespace pelmora
