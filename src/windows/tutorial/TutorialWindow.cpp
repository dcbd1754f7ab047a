/*
 * Runs the overlay from opening to closing: it takes the banner away, keeps the clock current,
 * steps through the pages and ends by starting a picture or returning to the menu. `IsOpened`
 * marks a showing that still has to be undone. Both ways out go through `Hide`, whose deactivation
 * leads to `OnDisable`, where the timer, animations, pages and banner are put back.
 */
#include "windows/tutorial/TutorialWindow.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/GameConfig.h"
#include "content/documents/LevelInfo.h"
#include "content/network/NetworkConnection.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Statics.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "foundation/MainTimer.h"
#include "menu/Menu.h"
#include "menu/access/PictureAccess.h"
#include "play/GameManager.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/kit/Words.h"
#include "ui/widgets/BouncingAnimation.h"
#include "windows/tutorial/TutorialPage.h"

namespace pelmora
{

bool TutorialWindow::IsOpened = false;

namespace
{

const StaticReset reset([] { TutorialWindow::IsOpened = false; });

/// Null when the library has none to offer.
LevelInfoPtr NextPicture()
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    const LevelInfoList finished = progress.GetFinishedImages().ToList();
    // A returning player continues from the picture finished last. With nothing finished, the
    // first of the whole set is taken, or null if that is empty.
    if (!finished.empty())
        return progress.GetNearestRegularLevel(finished.back(), GameConstants::AllCategoryName);
    const ProgressManager::PictureSet& all = progress.GetAllImages();
    return all.begin() == all.end() ? nullptr : *all.begin();
}

} // namespace

void TutorialWindow::OnCreated()
{
    GetNode().SetActive(false);
    Build();
}

void TutorialWindow::Initialize(bool fromSettings)
{
    // Ends a showing that is still open, so the timer is not subscribed twice. It must come before
    // `IsOpened` is set, because `OnDisable` clears that flag and brings the banner back.
    Hide();
    IsOpened = true;
    AdsManager::SetBannerActive(false);
    _fromSettings = fromSettings;
    _hintsCount = RemoteConfigManager::GetInt(RemoteKey::hints_count_start);
    kit::SetWords(*_buttonText, "tutorial_window_button");

    // Fills the clock at once, as the first tick may be up to a second away.
    ShowCurrentTime();
    _mainTimer->EverySecondTime.Subscribe(this, &TutorialWindow::ShowCurrentTime);
    GetNode().SetActive(true);
    PlayStep(0);

    // Read before the flag is written, or no showing would count as the first.
    _firstUse = !ApplicationData::TutorShown();
    if (_firstUse)
    {
        ApplicationData::SetTutorShown(true);
        _analytics->TutorialStart();
    }
}

void TutorialWindow::SetTime(std::string time)
{
    kit::SetWords(*_timeText, kit::Raw(std::move(time)));
}

void TutorialWindow::ShowCurrentTime()
{
    SetTime(DateTime::Now().ToString("HH:mm"));
}

void TutorialWindow::OnNext()
{
    if (_currentStep == LastStep)
    {
        StartNextPicture();
        return;
    }

    // Analytics count finished steps from 1: leaving page 0 reports 1, and `StartNextPicture`
    // reports 4 for the last page.
    const int step = _currentStep + 1;
    if (_firstUse)
        _analytics->TutorialEndStep(step, TutorialType::WINDOW);
    if (step == LastStep)
        kit::SetWords(*_buttonText, "tutorial_window_button_end");
    PlayStep(step);
}

void TutorialWindow::StartNextPicture()
{
    if (_firstUse)
    {
        _analytics->TutorialEndStep(LastStep + 1, TutorialType::WINDOW);
        _analytics->TutorialEndWindow("start_the_game");
        _gameManager->SaveEnergyLivesDefaultValues(GameEnums::AbTestPlacement::TutorialEnd);
    }

    const LevelInfoPtr picture = NextPicture();
    RemoteConfigManager::SaveIfNotSaved(RemoteKey::picture_order);
    // Without a picture the window stays open on its last page.
    if (!picture)
        return;
    // The window is hidden by `Launch` alone, so it stays up for as long as the chain has not
    // reached `Do`.
    PictureAccess(this, picture)
        .PayEnergy({.onClosed = Guard(this, &TutorialWindow::KeepBannerOff)})
        .CheckLives()
        .Do([this, picture] { Launch(picture); })
        .Run();
}

/// The window stack brings the banner back when its last window has closed.
void TutorialWindow::KeepBannerOff()
{
    // The wait lets the window stack restore the banner first, so that this call has the last
    // word. `IsOpened` is checked after the wait because the overlay may have closed meanwhile,
    // and then the banner belongs on screen.
    constexpr float Delay = 0.05f;
    Animate::After(this, Delay, [] {
        if (IsOpened)
            AdsManager::SetBannerActive(false);
    });
}

void TutorialWindow::Launch(const LevelInfoPtr& picture)
{
    _gameManager->StartGame(picture, "tutorial", {});
    _menu->Init(MenuWindowTabType::Library);
    Hide();

    // Such a picture stops at the no-internet dialog, which needs a page behind it.
    if (!NetworkConnection::IsConnected() && !MainManager::GameConfig()->IsStreamingFile(picture->Key()))
        _menu->SelectTab(TabScreen::library, false);
}

void TutorialWindow::Close()
{
    if (_firstUse)
        _analytics->TutorialEndWindow("skip");
    _menu->SelectTab(_fromSettings ? TabScreen::settings : TabScreen::library, false);
    Hide();
}

void TutorialWindow::Hide()
{
    GetNode().SetActive(false);
}

void TutorialWindow::OnDisable()
{
    // Deactivation also happens before any showing, first in `OnCreated` when nothing has been
    // built yet. The flag keeps the cleanup from touching parts that do not exist, and from
    // running twice for one showing.
    if (!std::exchange(IsOpened, false))
        return;
    if (_mainTimer)
        _mainTimer->EverySecondTime.Unsubscribe(this);
    // Killed before the pages are disposed of, so that no pending callback starts a page again.
    _sequence.Kill();
    _buttonBouncingAnimation->StopAnimation();
    for (const Ref<Page>& page : _pages)
        page->Dispose();
    AdsManager::SetBannerActive(true);
}

} // namespace pelmora
