#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class CanvasGroup;
class RawImage;

/// A picture that turns grey as it fades in, but for the parts that a second texture keeps in colour.
class GamePreview : public Component
{
public:
    /// Of the texture; 0 without one.
    int Width() const;
    int Height() const;

    void SetActive(bool active) { GetNode().SetActive(active); }
    void Show(bool fast);
    void Hide(bool fast);

    void SetMainTexture(Texture texture);
    Texture GetColoredMask() const;
    void SetColoredMask(Texture texture);

protected:
    void OnCreated() override;

private:
    void FadeTo(float alpha, float fromGrayscale, float toGrayscale, bool fast);

    Ref<CanvasGroup> _canvasGroup;
    Ref<RawImage> _image;
    Ref<RawImage> _colored;
    Sequence _fade;
};

} // namespace pelmora
