/*
 * Declares the screen for a lost game and the state that one showing carries. Initialize has to
 * come before Show, because it sets the game, the offer and the flags that the button handlers
 * rely on.
 */
#pragma once

#include "engine/scene/Container.h"
#include "play/IGameplay.h"
#include "play/level/RuntimeLevelData.h"
#include "ui/windows/BaseWindowAnimatedAlpha.h"

namespace pelmora
{

class AdsManager;
class Image;
class Label;
class LivesController;
class WinProgressBar;

/// Shown when the lives or the time have run out. It offers to go on after a video, or to leave.
class LooseWindow : public BaseWindowAnimatedAlpha
{
public:
    // ShowOffer fills the number of seconds into this text and the next.
    static constexpr char LOOSE_TIME_KEY[] = "loose_time_btn";
    static constexpr char LOOSE_TIME_LIFE_KEY[] = "loose_time_life_btn";

    void Initialize(const RuntimeLevelData& runtimeLevelData, IGameplay& gameplay,
                    IGameplay::EndGameVariant endVariant);

    using BaseWindowAnimatedAlpha::Show;
    Sequence Show() override;
    void OnShowed() override;
    void OnHidden() override;

protected:
    void Build() override;

private:
    // ChooseOffer sets it; it decides both the wording of the offer and whether the game is
    // continued with extra time.
    enum class Offer
    {
        Life,
        Time,
        TimeAndLife
    };

    Offer ChooseOffer(const LevelProgressData& record, IGameplay::EndGameVariant endVariant) const;
    void ShowOffer(bool outOfTime);
    void OnClickContinue();
    void OnRewardCompleted();
    void OnClickClose();

    Inject<AdsManager> _adsManager;
    Inject<LivesController> _livesController;

    Ref<Image> _symbol;
    Ref<Label> _title;
    Ref<Label> _offerText;
    // Initialize shows one of these two bars, depending on whether the picture is in hard mode.
    Ref<WinProgressBar> _regularBar;
    Ref<WinProgressBar> _specialBar;

    // Becomes null as soon as a reward or the close button has used it.
    Ref<IGameplay> _gameplay;
    std::string _pictureKey;
    Offer _offer = Offer::Life;
    bool _isDaily = false;
    bool _askedForInterstitial = false;
    // True while a video is under way or the screen is being left. A video's second callback or
    // OnHidden clears it.
    bool _busy = false;
};

} // namespace pelmora
