/*
 * Presents coins that are already in the stock and lets the player claim them as they are or
 * doubled after a video. Initialize resets the view and holds the counter at the old amount, and
 * Show brings the parts in one after another. Both ways of claiming end in OnClaimed, which sends
 * the coins to the counter, closes the window and then runs the caller's callback. _claimed and
 * _watching keep a reward from being claimed twice.
 */
#include "windows/results/RewardWindow.h"

#include "app/MainManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Particles.h"
#include "foundation/utilities/CurrencyExtensions.h"
#include "progress/ProgressManager.h"
#include "progress/currency/ShopContainer.h"
#include "progress/views/CoinItemView.h"
#include "progress/views/CoinsPanel.h"
#include "services/ads/AdsManager.h"
#include "services/ads/VideoPrice.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowsManager.h"
#include "windows/effects/Rotator.h"

namespace pelmora
{

namespace
{

constexpr float FadeSeconds = 0.3f;
constexpr float FlightSeconds = 0.5f;
constexpr float SecondsBetweenCoins = 0.1f;
constexpr int MostCoinsInFlight = 10;

} // namespace

void RewardWindow::Initialize(const Reward& reward, Callback onComplete)
{
    // Comes first because it clears both flags and hides the groups that Show fades in.
    ResetView();
    _amount = reward.AddingCount;
    _onComplete = std::move(onComplete);
    // The offer appears as soon as the finished levels reach the configured number, so an equal
    // count is enough.
    _offersDouble = MainManager::ProgressManager()->TotalFinishedLevels() >=
                    RemoteConfigManager::GetInt(RemoteKey::skip_x2_btn_win_levels_count);

    _amountText->SetText(CurrencyExtensions::ToCurrencyString(_amount));
    // The video adds the same amount once more: a reward of 25 reads +25 here and comes to 50 in
    // all.
    _doubleText->SetText("+" + _amountText->Text());
    // The stock already includes the reward, so without the pause the counter could show the new
    // total before the coins land.
    _coinsPanel->PauseAutoUpdate = true;
    _coinsPanel->SetCoins(reward.PreviousCount);
    Inject<AnalyticsController>()->RewardPopupShow();
}

void RewardWindow::ResetView()
{
    _watching = false;
    _claimed = false;
    _fireworks->Clear();
    _shine->Stop();
    // Each group is made inactive, transparent and deaf to input, which is the state ComeIn starts
    // from.
    for (Node* group : {&_shine->GetNode(), &*_coinsGroup, &*_continueGroup, &*_greyContinueGroup, &*_doubleGroup})
        group->SetActive(false).Ensure<CanvasGroup>().SetAlpha(0).SetBlocksInput(false);
}

Sequence RewardWindow::Show()
{
    _shine->Play();
    const Sequence show = BaseWindowAnimatedAlpha::Show();
    // The prize grows along with the window's own animation. The confetti, the rays, the offer to
    // double and the claim button then follow in turn, with the counter fading in beside the claim
    // button.
    show.Join(Animate::Scale(_prize->SetScale(0.4f), 1, WindowsManager::ANIMATION_TIME).SetEase(Ease::OutBack))
        .AppendCallback([this] { _fireworks->Play(); })
        .Append(ComeIn(_shine->GetNode()));
    if (_offersDouble)
        show.Append(ComeIn(*_doubleGroup));
    return show.Append(ComeIn(_offersDouble ? *_greyContinueGroup : *_continueGroup)).Join(ComeIn(*_coinsGroup));
}

Sequence RewardWindow::ComeIn(Node& group)
{
    // Input is allowed after the fade has finished, so a button that is still appearing cannot be
    // tapped.
    return Sequence(&group)
        .AppendCallback([&group] { group.SetActive(true); })
        .Append(Animate::Fade(group, 1, FadeSeconds))
        .AppendCallback([&group] { group.Ensure<CanvasGroup>().SetBlocksInput(true); });
}

void RewardWindow::OnStartHide()
{
    // Makes taps during the closing do nothing, and tells a late video reward not to start a
    // flight.
    _claimed = true;
    _fireworks->Clear();
}

void RewardWindow::OnClickContinue()
{
    if (_claimed || _watching)
        return;
    // Nothing is added to the stock here, since the plain reward is in it already; this is just
    // the animation.
    OnClaimed(_amount, *_prize);
    Inject<AnalyticsController>()->WinScreenRewardAction("continue");
}

void RewardWindow::OnClickClaimX2()
{
    if (_claimed || _watching)
        return;
    _watching = true;
    // The bonus is copied when the button is tapped, so a late callback still pays the amount that
    // was offered even if _amount has changed. The second callback frees the buttons again.
    _adsManager->ShowRewardedVideo(RewardedPlacement::claim_x2,
                                   Guard(this, [this, bonus = _amount] { OnRewardCompleted(bonus); }),
                                   Guard(this, [this] { _watching = false; }));
    Inject<AnalyticsController>()->WinScreenRewardAction("take_prize");
}

void RewardWindow::OnRewardCompleted(int bonus)
{
    // The bonus is paid before the window is looked at, so the player gets it even when the screen
    // has gone. The flight, if it still takes place, carries 2 * bonus: the plain reward and the
    // bonus together.
    _shopContainer->AddCurrencyCount(CurrencyType::Coin, bonus);
    AnalyticsController::SetSumCoinsForX2(AnalyticsController::SumCoinsForX2() + bonus);
    Inject<AnalyticsController>()->RewardedClaimConvert(LastVideoPrice(), PurchaseParams::Coins(bonus));
    // A reward may come after its video has gone, when the player has moved on.
    if (!_claimed && _windowsManager->IsOpen(this))
        OnClaimed(2 * bonus, *_doubleGroup);
}

void RewardWindow::OnClaimed(int count, const Node& startPoint)
{
    _claimed = true;
    // The callback is moved out of the field into the flight's end, so it runs once, when the
    // window has finished closing.
    MoveCoinsAnimation(count, startPoint.WorldRect().Center())
        .OnComplete([this, onComplete = std::exchange(_onComplete, nullptr)] {
            _windowsManager->Close(*this).OnComplete(onComplete);
        });
    Animate::After(this, SecondsBetweenCoins, [] { AudioManager::Play(SoundClip::Coin); });
}

Sequence RewardWindow::MoveCoinsAnimation(int count, Vec2 from)
{
    // Up to 50 coins, each item carries 5, so 12 fly as 5, 5 and 2. Above that the count is
    // divided by 10 and rounded up: 51 gives a weight of 6 and nine items, 100 gives 10 and ten
    // items. The number in flight thus stays at ten or below.
    const int weight = count <= COIN_WEIGHT * MostCoinsInFlight ? COIN_WEIGHT : (count - 1) / MostCoinsInFlight + 1;
    const Inject<CoinItemView::Pool> pool;
    const Sequence flight(this);
    for (float start = 0; count > 0; start += SecondsBetweenCoins)
    {
        CoinItemView& coin = pool->Spawn();
        coin.GetNode().SetParent(*_coinsInFlight);
        coin.Value = std::min(weight, count);
        count -= coin.Value;
        // The starts are 0.1 seconds apart and the flights last 0.5, so they overlap: the tenth
        // starts at about 0.9 seconds.
        flight.Insert(
            start,
            coin.Move(from, _coinsPanel->Symbol().WorldPosition(), FlightSeconds).OnComplete([this, pool, &coin] {
                // The counter grows as each item lands. The value is set to 0 so that the item
                // goes back to the pool empty.
                _coinsPanel->AddCoin(std::exchange(coin.Value, 0));
                pool->Despawn(coin);
            }));
    }
    return flight;
}

} // namespace pelmora
