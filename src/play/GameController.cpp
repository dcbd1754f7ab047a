/*
 * Takes a level from its progress record into play and out again. Prepare fetches the record and,
 * once it has arrived, CreateRules builds the gameplay object, whose events drive the rest:
 * prepared leads to OpenField, started to OnGameStarted and RunLevel, and a loss may lead back
 * into play. _runtimeData and _gameplay are set from the record's arrival until Dispose, and
 * helpers such as Picture and IsTimed read them unchecked. Callbacks that wait on storage, ads or
 * dialogs are bound to _levelLife, which Dispose resets. _isPlaying gates the clock, the hints and
 * the menu button.
 */
#include "play/GameController.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/LevelInfo.h"
#include "content/network/NetworkConnection.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/input/Button.h"
#include "engine/core/Statics.h"
#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"
#include "foundation/MainTimer.h"
#include "menu/Menu.h"
#include "menu/library/CategoriesPanel.h"
#include "menu/library/FilteredTab.h"
#include "play/GameManager.h"
#include "play/field/Field.h"
#include "play/field/PinchableScrollRect.h"
#include "play/hud/FiledHeader.h"
#include "play/level/Level.h"
#include "play/level/RuntimeLevelData.h"
#include "play/markers/ZoneExtentions.h"
#include "play/rules/DifferencesGameplay.h"
#include "play/rules/NextPictures.h"
#include "play/rules/TutorialGameplay.h"
#include "play/tutorial/GameTutorialView.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"
#include "progress/pictures/LevelProgressData.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/dialogs/NotConnectionWindow.h"
#include "ui/dialogs/QuitGameWindow.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"
#include "windows/results/WayBack.h"

