#pragma once

#include "engine/core/Task.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

/// Changes the pixels of pictures. `rgb` is three bytes a pixel.
namespace pelmora::TextureExtensions
{

/// The rows from the last to the first.
Bytes ConvertColorsToBytes(const Bitmap& pixels);
/// The inverse, into an opaque picture of the size that `pixels` has. Throws when there are too few bytes.
void CopyBytesToColors(ByteView rgb, Bitmap& pixels);

/// Gives each pixel the nearest colour of a palette of that size, which is learnt from the picture.
void ReduceColors(Bytes& rgb, int colorsCount);
void ReduceColors(const Texture& texture, int colorsCount);
Task<> ReduceColorsAsync(Texture texture, int colorsCount);

/// Scales the distance from the mean luminance by `contrast` / 256.
void Contrast(Bytes& rgb, int contrast);
void Brightness(Bytes& rgb, int brightness);

} // namespace pelmora::TextureExtensions

namespace pelmora::Tools::TextureExtensions
{

/// By the whole quarter turns in `angle`.
void Rotate(const Texture& texture, float angle, bool clockwise);

} // namespace pelmora::Tools::TextureExtensions
