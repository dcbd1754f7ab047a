/*
 * Fades a picture in and out while its greyness changes with it. `Show` and `Hide` both go through
 * `FadeTo` and differ only in the values they pass. The canvas group covers both images, but the
 * grayscale touches the main one alone, so the second keeps its colours.
 */
#include "ui/dormant/GamePreview.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/tween/Animate.h"

namespace pelmora
{

namespace
{
constexpr float FadeSeconds = 1;
constexpr float ShownGrayscale = 0.7f;
} // namespace

void GamePreview::OnCreated()
{
    _canvasGroup = GetNode().Ensure<CanvasGroup>();
    _image = GetNode().AddChild<RawImage>("Image");
    _colored = GetNode().AddChild<RawImage>("Colored");
}

int GamePreview::Width() const
{
    return _image->GetTexture().Width();
}

int GamePreview::Height() const
{
    return _image->GetTexture().Height();
}

void GamePreview::Show(bool fast)
{
    FadeTo(1, 0, ShownGrayscale, fast);
}

void GamePreview::Hide(bool fast)
{
    FadeTo(0, 1, 0, fast);
}

void GamePreview::FadeTo(float alpha, float fromGrayscale, float toGrayscale, bool fast)
{
    // Stopped first, so that a `Hide` during a `Show` does not leave two sequences writing the
    // same alpha.
    _fade.Kill();
    if (fast)
    {
        _canvasGroup->SetAlpha(alpha);
        return;
    }
    const auto setGrayscale = [this](float amount) { _image->SetGrayscale(amount); };
    // Applied at once, so that the fade does not begin with the amount left from before; `Show`
    // goes from 0 to 0.7.
    setGrayscale(fromGrayscale);
    _fade = Sequence(this)
                .Append(Animate::Fade(*_canvasGroup, alpha, FadeSeconds))
                .Join(Animate::Value(this, fromGrayscale, toGrayscale, FadeSeconds, setGrayscale));
}

void GamePreview::SetMainTexture(Texture texture)
{
    _image->SetTexture(std::move(texture));
}

Texture GamePreview::GetColoredMask() const
{
    return _colored->GetTexture();
}

void GamePreview::SetColoredMask(Texture texture)
{
    _colored->SetTexture(std::move(texture));
}

} // namespace pelmora