namespace pelmora
{

namespace
{

using EndGameVariant = IGameplay::EndGameVariant;

constexpr int FramesBeforePreloading = 3;

const StaticReset reset([] {
    GameController::NextZoneKey.clear();
    GameController::LastOpenedLevelKey.clear();
});

/// Gives the record one flag for each zone, and starts it over if that leaves nothing to find.
void FitToLevel(LevelProgressData& record, const Level& level)
{
    // Added flags start as false. An unfinished record with 5 of 5 found, fitted to 7 zones, has
    // two left and is kept; one with its first 5 of 7 found, fitted to 5 zones, is full and starts
    // over. An empty list also counts as full.
    record.Progress.resize(level.Zones().size());
    if (record.Finished || std::ranges::all_of(record.Progress, std::identity()))
        record.DeleteData();
}

} // namespace

void GameController::OnStart()
{
    _parts.menuButton->OnClick.Subscribe(this, &GameController::OnMenuButton);
    // The zoom can change while no level is loaded, and Picture() would then read through a null
    // _runtimeData.
    Field().Zoom().OnZoomChanged.Subscribe(this, [this](PinchableScrollRect::ZoomType type) {
        if (_runtimeData)
            _analytics->FirstZoom(static_cast<int>(type), Picture(), _runtimeData->Placement);
    });
    if (!_gameplay && !ApplicationData::TutorShown() && RemoteConfigManager::GetInt(RemoteKey::tutorial_type) == 0)
        _tutorialView->ActivePanelsGroup(false);
}

void GameController::PrepareGame(std::shared_ptr<Level> level, LevelInfoPtr levelInfo, std::string placement)
{
    Prepare({std::move(level), std::move(levelInfo), nullptr, std::move(placement)}, Rules::Differences);
}

void GameController::PrepareNextGame(std::shared_ptr<Level> level, LevelInfoPtr levelInfo, std::string placement)
{
    PrepareGame(std::move(level), std::move(levelInfo), std::move(placement));
}

void GameController::PrepareTutorial(std::shared_ptr<Level> level, LevelInfoPtr levelInfo, std::string placement)
{
    Prepare({std::move(level), std::move(levelInfo), nullptr, std::move(placement)}, Rules::Tutorial);
}

void GameController::Prepare(RuntimeLevelData data, Rules rules)
{
    if (!data.LevelInfo)
        return;
    // _levelLife is set as soon as a level is asked for, so this also clears away one whose record
    // is still on its way.
    if (_levelLife)
        Dispose();
    // The callback belongs to the new _levelLife, so a record that arrives after a Dispose or
    // another Prepare does not bring the old level back. The data is captured by value because
    // this method has returned by then.
    DifferencesGameplay::FetchRecord(*data.LevelInfo)
        .Then(&_levelLife.emplace(), [this, data, rules](const LevelProgressDataPtr& record) {
            // A level that failed to load is caught here too, before FitToLevel needs its zones.
            if (!record || !data.Level)
                return _gameManager->ShowLoadFailure();
            FitToLevel(*record, *data.Level);
            _runtimeData = std::make_shared<RuntimeLevelData>(data);
            _runtimeData->LevelProgressData = record;
            CreateRules(rules);
        });
}

void GameController::CreateRules(Rules rules)
{
    if (rules == Rules::Tutorial)
        _gameplay = std::make_unique<TutorialGameplay>(_runtimeData, Field(), *_tutorialView);
    else
        _gameplay = std::make_unique<DifferencesGameplay>(_runtimeData, Field());
    ListenToRecord();
    // The events are subscribed to before GenerateFiled and PrepareGame, since one raised inside
    // those calls would otherwise find no listener.
    _gameplay->OnGamePrepared.Subscribe(this, [this, rules] { _opening = StartRoutine(OpenField(rules)); });
    _gameplay->OnGameStarted.Subscribe(this, &GameController::OnGameStarted);
    _gameplay->OnGameEnded.Subscribe(this, &GameController::OnGameEnded);
    _gameplay->OnContinueAfterLose.Subscribe(this, &GameController::OnContinueAfterLose);
    _gameplay->GenerateFiled();
    _gameplay->PrepareGame();
}

Routine GameController::OpenField(Rules rules)
{
    Field().Initialize(_runtimeData->Level, Picture(), *_gameplay);
    // The tutorial starts at once, ahead of the picture check below; the ordinary rules start only
    // after both pictures have passed it.
    if (rules == Rules::Tutorial)
        StartGame();
    co_await NextFrame();

    // The loader has seen the pictures' headers only.
    if (!_runtimeData->Level->Texture1() || !_runtimeData->Level->Texture2())
    {
        // The key has to be read before Dispose, which clears the _runtimeData that Picture() goes
        // through.
        MainManager::DataManager()->RemoveImageAsync(Picture()->key);
        Dispose();
        _gameManager->ShowLoadFailure();
    }
    else if (rules == Rules::Differences)
        StartGame();
}

void GameController::StartGame()
{
    NextZoneKey.clear();
    _parts.picturesGroup->SetBlocksInput(false);
    _saveCountdown = GameConstants::SaveProgressEverySeconds;
    // This has to be true before the gameplay starts: OnGameStarted can lead to RunLevel, and
    // SetLevelTimerState starts the clock only while playing.
    _isPlaying = true;
    _gameplay->StartGame();
    _adsManager->ChangeLastInterstitialTime(InterstitialPlacement::game_screen);
}

void GameController::OnGameStarted()
{
    // On the first start neither the clock nor OnLevelStart is set off from here, and there is no
    // ad and no watch on the connection.
    if (!IsFirstStart())
    {
        _analytics->GameplayGameStart(*_runtimeData, _runtimeData->Placement);
        RefreshNextZoneKey();
        WatchConnection();
        // Play begins from the ad's callback, so the clock does not count the ad. The guard keeps
        // a level that was disposed meanwhile from starting.
        _adsManager->ShowInterIfAvailable(InterstitialPlacement::start_game, Guard(&*_levelLife, [this] {
                                              RememberOpenedPicture();
                                              RunLevel();
                                          }));
    }
    _parts.picturesGroup->SetBlocksInput(true);
    StartRoutine(PreloadNextPictures(_preloading.Renew()));
}

void GameController::RememberOpenedPicture() const
{
    const LevelInfo& picture = *Picture();
    LastOpenedLevelKey = picture.key;
    if (_runtimeData->Placement == "collection")
        return ApplicationData::SetLastSaveBookLevel(picture.key);

    FilteredTab::LastOpenedLevelKey = picture.key;
    const std::string selected = CategoriesPanel::CategoryKey();
    // The library must be able to show the picture on return. If category A is selected and the
    // picture is from B, the panel goes back to the one for all pictures.
    if (selected != GameConstants::AllCategoryName && selected != picture.Category())
        CategoriesPanel::ChangeCategory(GameConstants::AllCategoryName, true);
}

void GameController::WatchConnection()
{
    // GameManager::Admit lets a streaming file start without a connection, so losing the
    // connection does not matter for it either.
    if (!MainManager::GameConfig()->IsStreamingFile(Picture()->key))
        NetworkConnection::OnInternetDisconnected.Subscribe(this, &GameController::OnInternetDisconnected);
}

void GameController::RunLevel()
{
    SetLevelTimerState(true);
    OnLevelStart.Raise(_runtimeData);
    if (IsTimed())
        _messageBus->On<ApplicationPause>().Subscribe(this, &GameController::OnApplicationPause);
}

// One ending can pass through here several times, from OnGameEnded, from StopGame and later from
// Dispose, so each step has to bear repeating.
void GameController::Halt()
{
    _isPlaying = false;
    SetLevelTimerState(false);
    NetworkConnection::OnInternetDisconnected.Unsubscribe(this);
    if (_messageBus)
        _messageBus->On<ApplicationPause>().Unsubscribe(this);
}

void GameController::StopGame(EndGameVariant variant)
{
    Halt();
    if (auto* tutorial = dynamic_cast<TutorialGameplay*>(_gameplay.get()))
    {
        GameManager::SaveEnergyLivesDefaultValues(GameEnums::AbTestPlacement::TutorialEnd);
        tutorial->OnStopGame(variant);
    }
    else if (variant != EndGameVariant::QUIT)
        NextZoneKey.clear();
    else if (_runtimeData)
        _analytics->GameplayGameQuit(Picture(), _runtimeData->Placement);
}

// The order matters: the clock and the waiting callbacks go first, then the gameplay and the field
// while the level data is still there, and the data last. The gameplay object is destroyed only
// after the field is disposed, because the field was initialised with a reference to it. It can be
// called with no level loaded.
void GameController::Dispose()
{
    Halt();
    _levelLife.reset();
    _opening.Stop();
    _preloading.Cancel();
    if (_gameplay)
        _gameplay->Dispose();
    // Field() dereferences without a check, so it cannot be used where the field may already be
    // gone.
    if (const Inject<pelmora::Field> field; field)
        field->Dispose();
    _gameplay = nullptr;
    // The member is emptied before the data is disposed, so code reached from that call sees no
    // level instead of a half-closed one.
    if (const auto data = std::exchange(_runtimeData, nullptr))
        data->Dispose();
}

void GameController::ListenToRecord()
{
    _runtimeData->LevelProgressData->SetListener(Guard(&*_levelLife, [this] {
        // A timed picture cannot be resumed, so it is not stored while it is played. A finished one is stored by
        // the end of the level, after its prizes.
        if (IsTimed() || _runtimeData->LevelProgressData->Finished)
            return;
        MainManager::ProgressManager()->UpdateProgressAndSave(Picture());
        if (!IsTutorial())
            RefreshNextZoneKey();
    }));
}

void GameController::RefreshNextZoneKey() const
{
    // From the record, which is there before the markers are.
    const std::vector<bool>& found = _runtimeData->LevelProgressData->Progress;
    const auto& zones = _runtimeData->Level->Zones();
    // The index of the first zone not yet found: flags of true, false, true give 1. With
    // everything found it equals the size, and the old key is left as it is.
    const auto next = static_cast<size_t>(std::find(found.begin(), found.end(), false) - found.begin());
    if (!IsTimed() && next < zones.size())
        NextZoneKey = ZoneExtentions::ToNotificationKey(*zones[next]);
}

// Asking for the clock while nothing is being played falls through to the second branch and stops
// it, so a late caller cannot restart it for an ended level.
void GameController::SetLevelTimerState(bool isWork)
{
    if (isWork && _isPlaying)
        _mainTimer->EverySecondTime.Subscribe(this, &GameController::OnSecond);
    else if (_mainTimer)
        _mainTimer->EverySecondTime.Unsubscribe(this);
}

void GameController::OnSecond()
{
    // A full-screen ad need not pause the app, and the quit dialog may lie over another that holds the clock.
    if (AdsManager::HideApplicationByAds() || _windowsManager->IsOpened<QuitGameWindow>())
        return;
    LevelProgressData& record = *_runtimeData->LevelProgressData;
    ++record.SpendTime;
    // Untimed pictures count the seconds as well, but have no limit and are stored through the
    // record's listener.
    if (!IsTimed())
        return;

    // With a limit of 60, the tick that brings SpendTime to 60 ends the level.
    if (record.SpendTime >= static_cast<float>(record.TimeForLevel))
    {
        _gameplay->GameEnd(EndGameVariant::TIME_OVER);
        _gameplay->ResetProgress();
    }
    else if (--_saveCountdown <= 0)
    {
        // With an interval of 5 the countdown goes 4, 3, 2, 1, 0, so this runs on every fifth
        // counted second.
        record.UpdateProgress();
        _saveCountdown = GameConstants::SaveProgressEverySeconds;
    }
}

bool GameController::CanHint() const
{
    return _isPlaying && _gameplay->CanHint();
}

void GameController::Hint()
{
    if (!_isPlaying)
        return;
    // Without user data the hint is still given, only not counted.
    if (const auto& userData = MainManager::DataManager()->UserData())
    {
        ++userData->GetLevelProgress(Picture()->key).SpendHintsCount;
        MainManager::DataManager()->SaveUserData();
    }
    _gameplay->Hint();
}

Routine GameController::PreloadNextPictures(CancellationToken token)
{
    for (int i = 0; i < FramesBeforePreloading; ++i)
        co_await NextFrame();
    // The token has to be checked before Picture() is used: Dispose cancels it and clears the data
    // that Picture() reads. Choosing the pictures and caching them are put in separate frames,
    // with another check between them.
    token.ThrowIfCancelled();
    const LevelInfoList pictures = PicturesToPreload(Picture(), Menu::Screen);
    co_await NextFrame();
    token.ThrowIfCancelled();
    MainManager::DataManager()->CacheLevels(pictures, token);
}

void GameController::OnMenuButton()
{
    if (!_isPlaying)
        return;
    // Leaving a timed picture throws its progress away, so the player is asked first. Others are
    // stored as they are played and can be left at once.
    if (IsTimed())
        return ShowQuitDialog(true);
    const bool isDaily = _gameplay->CurrentGameType() == IGameplay::GameType::DAILY;
    Inject<Menu>()->Init(isDaily ? MenuWindowTabType::Daily : MenuWindowTabType::Library);
    Quit();
}

void GameController::OnApplicationPause()
{
    ShowQuitDialog(false);
}

void GameController::ShowQuitDialog(bool animated)
{
    // The app can be paused while the dialog is already open, and it must not be set up a second
    // time. OnSecond does not count while it is open.
    if (_windowsManager->IsOpened<QuitGameWindow>())
        return;
    Field().FiledHeader().HideTimer();
    const Callback showTimer = Guard(&*_levelLife, [this] { Field().FiledHeader().ShowTimer(); });
    const Callback quit = Guard(&*_levelLife, [this] {
        _gameplay->ResetProgress();
        Quit();
    });
    QuitGameWindow* dialog = _windowsManager->GetWindow<QuitGameWindow>();
    dialog->Initialize(showTimer, quit, showTimer);
    if (animated)
        _windowsManager->ShowWindow(dialog);
    else
        _windowsManager->ShowWindowFast(dialog);
}

void GameController::Quit()
{
    StopGame(EndGameVariant::QUIT);
    // A copy, so that the key does not depend on the level staying loaded while the screen
    // changes.
    const std::string key = Picture()->key;
    if (Menu::Screen == TabScreen::collections)
        return ReturnToLastCollection(key);
    if (Menu::Screen == TabScreen::library)
        ApplicationData::SetLastPaintedKey(key);
    _tweenController->FromGameToMenu();
}

void GameController::OnInternetDisconnected()
{
    _windowsManager->OpenWindow<NotConnectionWindow>()->Initialize({}, Guard(&*_levelLife, [this] {
                                                                       // Only the halt is needed here. Going through
                                                                       // StopGame would report a quit that the player did
                                                                       // not choose.
                                                                       Halt();
                                                                       _tweenController->FromGameToMenu();
                                                                   }));
}

// Usable only while _runtimeData is set, from the arrival of the record until Dispose.
const LevelInfoPtr& GameController::Picture() const
{
    return _runtimeData->LevelInfo;
}

bool GameController::IsTimed() const
{
    return _gameplay->CurrentGameType() == IGameplay::GameType::TIME;
}

bool GameController::IsTutorial() const
{
    // Casting a null pointer gives null, so without a gameplay object this is false, while IsTimed
    // needs one.
    return dynamic_cast<const TutorialGameplay*>(_gameplay.get()) != nullptr;
}

bool GameController::IsFirstStart() const
{
    return _runtimeData->Placement == "first_start";
}

} // namespace pelmora
