/*
 * Declares a button that shows a zoom state but does not zoom anything itself: its owner listens
 * for clicks and reports the new state back.
 */
#pragma once

#include "engine/core/Types.h"
#include "engine/scene/Component.h"

namespace pelmora
{

class Button;
class Image;
class SpriteAnimation;

/// A zoom button with an animated icon and a progress fill.
class ZoomButton : public Component
{
public:
    ZoomButton(Button& clicker, Image& progressImage, SpriteAnimation& iconAnimation);

    bool Zoomed() const { return _zoomed; }
    void SetZoom(bool zoomIn, bool fast);
    void SetProgress(float fillAmount);
    void SetActive(bool active);
    void SetInteractable(bool interactable);
    void AddListener(Callback onClick);

private:
    Ref<Button> _clicker;
    Ref<Image> _progressImage;
    Ref<SpriteAnimation> _iconAnimation;
    // Starts as false without touching the icon, which follows only from the first SetZoom.
    bool _zoomed = false;
};

} // namespace pelmora
