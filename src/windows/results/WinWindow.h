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

    static constexpr char CONTINUE_BUTTON_KEY[] = "win_continue_btn";
    static constexpr char TUTORIAL_CONTINUE_BUTTON_KEY[] = "tutorial_win_continue_btn";
    static constexpr char END_LEVELS_DESCRIPTION_KEY[] = "win_end_levels_description";
    static constexpr char END_COLLECTION_LEVELS_DESCRIPTION[] = "collection_win_description";
    static constexpr char SAVE_KEY[] = "win_save_btn";
    static constexpr char SAVED_KEY[] = "win_saved_btn";
    static constexpr char LIKE_KEY[] = "win_like_btn";
    static constexpr char LIKED_KEY[] = "win_liked_btn";
    static constexpr char NEXT_PICTURE_KEY[] = "win_next_picture";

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
    void UpdateLikeButton();
    // The counters at the top make way for those of a dialog that offers energy or lives.
    void OnShowNotEnoughWindow();
    void OnCloseNotEnoughWindow();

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
    /// `NONE` when there is no picture to offer.
    IGameplay::GameType NextGameType = IGameplay::GameType::NONE;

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
