#pragma once

#include "engine/scene/Container.h"
#include "progress/currency/CurrencyType.h"
#include "ui/windows/BaseWindowAnimatedAlpha.h"

namespace pelmora
{

class AdsManager;
class CoinsPanelAnimation;
class Label;
class Particles;
class Rotator;
class ShopContainer;

/// Shows the coins that a picture earned, offers to double them for a video, and flies them into its counter.
class RewardWindow : public BaseWindowAnimatedAlpha
{
public:
    struct Reward
    {
        pelmora::CurrencyType CurrencyType;
        /// The stock before the reward.
        int PreviousCount;
        /// It is in the stock already.
        int AddingCount;
    };

    /// What one flying coin carries while the reward is small.
    static constexpr int COIN_WEIGHT = 5;

    /// `onComplete` runs after the screen has closed.
    void Initialize(const Reward& reward, Callback onComplete);

    using BaseWindowAnimatedAlpha::Show;
    Sequence Show() override;
    void OnStartHide() override;
    void OnHidden() override { ResetView(); }

protected:
    void Build() override;

private:
    void ResetView();
    Sequence ComeIn(Node& group);
    void OnClickContinue();
    void OnClickClaimX2();
    void OnRewardCompleted(int bonus);
    void OnClaimed(int count, const Node& startPoint);
    Sequence MoveCoinsAnimation(int count, Vec2 from);

    Inject<AdsManager> _adsManager;
    Inject<ShopContainer> _shopContainer;

    Ref<Particles> _fireworks;
    Ref<Rotator> _shine;
    Ref<Node> _prize;
    Ref<Label> _amountText;
    Ref<Label> _doubleText;
    Ref<CoinsPanelAnimation> _coinsPanel;
    Ref<Node> _coinsGroup;
    Ref<Node> _continueGroup;
    Ref<Node> _greyContinueGroup;
    Ref<Node> _doubleGroup;
    Ref<Node> _coinsInFlight;

    int _amount = 0;
    Callback _onComplete;
    bool _offersDouble = false;
    bool _watching = false;
    bool _claimed = false;
};

} // namespace pelmora
