#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <array>
#include <string>

namespace pelmora
{

class ASwitcher;
class CanvasGroup;
class Image;
class Label;
class TapHand;
class TutorialPicture;
class TutorialZoneCircle;
class WinProgressBar;

/// One page of the how-to-play overlay: a few words over a pictured level. Whatever is done to a picture is done to
/// both. Ids are those of the zones. It starts hidden.
class TutorialPage : public Component
{
public:
    /// Of the pictured phone, which stands at the bottom of the page.
    static constexpr Vec2 PhoneSize{750, 1370};
    static constexpr float PhoneScale = 1.1f;

    /// `toggle` is its dot in the page indicator.
    TutorialPage(std::string titleKey, std::string textKey, ASwitcher& toggle);

    /// A child of `parent` with the phone's place and size.
    static Node& AddPhoneArea(Node& parent, std::string name);

    void Show(bool fast);
    void Hide(bool fast);
    /// Puts back whatever acting out that zone has changed.
    void Reset(int id, bool resetProgressBar);
    void Dispose();

    /// On the top picture.
    TutorialZoneCircle& GetZone(int id) const;
    void Show(int id, Color color);
    void Hide(int id);
    void Complete(int id);
    Sequence CompleteTween(int id);
    void StartHintAnimation(int id);
    void StopHintAnimation(int id);
    Sequence PlayCompleteAnimation(int id);
    Sequence PlayWinAnimation(int id);

    /// Dims all but that spot.
    void PrepareHint(Vec2 position, Vec2 size);
    void HideHintShadow();
    Sequence Zoom(float factor);

    Sequence ShowTapHand(Vec2 position, float angle);
    Sequence MoveTapHand(Vec2 target);
    Sequence HideTapHand();
    void SetTapHandAsLastSibling();
    Sequence ShowZoomHand(Vec2 position);
    Sequence HideZoomHand();

    // The hand that is not on a picture.
    Sequence ShowMainTapHand(Vec2 position, float angle);
    Sequence MoveMainTapHand(Vec2 target);
    Sequence HideMainTapHand();

    Image& HintButtonSelector() const { return *_hintButtonSelector; }
    void SetHintsCount(int count);
    /// Fills that many stars, one after another.
    Sequence SetProgress(int count);
    Sequence WinAnimation();
    Sequence ShowMessagePanel(const std::string& messageKey);

protected:
    void OnCreated() override;

private:
    void BuildButtons(Node& phone);
    void BuildMessagePanel(Node& phone);
    void FadeTo(float alpha, bool fast);

    /// Plays the animations that `animate` makes for the two pictures together.
    Sequence OnBoth(const std::function<Tween(TutorialPicture&)>& animate);

    std::string _titleKey;
    std::string _textKey;

    Ref<ASwitcher> _toggle;
    Ref<CanvasGroup> _mainCanvasGroup;
    std::array<Ref<TutorialPicture>, 2> _pictures;
    Ref<WinProgressBar> _progressBar;
    Ref<TapHand> _mainTapHand;
    Ref<CanvasGroup> _messagePanel;
    Ref<Label> _messagePanelText;
    Ref<Image> _hintButtonSelector;
    Ref<Label> _hintButtonCounter;

    Tween _fade;
    Tween _zoomOut;
};

} // namespace pelmora
