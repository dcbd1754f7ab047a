#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"
#include "windows/access/DialogPreview.h"

namespace pelmora
{

/// Introduces special pictures, the first few times, before the video that opens one.
class SpecialLevelWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    static bool IsTimeToShow();

    /// `onPlayClicked` runs once the dialog has closed.
    void Initialize(const LevelInfoPtr& levelInfo, Callback onPlayClicked, bool withImageBlock);
    void OnHidden() override;

protected:
    void Build() override;

private:
    void OnPlay();

    DialogPreview _preview;
    Callback OnClicked;
};

} // namespace pelmora
