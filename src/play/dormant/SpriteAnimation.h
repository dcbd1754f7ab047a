#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace pelmora
{

class Image;

/// Shows the frame of a flip book that is nearest to a value from 0 to 1.
class SpriteAnimation : public Component
{
public:
    SpriteAnimation(Image& image, std::vector<Sprite> captures);

    void SetValueFast(float value);
    Tween SetValueAnimated(float value, float duration);

protected:
    void OnStart() override { SetValue(_value); }

private:
    void SetValue(float value);

    Ref<Image> _image;
    std::vector<Sprite> _captures;
    Tween _tween;
    float _value = 0;
};

} // namespace pelmora
