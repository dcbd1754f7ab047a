#include "engine/render/raster/Surface.h"

namespace pelmora
{

Surface::Surface(int width, int height, int samplesAcross)
    : _samples(samplesAcross), _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * _samples, height)),
      _painter(cairo_create(_surface))
{
    cairo_scale(_painter, _samples, 1);
}

Surface::~Surface()
{
    cairo_destroy(_painter);
    cairo_surface_destroy(_surface);
}

Bitmap Surface::Pixels() const
{
    cairo_surface_flush(_surface);
    Bitmap bitmap(cairo_image_surface_get_width(_surface) / _samples, cairo_image_surface_get_height(_surface));
    const auto* sample = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(_surface));
    for (Rgba& pixel : bitmap.Pixels())
    {
        // Two channels are summed in each word.
        std::uint32_t redBlue = 0;
        std::uint32_t alphaGreen = 0;
        for (int i = 0; i < _samples; ++i, ++sample)
        {
            redBlue += *sample & 0x00FF00FF;
            alphaGreen += *sample >> 8 & 0x00FF00FF;
        }
        const auto mean = [this](std::uint32_t sum) { return static_cast<std::uint8_t>((sum & 0xFFFF) / _samples); };
        if (alphaGreen != 0)
            pixel = {mean(redBlue >> 16), mean(alphaGreen), mean(redBlue), mean(alphaGreen >> 16)};
    }
    return bitmap;
}

} // namespace pelmora
