#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Container.h"
#include "play/IGameplay.h"
#include "play/level/RuntimeLevelData.h"
#include "services/ads/AdPlacements.h"
#include "windows/results/RewardWindow.h"

namespace pelmora
{

class GameManager;
class PictureAccess;
class TweenController;
class WinProgressBar;
class WinView;

/// Shown when every difference is found. It first runs the chain of things that follow a win (an ad, the coins, a gift,
/// an event's prize), and then shows the picture and offers the next one.
class WinWindow : public BaseWindowAnimatedAlpha
{
public:
    /// Empty while coins are switched off.
    using OptionalReward = std::optional<RewardWindow::Reward>;

    WinWindow();
    ~WinWindow() override;

    /// `rewardBookLevelInfo` is the reward picture of a collection that this win has completed.
    void Initialize(const RuntimeLevelData& runtimeLevelData, OptionalReward reward,
                    LevelInfoPtr rewardBookLevelInfo = nullptr);

    using BaseWindowAnimatedAlpha::Show;
    Sequence Show(Side from) override;
    void OnHidden() override;

protected:
    void Build() override;
    virtual void ResetView();
    /// Ends in `CompleteShowing`.
    virtual void RunEndChain();
    virtual void ShowChoices();
    virtual void OnClickContinue();
    virtual void OnClickClose();
    virtual void CheckAccess(const LevelInfoPtr& picture);

    /// A callback that does nothing once this showing is over.
    Callback InThisShowing(Callback action);
    /// An interstitial, or once a showing the request for a rating; then the reward screen and a gift.
    void ShowAdRewardAndGift(InterstitialPlacement placement, Callback onDone);
    void ShowInter(InterstitialPlacement placement, Callback onDone);
    Sequence CompleteShowing();
    /// The access steps for a picture, to be continued by the caller.
    PictureAccess Access(const LevelInfoPtr& picture);
    void ReportAction(const std::string& action) const;

    Inject<TweenController> _tweenController;
    std::unique_ptr<WinView> _view;
    RuntimeLevelData _level;
    LevelInfoPtr NextLevelInfo;

private:
    void ChooseNextPicture();
    void ShowEndOfPictures();
    void SetBorder();
    void UpdateButtonsView();
    bool IsFirstStart() const;
    bool IsSpecial(const LevelInfo& picture) const;

    void ContinueTo(const LevelInfoPtr& picture);
    void ReturnToCompletedCollection();
    /// The buttons of a kind of picture go back to the library when there is no picture to offer.
    bool LeaveIfNothingNext();
    void OnClickSpecial();
    void OnClickPremium();
    void OnClickTime();
    void OnClickLike();
    Task<> OnClickSave();

    Inject<AdsManager> _adsManager;
    Inject<GameManager> _gameManager;

    std::optional<Object> _showing;
    OptionalReward _reward;
    LevelInfoPtr NextAlternativeLevelInfo;
    LevelInfoPtr RewardBookLevelInfo;
    Ref<WinProgressBar> _starBar;
    /// The first picture ever leads to the library instead of to a next one.
    bool _endsTutorial = false;
    bool _chainStarted = false;
    bool _rateUsShown = false;
    bool _likedBefore = false;
};

} // namespace pelmora
