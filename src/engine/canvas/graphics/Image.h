#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Sprite.h"

namespace pelmora
{

/// Shows a sprite, tinted by its colour; wholly, or filled in part.
class Image : public Graphic
{
public:
    enum class FillMethod
    {
        FromLeft,
        FromRight,
        FromBottom,
        FromTop,
        /// From twelve o'clock.
        Clockwise,
        CounterClockwise
    };

    explicit Image(Sprite sprite = {}, Color color = Color::White());

    const Sprite& GetSprite() const;
    Image& SetSprite(Sprite sprite);

    Image& SetFillMethod(FillMethod method);
    float FillAmount() const;
    Image& SetFillAmount(float amount);
};

} // namespace pelmora
