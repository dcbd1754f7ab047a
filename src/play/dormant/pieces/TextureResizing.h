#pragma once

#include "engine/render/Texture.h"

namespace pelmora::TextureExtension
{

/// A copy at that size without blending; the source stops blending too. Empty when the source or the size is.
Texture Resize(const Texture& source, int width, int height);
/// A copy whose longer side has that many pixels.
Texture ResizeTexture(const Texture& texture, int maxResolution);

} // namespace pelmora::TextureExtension
