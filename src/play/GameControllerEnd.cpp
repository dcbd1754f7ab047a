/*
 * Settles a level whose gameplay has ended, and lets a lost one go on. OnGameEnded stops play,
 * brings the progress up to date, then pays the prizes and stores the result in one step; after
 * that it only shows things: the field's animation, an ad after a win, and the win or lose screen.
 * The free functions work out the coins and the collection reward, which reach the win screen as
 * Prizes. OnContinueAfterLose reverses the halt and starts the clock and the preloading again.
 */
#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/BookInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "menu/daily/DailyLevelsSubtab.h"
#include "play/GameController.h"
#include "play/field/Field.h"
#include "play/level/RuntimeLevelData.h"
#include "progress/ProgressManager.h"
#include "progress/UnlockSource.h"
#include "progress/UserDataModel.h"
#include "progress/currency/ShopContainer.h"
#include "progress/pictures/LevelProgressData.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/windows/WindowsManager.h"
#include "windows/results/DailyWinWindow.h"
#include "windows/results/LooseWindow.h"

namespace pelmora
{

namespace
{

using EndGameVariant = IGameplay::EndGameVariant;

int CoinsFor(const LevelInfo& picture, const LevelProgressData& record)
{
    using Remote = RemoteConfigManager;
    // A picture that was finished before pays nothing when it is won again.
    if (record.WasFinished)
        return 0;
    // Hard mode is tested before the timed kind, so a picture that is both gets the hard-mode
    // amount, or the plain one if premium levels are disabled. A hard picture from a book falls
    // through to the choice below.
    if (picture.IsHardMode() && !picture.FromBook())
        return Remote::GetInt(Remote::GetBool(RemoteKey::disable_premium_levels)
                                  ? RemoteKey::coins_count_for_level
                                  : RemoteKey::coins_count_for_special_level);
    const bool isTimed = picture.GameType() == IGameplay::GameType::TIME;
    return Remote::GetInt(isTimed ? RemoteKey::coins_count_for_time_level : RemoteKey::coins_count_for_level);
}

WinWindow::OptionalReward PayCoins(const RuntimeLevelData& level)
{
    if (RemoteConfigManager::GetBool(RemoteKey::disable_coins_levels))
        return std::nullopt;
    const Inject<ShopContainer> stock;
    // Read before the payment, so that the window can count up from the old balance. With 120
    // coins and a prize of 20 the result holds 120 and 20; a repeated win gives 120 and 0, which
    // is not the same as no reward at all.
    const int previous = stock->GetCurrencyCount(CurrencyType::Coin);
    const int adding = CoinsFor(*level.LevelInfo, *level.LevelProgressData);
    AnalyticsController::SetSumCoinsForLevels(AnalyticsController::SumCoinsForLevels() + adding);
    if (adding > 0)
        stock->AddCurrencyCount(CurrencyType::Coin, adding);
    return RewardWindow::Reward{CurrencyType::Coin, previous, adding};
}

/// Counts the win or the loss; either uses up the energy that was paid for the picture.
void CountResult(const std::string& key, EndGameVariant variant)
{
    const auto& userData = MainManager::DataManager()->UserData();
    if (userData && variant != EndGameVariant::QUIT)
    {
        std::erase(userData->EnergyUnlockedLevels, key);
        UserDataModel::LevelProgress& counts = userData->GetLevelProgress(key);
        ++(variant == EndGameVariant::COMPLETE ? counts.FinishedCount : counts.LoseCount);
    }
    MainManager::DataManager()->SaveUserData();
}

/// The reward picture of the collection that this picture has just completed, now unlocked; otherwise null.
LevelInfoPtr GrantCollectionReward(const LevelInfoPtr& picture)
{
    ProgressManager& progress = *MainManager::ProgressManager();
    const BookInfoPtr book = picture->FromBook() ? progress.GetBookFromImageInfo(picture) : nullptr;
    // IsCompletedBook can take the present win into account because OnGameEnded updates the
    // progress first. The check for an empty Reward also makes the begin() below valid; only the
    // first entry is granted.
    if (!book || book->Reward.empty() || progress.WasCompleteBook(book->key) || !progress.IsCompletedBook(book->key))
        return nullptr;
    const LevelInfoPtr reward = book->Reward.begin()->second;
    if (!reward || progress.IsUnlockedLevel(reward->key))
        return nullptr;

    Inject<AnalyticsController>()->RewardedBonusLevelConvert(
        {}, PurchaseParams::Units(GameConstants::CollectionLevelKey, reward->key));
    progress.UnlockLevel(reward->key, UnlockSource::CollectionLevel, false);
    progress.CompleteBook(book->key);
    return reward;
}

/// What a win has earned, for the win screen to show.
struct Prizes
{
    WinWindow::OptionalReward coins;
    LevelInfoPtr collectionReward;
};

void ShowWinScreen(WindowsManager& windows, const RuntimeLevelData& level, bool isDaily, const Prizes& prizes)
{
    if (isDaily)
    {
        // The daily window is given the coins only, not the collection reward.
        DailyWinWindow* window = windows.GetWindow<DailyWinWindow>();
        window->Initialize(level, DailyLevelsSubtab::GetLevelNumber(level.LevelInfo), prizes.coins);
        windows.ShowWindow(window);
        return;
    }
    WinWindow* window = windows.GetWindow<WinWindow>();
    window->Initialize(level, prizes.coins, prizes.collectionReward);
    windows.ShowWindow(window);
}

} // namespace

void GameController::OnGameEnded(EndGameVariant variant)
{
    Halt();
    OnLevelEnd.Raise();
    _windowsManager->CloseAllFast();
    StopGame(variant);

    ProgressManager& progress = *MainManager::ProgressManager();
    // On the first start the progress is credited to the main list's entry with the same key.
    // Coins, counts and analytics still go by the picture that was loaded.
    const LevelInfoPtr played = IsFirstStart() ? progress.GetLevelFromMainList(Picture()->key) : Picture();
    progress.UpdateProgress(played);
    // Granted ahead of the animation, so that closing the app during it loses nothing. The prizes, the counts and the
    // record land in one step: a kill never leaves coins paid for a picture that does not show as finished.
    const bool won = variant == EndGameVariant::COMPLETE;
    Prizes prizes;
    {
        // The step lasts until the closing brace, so every write that belongs to the result has to
        // stay inside this block.
        const Files::OneStep together;
        // Braces are evaluated from left to right: the coins are paid first, then the reward is
        // granted. Any other end leaves both empty.
        prizes = won ? Prizes{PayCoins(*_runtimeData), GrantCollectionReward(Picture())} : Prizes{};
        if (!IsTutorial())
            _analytics->GameplayGameEnd(variant, Picture(), _runtimeData->Placement);
        CountResult(Picture()->key, variant);
        Preferences::Save();
        // The record's listener skips finished pictures, so a win is stored by this call.
        progress.UpdateProgressAndSave(played);
    }

    // The prizes are captured by value, since the window opens only after the animation and
    // perhaps an ad. If the level is disposed before that, the guard keeps the window from
    // opening.
    const Callback showWinScreen = Guard(&*_levelLife, [this, prizes] {
        ShowWinScreen(*_windowsManager, *_runtimeData, _gameplay->CurrentGameType() == IGameplay::GameType::DAILY,
                      prizes);
    });
    // The field keeps input locked until its animation is over.
    Field().EndGameAnimation(variant).AppendCallback(Guard(&*_levelLife, [this, variant, showWinScreen] {
        if (variant == EndGameVariant::COMPLETE)
            _adsManager->ShowInterIfAvailable(InterstitialPlacement::win_game, showWinScreen);
        else
            ShowLoseScreen(variant);
    }));
}

void GameController::ShowLoseScreen(EndGameVariant variant)
{
    // OnContinueAfterLose renews this source, so preloading starts afresh if the player goes on.
    _preloading.Cancel();
    LooseWindow* window = _windowsManager->GetWindow<LooseWindow>();
    window->Initialize(*_runtimeData, *_gameplay, variant);
    _windowsManager->ShowWindow(window);
}

void GameController::OnContinueAfterLose()
{
    // Halt cleared this at the loss. It must be set again before RunLevel, or SetLevelTimerState
    // would leave the clock stopped.
    _isPlaying = true;
    ListenToRecord();
    Input::Current().SetMultiTouch(true);
    RunLevel();
    StartRoutine(PreloadNextPictures(_preloading.Renew()));
    if (IsFirstStart())
        return;
    WatchConnection();
    _analytics->GameplayGameStart(*_runtimeData, "lose_screen");
    RefreshNextZoneKey();
    // CountResult removed the picture from the energy-unlocked ones when the loss was counted, so
    // going on has to unlock it again.
    MainManager::ProgressManager()->UnlockLevelEnergy(Picture()->key);
}

} // namespace pelmora
