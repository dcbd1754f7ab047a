/*
 * Runs the screen for a lost game, where the player may go on after a rewarded video or leave for
 * the menu. Initialize keeps the game, picks the offer and fills the progress bar; the two buttons
 * then compete for the kept game. Whichever path takes it empties _gameplay, and _busy blocks
 * further taps while an ad or the closing is under way. OnHidden clears both for the next showing.
 */
#include "windows/results/LooseWindow.h"

#include "app/GameConstants.h"
#include "content/documents/LevelInfo.h"
#include "play/rules/TutorialGameplay.h"
#include "progress/currency/LivesController.h"
#include "progress/pictures/LevelProgressData.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoPrice.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/audio/AudioManager.h"
#include "ui/dialogs/AdsNotReadyYetWindow.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"
#include "windows/effects/WinProgressBar.h"
#include "windows/results/WayBack.h"

namespace pelmora
{

namespace
{

/// Nothing counts the attempts at one picture yet.
constexpr int AttemptCount = 0;

} // namespace

void LooseWindow::Initialize(const RuntimeLevelData& runtimeLevelData, IGameplay& gameplay,
                             IGameplay::EndGameVariant endVariant)
{
    const LevelInfo& picture = *runtimeLevelData.LevelInfo;
    const LevelProgressData& record = *runtimeLevelData.LevelProgressData;
    // The game is stored first because ChooseOffer reads its type, and the offer is chosen before
    // ShowOffer, which words it.
    _gameplay = gameplay;
    _pictureKey = picture.key;
    _isDaily = picture.GameType() == IGameplay::GameType::DAILY;
    _askedForInterstitial = false;
    _offer = ChooseOffer(record, endVariant);
    ShowOffer(endVariant == IGameplay::EndGameVariant::TIME_OVER);

    // Hard pictures have their own bar. The bar that is not chosen is hidden and stays unfilled.
    WinProgressBar& bar = picture.IsHardMode() ? *_specialBar : *_regularBar;
    _regularBar->GetNode().SetActive(!picture.IsHardMode());
    _specialBar->GetNode().SetActive(picture.IsHardMode());
    bar.ResetView();
    bar.Initialize();
    // The bar gets the number of true entries, so a record of true, false, true fills it to 2.
    bar.FillProgressPoint(static_cast<int>(std::ranges::count(record.Progress, true)));
    Inject<AnalyticsController>()->LooseScreenShow(AttemptCount);
}

// Picks what the video gives back. The order of the tests matters: games without a timer end at
// the first, and with lives switched off a timed game gets the combined offer however it ended.
LooseWindow::Offer LooseWindow::ChooseOffer(const LevelProgressData& record, IGameplay::EndGameVariant endVariant) const
{
    if (_gameplay->CurrentGameType() != IGameplay::GameType::TIME)
        return Offer::Life;
    if (!_livesController->IsEnabled())
        return Offer::TimeAndLife;
    if (endVariant == IGameplay::EndGameVariant::TIME_OVER)
        return Offer::Time;
    // The lives ran out here, but going on with almost no time would be of little use. With 300
    // seconds allowed and 290 spent, 10 are left; a remainder equal to the limit still adds time
    // to the offer.
    const float secondsLeft = static_cast<float>(record.TimeForLevel) - record.SpendTime;
    return secondsLeft <= GameConstants::LevelTimerDangerTime ? Offer::TimeAndLife : Offer::Life;
}

Sequence LooseWindow::Show()
{
    return BaseWindowAnimatedAlpha::Show().AppendCallback([] { AudioManager::Play(SoundClip::Loose); });
}

void LooseWindow::OnShowed()
{
    // The flag is set in the same step as it is read, so a repeated OnShowed asks for no second ad
    // until Initialize clears it.
    if (!std::exchange(_askedForInterstitial, true))
        _adsManager->ShowInterIfAvailable(_isDaily ? InterstitialPlacement::failscreen_show_daily
                                                   : InterstitialPlacement::failscreen_show);
}

void LooseWindow::OnClickContinue()
{
    if (_busy)
        return;
    Inject<AnalyticsController>()->LooseScreenAction("resume", AttemptCount);
    // This test comes before _busy is set, so the buttons still work after the notice that no
    // video is ready.
    if (!_adsManager->HasRewarded())
    {
        _windowsManager->OpenWindow<AdsNotReadyYetWindow>();
        return;
    }
    _busy = true;
    _adsManager->ShowRewardedVideo(RewardedPlacement::try_again_reward, Guard(this, &LooseWindow::OnRewardCompleted),
                                   Guard(this, [this] { _busy = false; }));
}

void LooseWindow::OnRewardCompleted()
{
    using GameConstants::AnalyticsLifeKey;
    // Taking the game out of the field makes this run once: a second reward, or one that comes
    // after closing or hiding, finds null and stops.
    const Ref<IGameplay> gameplay = std::exchange(_gameplay, nullptr);
    if (!gameplay)
        return;
    // The first argument is true when lives are switched off or none are left, the second when the
    // offer includes time.
    gameplay->ContinueAfterLose(!_livesController->IsEnabled() || _livesController->Count() <= 0,
                                _offer != Offer::Life);
    Inject<AnalyticsController>()->RewardedLifeConvert(LastVideoPrice(),
                                                       PurchaseParams::Units(AnalyticsLifeKey, AnalyticsLifeKey));
    _windowsManager->Close(*this);
}

void LooseWindow::OnClickClose()
{
    // _busy stays set from here until OnHidden, so neither button reacts again during the ad and
    // the way back.
    if (std::exchange(_busy, true))
        return;
    Inject<AnalyticsController>()->LooseScreenAction("close", AttemptCount);
    const Ref<IGameplay> gameplay = std::exchange(_gameplay, nullptr);
    // The cast gives null for other kinds of game and for an empty reference, and both go on to
    // the ad below. A tutorial skips the ad and returns to the library.
    if (auto* tutorial = dynamic_cast<TutorialGameplay*>(gameplay.Get()))
    {
        tutorial->OnCloseLooseWindow();
        Inject<TweenController>()->FromWinToMenu(TabScreen::library);
        return;
    }
    // The return to the menu is handed to the ad call as its callback. It uses the key stored by
    // Initialize, since the level data itself is not kept.
    _adsManager->ShowInterIfAvailable(_isDaily ? InterstitialPlacement::failscreen_daily_back
                                               : InterstitialPlacement::failscreen_back,
                                      Guard(this, [this] { ReturnToLastMenuScreen(_pictureKey); }));
}

void LooseWindow::OnHidden()
{
    _gameplay = nullptr;
    _busy = false;
}

} // namespace pelmora
