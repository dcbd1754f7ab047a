/*
 * Gets a chosen picture loaded and hands its level to GameController. StartGame and StartNextGame
 * first pass Admit; Load then switches to the game screen and requests the level, with either a
 * progress window or a plain loader. StartTutorial skips Admit and uses the loader. The steps of a
 * load share _loadCancellation, _loadingProgress, _loadingKey and _loadingPlacement, which
 * BeginLoad sets, so it has to run before a token is taken. Arrival and cancelling both cancel the
 * token, and callbacks that come later for that load do nothing more with the screen.
 */
#include "play/GameManager.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/GameConfig.h"
#include "content/documents/LevelInfo.h"
#include "content/network/NetworkConnection.h"
#include "content/remote/RemoteConfigManager.h"
#include "content/textures/TexturesManager.h"
#include "engine/render/Bitmap.h"
#include "menu/Menu.h"
#include "menu/library/FilteredTab.h"
#include "play/GameController.h"
#include "play/field/Field.h"
#include "play/launch/LinkOpener.h"
#include "progress/ProgressManager.h"
#include "progress/UnlockSource.h"
#include "ui/dialogs/LoadingWindow.h"
#include "ui/dialogs/NotConnectionWindow.h"
#include "ui/views/GameViewAnimator.h"
#include "ui/views/TweenController.h"
#include "ui/widgets/LoaderAnimation.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

namespace
{

/// A load that is further along when the game screen has slid in will end before a window could be read.
constexpr float ProgressWithoutWindow = 0.6f;

void ShowNotReady(WindowsManager& windows, Callback onClose)
{
    windows.OpenWindow<InfoWindow>()->Initialize("ads_not_ready_window_title", "ads_not_ready_window_description",
                                                 "ads_not_ready_window_btn", std::move(onClose));
}

/// Whatever let the player through to a picture stays unlocked afterwards.
void MakeLastUnlocks(const LevelInfo& picture)
{
    ProgressManager& progress = *MainManager::ProgressManager();
    // The stored kind is worked out when the kind is first asked for.
    picture.GameType();
    if (picture.RealGameType() == IGameplay::GameType::PREMIUM &&
        RemoteConfigManager::GetBool(RemoteKey::disable_coins_levels))
        progress.UnlockLevel(picture.key, UnlockSource::PremiumLevel);
    if (!picture.FromBook() && picture.IsHardMode() && !progress.IsUnlockedLevel(picture.key))
        progress.UnlockLevel(picture.key, UnlockSource::SpecialLevel);
}

bool IsOnGameScreen()
{
    return TweenController::CurrentScreen() == TweenController::ScreenType::Game;
}

} // namespace

void GameManager::OnStart()
{
    GetNode().Add<LinkOpener>(*this);
    if (RemoteConfigManager::GetBool(RemoteKey::continue_pop_up_active))
        StartRoutine(_popUpCounter.CountLogin());
}

void GameManager::StartGame(LevelInfoPtr levelInfo, std::string placement, Callback onLoaded)
{
    // The retry holds copies of the arguments, because it may run from a dialog long after this
    // call has returned.
    if (!Admit(levelInfo, [=, this] { StartGame(levelInfo, placement); }))
        return;
    Load(levelInfo, placement, [=, this](std::shared_ptr<Level> level) {
        _gameController->PrepareGame(std::move(level), levelInfo, placement);
        Call(onLoaded);
    });
}

void GameManager::StartNextGame(LevelInfoPtr levelInfo, std::string placement)
{
    // The finished level is kept until the next is admitted, since the win screen is still showing its picture.
    if (!Admit(levelInfo, [=, this] { StartNextGame(levelInfo, placement); }))
        return;
    Load(levelInfo, placement, [=, this](std::shared_ptr<Level> level) {
        _gameController->PrepareNextGame(std::move(level), levelInfo, placement);
    });
}

void GameManager::StartTutorial(std::string placement, bool fast)
{
    const LevelInfoPtr picture =
        MainManager::ProgressManager()->GetLevelInfo(MainManager::GameConfig()->FirstImageAfterGdpr);
    if (fast)
        _tweenController->StartTutorialGameFast();
    else
        _tweenController->StartGame();
    // Checked after the screen switch, so that closing the failure dialog can lead back from the
    // game screen to the menu.
    if (!picture)
        return ShowLoadFailure();

    BeginLoad(*picture, placement);
    Loader().Play();
    RequestLevel(picture->key, [=, this](std::shared_ptr<Level> level) {
        _gameController->PrepareTutorial(std::move(level), picture, placement);
    });
}

// True if loading may begin now. Otherwise a dialog has been opened, and for a missing connection
// it is given the retry, which goes through the whole check again.
bool GameManager::Admit(const LevelInfoPtr& picture, Callback retry)
{
    if (!picture)
    {
        ShowNotReady(*_windowsManager, nullptr);
        return false;
    }
    // Done ahead of the connection check, so the unlock stays even if the picture cannot be loaded
    // now.
    MakeLastUnlocks(*picture);
    if (NetworkConnection::IsConnected() || MainManager::GameConfig()->IsStreamingFile(picture->key))
        return true;
    _windowsManager->OpenWindow<NotConnectionWindow>()->Initialize(Guard(this, std::move(retry)));
    return false;
}

void GameManager::BeginLoad(const LevelInfo& picture, std::string placement)
{
    _loadingProgress = 0;
    _loadCancellation.Renew();
    // The key and the placement are kept for KeepLibraryPlace, which needs them when the load is
    // cancelled or fails.
    _loadingKey = picture.key;
    _loadingPlacement = std::move(placement);
}

