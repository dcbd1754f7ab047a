#pragma once

#include "ui/windows/BaseWindowAnimatedPos.h"
#include "windows/access/DialogPreview.h"

namespace pelmora
{

namespace kit
{
struct DialogLook;
}

/// Announces a bonus picture that a link has unlocked, and offers to play it.
class BonusOpenedWindow : public BaseWindowAnimatedPos
{
public:
    void Initialize(LevelInfoPtr levelInfo);
    void OnHidden() override;

protected:
    void Build() override;
    void BuildDialog(const kit::DialogLook& look);

    /// Runs when the player has turned the picture down, or could not start it.
    Callback _onClose;

private:
    void OnClick();
    void OnClickClose();

    DialogPreview _preview;
    LevelInfoPtr _levelInfo;
};

/// The same for the reward of a completed collection.
class BonusLevelOpenWindow : public BonusOpenedWindow
{
protected:
    void Build() override;
};

/// The same for the reward of a completed event. It is announced once.
class EventBonusOpenedWindow : public BonusOpenedWindow
{
public:
    /// `onClose` runs unless the player starts the picture.
    void Initialize(LevelInfoPtr levelInfo, Callback onClose);

protected:
    void Build() override;
};

} // namespace pelmora
