#pragma once

#include "content/documents/LevelInfo.h"
#include "engine/scene/Node.h"
#include "ui/kit/Buttons.h"

namespace pelmora
{

class BorderAnimation;
class CoinsPanel;
class CurrencyItemPanel;
class Highlight;
class LikeAnimation;
class LikePanelTooltip;
class Particles;
class PreviewLoader;
class WinProgressBar;

/// The look of the win screens. It decides nothing: its window says what shows and listens to its buttons.
class WinView
{
public:
    enum class Border
    {
        None,
        Special,
        Bonus,
        EventBonus
    };

    /// A way to the next picture, with the mark of its price in energy.
    struct NextButton
    {
        void SetShown(bool shown) const { button->GetNode().SetActive(shown); }
        void ShowEnergyPrice(bool shown, int price) const;

        Ref<kit::PillButton> button;
        Ref<Label> energyPrice;
    };

    void Build(Node& window);
    /// Back to an empty backdrop.
    void Reset();
    /// Chooses the star bar, and returns it.
    WinProgressBar& UseStarBar(bool special) const;
    void SetBorder(Border border) const;
    void SetLiked(bool liked) const;
    void SetSaved(bool saved) const;
    /// The preview of the picture that the screen offers next, under its caption; nothing when there is none.
    void ShowNextPicture(const LevelInfoPtr& picture) const;
    /// Fades in everything that is switched on.
    Tween Reveal() const;

    Ref<Node> content;
    Ref<Node> topPanel;
    Ref<Label> title;
    Ref<Label> description;
    /// What the picture lies on; a subclass may add to it.
    Ref<Node> stage;
    Ref<RawImage> picture;
    Ref<Node> gradient;
    Ref<Node> timeIndicator;
    Ref<Highlight> highlight;
    Ref<BorderAnimation> borderAnimation;
    Ref<LikeAnimation> likeAnimation;
    Ref<LikePanelTooltip> likeTooltip;
    Ref<CurrencyItemPanel> energy;
    Ref<CurrencyItemPanel> lives;
    Ref<CoinsPanel> coins;

    Ref<kit::IconButton> close;
    Ref<kit::IconButton> like;
    Ref<kit::IconButton> save;
    NextButton next;
    NextButton greyNext;
    NextButton special;
    NextButton timed;
    NextButton premium;

private:
    void BuildPicture(Node& column);
    void BuildStars(Node& column);
    void BuildLikeAndSave(Node& column);
    void BuildLower(Node& column);
    void BuildNextPicture(Node& lower);

    Ref<Particles> _confetti;
    Ref<Image> _frame;
    Ref<Image> _kindIndicator;
    Ref<WinProgressBar> _regularBar;
    Ref<WinProgressBar> _specialBar;
    Ref<Label> _likeText;
    Ref<Label> _saveText;
    Ref<Node> _nextPicture;
    Ref<PreviewLoader> _nextPreview;
};

} // namespace pelmora
