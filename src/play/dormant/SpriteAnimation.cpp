/*
 * Turns a value from 0 to 1 into a frame and sizes the node to it; jumps and tweens both end in
 * SetValue.
 */
#include "play/dormant/SpriteAnimation.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"

namespace pelmora
{

SpriteAnimation::SpriteAnimation(Image& image, std::vector<Sprite> captures)
    : _image(image), _captures(std::move(captures))
{}

void SpriteAnimation::SetValueFast(float value)
{
    _tween.Kill();
    SetValue(value);
}

Tween SpriteAnimation::SetValueAnimated(float value, float duration)
{
    // The old tween must stop first, or both would write the value. The new one starts from the
    // value reached so far.
    _tween.Kill();
    return _tween = Animate::Value(this, _value, value, duration, [this](float now) { SetValue(now); });
}

void SpriteAnimation::SetValue(float value)
{
    _value = Clamp01(value);
    // The value is kept even without frames; going on would make `size() - 1` wrap around.
    if (_captures.empty())
        return;
    // A half goes to the even frame.
    const Sprite& frame = _captures[std::lrint(_value * static_cast<float>(_captures.size() - 1))];
    _image->SetSprite(frame);
    if (const Texture& pixels = frame.GetTexture())
        _image->GetNode().SetSize({static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())});
}

} // namespace pelmora
