#pragma once

#include "engine/canvas/graphics/RawImage.h"

namespace pelmora::SpriteUtility
{

/// Shows the texture untinted and opaque.
inline void CreateSpriteAndSetToRenderer(Texture texture, RawImage& image)
{
    image.SetTexture(std::move(texture)).SetColor(Color::White());
}

} // namespace pelmora::SpriteUtility
