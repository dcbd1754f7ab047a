/*
 * Draws with cairo on an image `samples` times larger each way than asked for, then averages it
 * down to a bitmap. Painting goes through the painter, and `Pixels` reads the result out, still
 * premultiplied.
 */
#include "engine/render/raster/Surface.h"

namespace pelmora
{

Surface::Surface(int width, int height, int samples)
    : _samples(samples), _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * samples, height * samples)),
      _painter(cairo_create(_surface))
{
    // Callers draw in units of final pixels, whatever the sample count.
    cairo_scale(_painter, samples, samples);
}

Surface::~Surface()
{
    cairo_destroy(_painter);
    cairo_surface_destroy(_surface);
}

Bitmap Surface::Pixels() const
{
    // Cairo must finish pending drawing before its memory is read directly.
    cairo_surface_flush(_surface);
    Bitmap bitmap(cairo_image_surface_get_width(_surface) / _samples,
                  cairo_image_surface_get_height(_surface) / _samples);
    const auto* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    const std::uint32_t count = static_cast<std::uint32_t>(_samples * _samples);
    // The mask drops the channel in the upper half. Division rounds down: with 4 samples, a sum of
    // 510 gives 127.
    const auto mean = [count](std::uint32_t sum) { return static_cast<std::uint8_t>((sum & 0xFFFF) / count); };
    for (int y = 0; y < bitmap.Height(); ++y)
    {
        for (int x = 0; x < bitmap.Width(); ++x)
        {
            // Two channels are summed in each word; 16 samples of 255 still fit into its half.
            std::uint32_t redBlue = 0;
            std::uint32_t alphaGreen = 0;
            for (int row = 0; row < _samples; ++row)
            {
                const auto* sample =
                    reinterpret_cast<const std::uint32_t*>(data + (y * _samples + row) * stride) + x * _samples;
                for (int i = 0; i < _samples; ++i, ++sample)
                {
                    // An ARGB32 word has alpha in its top byte, so red lands in the upper half and
                    // blue in the lower.
                    redBlue += *sample & 0x00FF00FF;
                    alphaGreen += *sample >> 8 & 0x00FF00FF;
                }
            }
            // Premultiplied colour is zero wherever alpha is, so a clear block can be skipped.
            if (alphaGreen != 0)
                bitmap.At(x, y) = {mean(redBlue >> 16), mean(alphaGreen), mean(redBlue), mean(alphaGreen >> 16)};
        }
    }
    return bitmap;
}

} // namespace pelmora
