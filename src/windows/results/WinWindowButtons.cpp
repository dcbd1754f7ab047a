#include "windows/results/WinWindow.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "engine/canvas/input/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Codecs.h"
#include "menu/access/PictureAccess.h"
#include "platform/Platform.h"
#include "platform/device/PhotoGallery.h"
#include "progress/ProgressManager.h"
#include "progress/pictures/LevelProgressData.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"
#include "windows/announcements/BonusOpenedWindow.h"
#include "windows/effects/LikeAnimation.h"
#include "windows/effects/LikePanelTooltip.h"
#include "windows/results/WayBack.h"
#include "windows/results/WinView.h"

namespace pelmora
{

namespace
{

constexpr char Placement[] = "win_screen";
constexpr char Album[] = "Pelmora";
constexpr int SavedQuality = 92;

Routine AnnounceOnTheMenu(LevelInfoPtr prize)
{
    co_await NextFrame();
    co_await Until([] { return Input::Current().IsEnabled(); });
    if (TweenController::CurrentScreen() == TweenController::ScreenType::Menu)
        MainManager::WindowsManager()->OpenWindow<BonusLevelOpenWindow>()->Initialize(prize);
}

} // namespace

void WinWindow::ReportAction(const std::string& action) const
{
    Inject<AnalyticsController>()->WinScreenAction(action);
}

PictureAccess WinWindow::Access(const LevelInfoPtr& picture)
{
    // The connection comes first, so that a picture which cannot start takes no payment and leaves this level alone.
    PictureAccess access(&*_showing, picture);
    access.AroundShortages(InThisShowing([this] { OnShowNotEnoughWindow(); }),
                           InThisShowing([this] { OnCloseNotEnoughWindow(); }));
    access.OnChanged(InThisShowing([this] { UpdateButtonsView(); }));
    access.CheckConnection(
        {.packagedPass = true, .onClose = InThisShowing([this] { _tweenController->FromWinToMenu(); })});
    return access;
}

void WinWindow::CheckAccess(const LevelInfoPtr& picture)
{
    Access(picture).SpendEnergy().CheckLives().UnlockPremiumLevel().LaunchNext(Placement).Run();
}

void WinWindow::OnShowNotEnoughWindow()
{
    _view->topPanel->SetActive(false);
    // The first picture leads straight on; once the player cannot go on, the way out is offered after all.
    _view->close->GetNode().SetActive(true);
}

void WinWindow::OnCloseNotEnoughWindow()
{
    _view->topPanel->SetActive(true);
}

void WinWindow::OnClickContinue()
{
    ReportAction("continue");
    if (IsFirstStart())
        Inject<AnalyticsController>()->TutorialEnd("show_all_level");

    const LevelInfo& picture = *_level.LevelInfo;
    if (RewardBookLevelInfo)
        ReturnToCompletedCollection();
    else if (NextLevelInfo)
        ContinueTo(NextAlternativeLevelInfo ? NextAlternativeLevelInfo : NextLevelInfo);
    else if (picture.GameType() == IGameplay::GameType::BONUS)
        _tweenController->FromWinToMenu(TabScreen::bonus);
    else
        _tweenController->FromWinToMenu(picture.FromBook() ? TabScreen::collections : TabScreen::library);
}

void WinWindow::ContinueTo(const LevelInfoPtr& picture)
{
    const auto setInteractable = [this](bool interactable) {
        _view->next.button->SetInteractable(interactable);
        _view->greyNext.button->SetInteractable(interactable);
    };
    const Callback afterAd = [this, picture, setInteractable] {
        setInteractable(true);
        CheckAccess(picture);
    };
    const bool wasHard = _level.LevelInfo->IsHardMode();
    const Callback showAd = [=, this] {
        setInteractable(false);
        ShowInter(wasHard ? InterstitialPlacement::winscreen_special_next : InterstitialPlacement::winscreen_next,
                  afterAd);
    };
    Access(picture).Do(showAd).Run();
}

void WinWindow::OnClickClose()
{
    ReportAction("skip");
    if (IsFirstStart())
        Inject<AnalyticsController>()->TutorialEnd("close");
    if (RewardBookLevelInfo)
        return ReturnToCompletedCollection();
    const bool isSpecial = _level.LevelInfo->IsHardMode() && !_level.LevelInfo->FromBook();
    ShowInter(isSpecial ? InterstitialPlacement::winscreen_special_back : InterstitialPlacement::winscreen_back,
              [key = _level.LevelInfo->key] { ReturnToLastMenuScreen(key); });
}

void WinWindow::ReturnToCompletedCollection()
{
    const LevelInfoPtr prize = RewardBookLevelInfo;
    ReturnToLastCollection(std::string(_level.LevelInfo->key));
    MainManager::RoutineHost().StartRoutine(AnnounceOnTheMenu(prize));
}

bool WinWindow::LeaveIfNothingNext()
{
    if (NextLevelInfo)
        return false;
    _tweenController->FromWinToMenu(TabScreen::library);
    return true;
}

void WinWindow::OnClickSpecial()
{
    ReportAction("10_diff");
    if (LeaveIfNothingNext())
        return;
    PictureAccess access = Access(NextLevelInfo);
    if (!MainManager::ProgressManager()->IsUnlockedLevel(NextLevelInfo->key))
        access.RequireVideo()
            .IntroduceSpecial(false)
            .RequireVideo()
            .WatchVideo(RewardedPlacement::special_reward)
            .ReportSpecial();
    access.RecordSpecial().CheckLives().LaunchNext(Placement).Run();
}

void WinWindow::OnClickPremium()
{
    ReportAction("coins");
    if (!LeaveIfNothingNext())
        CheckAccess(NextLevelInfo);
}

void WinWindow::OnClickTime()
{
    ReportAction("time");
    if (LeaveIfNothingNext())
        return;
    Access(NextLevelInfo).IntroduceTimed().SpendEnergy().CheckLives().LaunchNext(Placement).Run();
}

void WinWindow::OnClickLike()
{
    LevelProgressData& record = *_level.LevelProgressData;
    if (!std::exchange(_likedBefore, true) && !record.Liked)
        _view->likeTooltip->Show();
    if (!record.Liked)
        _view->likeAnimation->Play();
    record.SetLike(!record.Liked);
    UpdateLikeButton();
    MainManager::ProgressManager()->UpdateProgressInFile(_level.LevelProgressData);
    Inject<AnalyticsController>()->TapOnWinScreen(_level.LevelInfo, GameConstants::LikeKey);
}

void WinWindow::UpdateLikeButton()
{
    _view->SetLiked(_level.LevelProgressData->Liked);
}

Task<> WinWindow::OnClickSave()
{
    Inject<AnalyticsController>()->TapOnWinScreen(_level.LevelInfo, GameConstants::SaveKey);
    if (!_view->picture->GetTexture())
        co_return;
    const std::string fileName = _level.LevelInfo->key + ".jpg";
    const Callback showSaved = InThisShowing([this] { _view->SetSaved(true); });

    const Task<Bytes> encoding = RunOnWorker(
        [pixels = _view->picture->GetTexture().ReadPixels()] { return Codecs::EncodeJpeg(pixels, SavedQuality); });
    Bytes jpeg = co_await encoding;
    const auto saving = platform::Use<platform::PhotoGallery>().Save(std::move(jpeg), Album, fileName);
    const std::filesystem::path saved = co_await saving;
    Log::Info("[Gallery] saved: {}, path: {}", !saved.empty(), saved.string());
    if (!saved.empty())
        showSaved();
}

} // namespace pelmora
