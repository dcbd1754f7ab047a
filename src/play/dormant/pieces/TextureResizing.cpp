/*
 * Resizes a texture by copying, for each target pixel, the nearest pixel of a bitmap read from the
 * source; ResizeTexture only works out the size.
 */
#include "play/dormant/pieces/TextureResizing.h"

#include "engine/render/Bitmap.h"

namespace pelmora::TextureExtension
{

Texture Resize(const Texture& source, int width, int height)
{
    if (!source || width <= 0 || height <= 0)
        return {};
    source.SetSmooth(false);
    const Bitmap from = source.ReadPixels();
    const auto nearest = [](int pixel, int size, int sourceSize) {
        // Samples at the pixel's centre: going from 4 pixels to 2, pixels 0 and 1 read 1 and 3.
        return static_cast<int>((pixel + 0.5) * sourceSize / size);
    };
    Bitmap to(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
            to.At(x, y) = from.At(nearest(x, width, from.Width()), nearest(y, height, from.Height()));
    }
    return Texture(std::move(to), source.Name());
}

Texture ResizeTexture(const Texture& texture, int maxResolution)
{
    // The 1 prevents a division by zero, and 64 bits hold the product below. With a limit of 100,
    // 400 by 200 becomes 100 by 50.
    const std::int64_t longer = std::max({texture.Width(), texture.Height(), 1});
    const auto scaled = [=](std::int64_t side) { return static_cast<int>(side * maxResolution / longer); };
    return Resize(texture, scaled(texture.Width()), scaled(texture.Height()));
}

} // namespace pelmora::TextureExtension
