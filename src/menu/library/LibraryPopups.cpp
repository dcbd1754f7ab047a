/*
 * Chooses what to announce on a visit to the library, one step after another. `Schedule` opens a
 * visit, and after a delay `ShowFirst` either checks for a bonus picture or tries a gift, whose
 * closing leads to `OnGiftClosed` and the next piece of news. Delays and the gift's callback are
 * tied to the `_visit` object, so `Cancel` drops them by destroying it.
 */
#include "menu/library/LibraryPopups.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Animate.h"
#include "menu/Menu.h"
#include "play/GameManager.h"
#include "progress/ProgressManager.h"
#include "ui/windows/WindowsManager.h"
#include "windows/access/GiftWindow.h"
#include "windows/collections/ContinueCollectionWindow.h"

namespace pelmora
{

namespace
{

constexpr float DelaySeconds = 0.5f;

bool IsEventRewardPending()
{
    const std::string key = Preferences::GetString(GameConstants::UnlockEventRewardImageKey);
    // A stored key is not enough: the picture must also be known to the progress manager.
    return !key.empty() && MainManager::ProgressManager()->GetLevelInfo(key);
}

} // namespace

void LibraryPopups::Schedule()
{
    // Replaces an earlier visit, and with it whatever that one still had waiting.
    _visit.emplace();
    AfterDelay([this] { ShowFirst(); });
}

void LibraryPopups::Cancel()
{
    _visit.reset();
    // The reminder's routine runs on this component and not on the visit, so it has to be stopped
    // separately.
    StopAllRoutines();
}

void LibraryPopups::AfterDelay(Callback step)
{
    // Dereferences `_visit`, so it may be called only between `Schedule` and `Cancel`.
    Animate::After(&*_visit, DelaySeconds, std::move(step));
}

void LibraryPopups::ShowFirst()
{
    // A link announces its own picture, and no gift is to cover that. A bonus picture that a link brought during a
    // level, one opened by a link too, waits for this visit.
    const bool isBonusPending = !Preferences::GetString(GameConstants::UnhideBonusImageKey).empty();
    if (_gameManager->FromDeepLink || isBonusPending)
        _gameManager->CheckBonusImage(false);
    else
        _gameManager->TryShowGift(GiftWindow::Placement::Library, Guard(&*_visit, [this] { OnGiftClosed(); }));
    // Cleared after the choice above has read it, so that a link affects one visit only.
    _gameManager->FromDeepLink = false;
}

void LibraryPopups::OnGiftClosed()
{
    // The order is the priority. One branch runs at most, and the later ones are not even checked
    // once an earlier one is due.
    if (IsReminderDue())
        StartRoutine(RemindOfCollection());
    else if (IsEventRewardPending())
        AfterDelay([this] { ShowEventReward(); });
    else if (const std::shared_ptr<EventInfo> ended = _gameManager->IsTimeToShowEventTimeOver())
        AfterDelay([this, ended] {
            _windowsManager->CloseAllFast();
            _gameManager->ShowEventTimeOver(ended);
        });
}

bool LibraryPopups::IsReminderDue() const
{
    const auto days = RemoteConfigManager::GetClass<std::vector<int>>(RemoteKey::continue_pop_up_days_show);
    const int shown = _gameManager->PopUpShowCount();
    // The number of reminders shown so far is the index of the next day in the list. With days 2,
    // 5, 9 and two shown, the third is due when the login day is 9. After three, or without a
    // list, none is due; the bounds are tested before the element is read.
    return days && shown >= 0 && shown < std::ssize(*days) && (*days)[shown] == _gameManager->GameDayLoginForPopUp();
}

Routine LibraryPopups::RemindOfCollection()
{
    co_await Until([] { return MainManager::LibraryManager()->Ready(); });
    auto search = MainManager::ProgressManager()->GetNotStartBookLevel();
    const BookImageInfoPtr picture = co_await search;
    if (!picture)
        co_return;
    _windowsManager->OpenWindow<ContinueCollectionWindow>()->Initialize(picture);
    // Counted only once the window has opened, so a search without a result uses up no day.
    _gameManager->PopUpShow();
}

void LibraryPopups::ShowEventReward()
{
    _windowsManager->CloseAllFast();
    _gameManager->ShowEventReward({});
    _menu->SelectTab(TabScreen::bonus, true);
}

} // namespace pelmora
