#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Texture.h"

namespace pelmora
{

/// Shows a texture; nothing while it has none.
class RawImage : public Graphic
{
public:
    enum class Fit
    {
        Stretch,
        /// Keeps the aspect and crops to the node.
        Cover,
        /// Keeps the aspect and stays inside the node.
        Contain
    };

    explicit RawImage(Fit fit = Fit::Stretch, float cornerRadius = 0);

    const Texture& GetTexture() const;
    RawImage& SetTexture(Texture texture);
    RawImage& SetCornerRadius(float radius);
    /// From 0, full colour, to 1, grey.
    RawImage& SetGrayscale(float amount);
};

} // namespace pelmora