void GameManager::Load(const LevelInfoPtr& picture, std::string placement, OnLoaded onLoaded)
{
    BeginLoad(*picture, std::move(placement));
    if (RemoteConfigManager::GetBool(RemoteKey::show_loading_progress))
    {
        StartRoutine(LoadWithProgress(picture, std::move(onLoaded)));
        return;
    }
    _tweenController->StartGame();
    Loader().Play();
    RequestLevel(picture->key, std::move(onLoaded));
}

// The parameters are taken by value because the routine goes on after its caller has returned;
// references could dangle after the first co_await.
Routine GameManager::LoadWithProgress(LevelInfoPtr picture, OnLoaded onLoaded)
{
    const CancellationToken token = _loadCancellation.Token();
    co_await NextFrame();
    token.ThrowIfCancelled();

    _tweenController->StartGame().OnComplete(this, [this, token] {
        // Runs when the slide-in is over. Progress of 0.6 still opens the window, 0.7 does not. If
        // the level has already arrived, its token is cancelled and no window opens.
        if (!token.IsCancelled() && IsOnGameScreen() && _loadingProgress <= ProgressWithoutWindow)
            ShowLoadingWindow();
    });
    // The library is drawn once more as the switch begins. Decoding the level meanwhile would take cores from a
    // software rasteriser in its costliest frame.
    co_await NextFrame();
    token.ThrowIfCancelled();
    // A level file that is already there needs no preview to bridge the wait.
    if (!DataManager::HasLevelFile(picture->key))
        RequestPreview(picture->key);
    RequestLevel(picture->key, std::move(onLoaded));
}

void GameManager::RequestPreview(const std::string& key)
{
    const CancellationToken token = _loadCancellation.Token();
    const auto show = [this, token](const Texture& preview) {
        if (!preview)
            return;
        // A copy, because the cache destroys its own with the last use.
        if (!token.IsCancelled() && IsOnGameScreen())
            _gameController->Field().SetPreview(Texture(preview.ReadPixels(), preview.Name() + "_copy"));
        // Reached whether or not the preview was shown, so that its use of the cache is given back
        // in both cases.
        Inject<TexturesManager>()->UnloadImageTexture(preview);
    };
    MainManager::DataManager()->GetImagePreview(key, {this, show}, token);
}

void GameManager::RequestLevel(const std::string& key, OnLoaded onLoaded)
{
    const CancellationToken token = _loadCancellation.Token();
    const auto onArrival = [this, token, onLoaded](std::shared_ptr<Level> level) {
        if (token.IsCancelled())
            return;
        // Marks the load as over, which holds back a pending preview and the progress window. The
        // check above has to come first, or this load would take itself for a cancelled one.
        _loadCancellation.Cancel();
        Loader().Stop();
        // If the player has left the game screen, the result is dropped, and a failure is not
        // reported either.
        if (!IsOnGameScreen())
            return;
        if (_windowsManager->IsOpened<LoadingWindow>())
            _windowsManager->Close(*_windowsManager->GetWindow<LoadingWindow>());
        // A null level means that loading failed, so onLoaded is never called with null from here.
        level ? onLoaded(std::move(level)) : ShowLoadFailure();
    };
    MainManager::DataManager()->LoadLevel(key, Guard(this, onArrival), token, Guard(this, &GameManager::OnProgress));
}

void GameManager::OnProgress(float progress)
{
    // Stored even with no window open: the choice after the slide-in depends on it, and a window
    // opened later starts from it.
    _loadingProgress = progress;
    if (_windowsManager->IsOpened<LoadingWindow>())
        _windowsManager->GetWindow<LoadingWindow>()->ChangeValue(progress);
}

void GameManager::ShowLoadingWindow()
{
    LoadingWindow* window = _windowsManager->OpenWindow<LoadingWindow>();
    window->Initialize(Guard(this, &GameManager::CancelLoad));
    // Without this the bar would not show the present progress until the next report.
    window->ChangeValue(_loadingProgress);
}

void GameManager::CancelLoad()
{
    // Cancelled before leaving, so that a level arriving during the switch to the menu is ignored.
    _loadCancellation.Cancel();
    KeepLibraryPlace();
    Inject<Menu>()->Init(MenuWindowTabType::Library);
    _tweenController->FromGameToMenu();
}

void GameManager::KeepLibraryPlace() const
{
    // Pictures from a collection do not move the library's place, the same rule as in
    // GameController::RememberOpenedPicture.
    if (_loadingPlacement != "collection")
        FilteredTab::LastOpenedLevelKey = _loadingKey;
}

// Also called by GameController when there is no record or the pictures prove unusable.
void GameManager::ShowLoadFailure()
{
    KeepLibraryPlace();
    // Has to come before the dialog is opened, which it would otherwise close as well.
    _windowsManager->CloseAllFast();
    ShowNotReady(*_windowsManager, Guard(this, [this] {
        // Asked when the dialog closes, not when it opens, because the failure can be shown from
        // another screen or the screen can change meanwhile.
        if (IsOnGameScreen())
            _tweenController->FromGameToMenu();
    }));
}

LoaderAnimation& GameManager::Loader()
{
    constexpr float Size = 150;
    // Made on first use and then kept for later loads.
    if (!_loaderAnimation)
        _loaderAnimation = Inject<GameViewAnimator>()->GetNode().AddChild<LoaderAnimation>("Loader", Size);
    return *_loaderAnimation;
}

} // namespace pelmora
