/*
 * Passes its owner's orders on to the button, the fill image and the icon. A click only reaches
 * the listeners; the zoom state changes when SetZoom is called.
 */
#include "play/dormant/ZoomButton.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/input/Button.h"
#include "engine/scene/Node.h"
#include "play/dormant/SpriteAnimation.h"

namespace pelmora
{

ZoomButton::ZoomButton(Button& clicker, Image& progressImage, SpriteAnimation& iconAnimation)
    : _clicker(clicker), _progressImage(progressImage), _iconAnimation(iconAnimation)
{}

void ZoomButton::SetZoom(bool zoomIn, bool fast)
{
    constexpr float IconTime = 1;
    // Changes at once, even while the icon is still animating.
    _zoomed = zoomIn;
    // Zoomed in is the icon's first frame (0), zoomed out its last (1).
    if (fast)
        _iconAnimation->SetValueFast(zoomIn ? 0 : 1);
    else
        _iconAnimation->SetValueAnimated(zoomIn ? 0 : 1, IconTime);
}

void ZoomButton::SetProgress(float fillAmount)
{
    _progressImage->SetFillAmount(fillAmount);
}

void ZoomButton::SetActive(bool active)
{
    GetNode().SetActive(active);
}

void ZoomButton::SetInteractable(bool interactable)
{
    _clicker->SetInteractable(interactable);
}

void ZoomButton::AddListener(Callback onClick)
{
    _clicker->OnClick.Subscribe(this, std::move(onClick));
}

} // namespace pelmora
