#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <array>
#include <string>

namespace pelmora
{

class CanvasGroup;
class Field;
class Label;
class PinchableScrollRect;
class TapHand;
class ZoomHand;

/// What the played tutorial guides with: its hands and messages, and the controls that it hides until they are taught.
/// Its node is active as long as the game screen is.
class GameTutorialView : public Component
{
public:
    /// What it borrows from the game screen.
    struct Parts
    {
        Ref<Field> field;
        /// The markers' containers, the top picture's first.
        std::array<Ref<Node>, 2> zones;
        Ref<Node> backButtonIcon;
        Ref<Node> backButtonText;
        Ref<CanvasGroup> heartGroup;
        Ref<CanvasGroup> hintGroup;
        Ref<CanvasGroup> zoomGroup;
    };

    explicit GameTutorialView(Parts parts) : _parts(std::move(parts)) {}

    /// The hand of the hint lesson. World space is in pixels: `GetNode().WorldTransform()` scales units to it.
    TapHand& TapHandOnce() const { return *_tapHandOnce; }
    CanvasGroup& HintGroup() const { return *_parts.hintGroup; }
    PinchableScrollRect& Zoom() const;

    // One hand on each picture; positions are those of the markers.

    Sequence ShowTapHand(Vec2 localStart, float angle);
    Sequence MoveTapHand(Vec2 localTarget);
    Sequence HideTapHand();
    void SetTapHandAsLastSibling();
    Sequence ShowZoomHand(Vec2 localPosition);
    Sequence HideZoomHand();

    /// Shows a translated text for two seconds.
    Sequence ShowMessagePanel(std::string text);

    void ActiveHeardView(bool active);
    void ActiveHintView(bool active);
    void ActivateZoom(bool active);
    void ActiveBackButtonText(bool active);
    void ActiveUiElementsWrapper(bool active);
    void ActivePanelsGroup(bool active);
    /// Hides the hands and the message at once.
    void StopAnimations();

protected:
    void OnCreated() override;

private:
    Parts _parts;
    Ref<Node> _uiElementsWrapper;
    Ref<TapHand> _tapHandOnce;
    std::array<Ref<TapHand>, 2> _tapHand;
    std::array<Ref<ZoomHand>, 2> _zoomHand;
    Ref<CanvasGroup> _messagePanel;
    Ref<Label> _messagePanelText;
};

} // namespace pelmora
