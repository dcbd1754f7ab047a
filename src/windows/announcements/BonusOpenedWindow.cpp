/*
 * Fills the bonus dialog and carries the player from it into the picture. Play checks the
 * connection, then either closes the dialog or lets the lives dialog take its place, and then
 * starts the picture. `_onClose` is left for OnHidden unless the start takes it out first.
 */
#include "windows/announcements/BonusOpenedWindow.h"

#include "app/GameConstants.h"
#include "engine/io/Preferences.h"
#include "menu/access/PictureAccess.h"
#include "menu/library/FilteredTab.h"
#include "progress/currency/LivesController.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

namespace
{

void RefreshLibrary()
{
    if (FilteredTab* library = Inject<FilteredTab>().Get())
        library->OnCloseBonusWindow();
}

} // namespace

void BonusOpenedWindow::Initialize(LevelInfoPtr levelInfo)
{
    _levelInfo = std::move(levelInfo);
    _preview.Show(*_levelInfo);
}

void BonusOpenedWindow::OnClick()
{
    const LevelInfoPtr picture = _levelInfo;
    const auto closeOrWaitForLives = [this, picture](Callback start) {
        // Taken out before the dialog closes, so that OnHidden finds nothing to run when the
        // picture is started.
        const Callback onClose = std::exchange(_onClose, nullptr);
        if (!Inject<LivesController>()->IsTimeToShowNotEnough(picture))
        {
            _windowsManager->Close(*this).OnComplete(start);
            return;
        }
        // If lives are still short when that dialog closes, the picture cannot start and `onClose`
        // runs; after a refill it does not. Nothing here uses `this`, as this window has been
        // replaced by then.
        const Callback onLivesClosed = [picture, onClose] {
            RefreshLibrary();
            if (Inject<LivesController>()->IsTimeToShowNotEnough(picture))
                Call(onClose);
        };
        PictureAccess(this, picture)
            .CheckLives({.replacesTopWindow = true, .onClosed = onLivesClosed})
            .CheckConnection({.packagedPass = true, .onClose = onClose})
            .Do(start)
            .Run();
    };
    // The connection is checked while this dialog is still open, so that whoever waits for it is not left waiting.
    PictureAccess(this, picture)
        .CheckConnection({.packagedPass = true})
        .Then(closeOrWaitForLives)
        .Launch("bonus")
        .Run();
}

void BonusOpenedWindow::OnClickClose()
{
    RefreshLibrary();
    _windowsManager->Close(*this);
}

void BonusOpenedWindow::OnHidden()
{
    _preview.Release();
    CallOnce(_onClose);
}

void EventBonusOpenedWindow::Initialize(LevelInfoPtr levelInfo, Callback onClose)
{
    _onClose = std::move(onClose);
    // Deleted on opening rather than on the answer, so turning the picture down does not leave the
    // reward pending.
    Preferences::DeleteKey(GameConstants::UnlockEventRewardImageKey);
    BonusOpenedWindow::Initialize(std::move(levelInfo));
}

} // namespace pelmora
