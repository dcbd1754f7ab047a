#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace pelmora
{
namespace
{

/// Weighted by alpha, so that clear pixels lend no colour to their neighbours.
struct Mix
{
    void Add(Rgba pixel, float weight)
    {
        const float cover = pixel.a * weight;
        r += pixel.r * cover;
        g += pixel.g * cover;
        b += pixel.b * cover;
        a += cover;
        total += weight;
    }

    Rgba Result() const
    {
        const auto round = [](float channel) { return static_cast<std::uint8_t>(channel + 0.5f); };
        return a > 0 ? Rgba{round(r / a), round(g / a), round(b / a), round(a / total)} : Rgba{};
    }

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;
    float total = 0;
};

/// Scales the rows to `length` with a tent filter and turns them into columns, so two calls scale both ways.
Bitmap ScaleAndTranspose(const Bitmap& source, int length)
{
    const float step = static_cast<float>(source.Width()) / length;
    const float radius = std::max(step, 1.0f);
    Bitmap result(source.Height(), length);
    std::vector<float> weights;
    for (int i = 0; i < length; ++i)
    {
        const float centre = (i + 0.5f) * step - 0.5f;
        const int first = std::max(static_cast<int>(std::ceil(centre - radius)), 0);
        const int last = std::min(static_cast<int>(centre + radius), source.Width() - 1);
        weights.clear();
        for (int x = first; x <= last; ++x)
            weights.push_back(std::max(1 - std::abs(x - centre) / radius, 0.0f));

        for (int y = 0; y < source.Height(); ++y)
        {
            Mix mix;
            for (int x = first; x <= last; ++x)
                mix.Add(source.At(x, y), weights[x - first]);
            result.At(y, i) = mix.Result();
        }
    }
    return result;
}

} // namespace

Bitmap::Bitmap(int width, int height, Rgba fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)),
      _pixels(static_cast<std::size_t>(_width) * _height, fill)
{}

Bitmap Bitmap::Resized(int width, int height) const
{
    if (IsEmpty() || width <= 0 || height <= 0)
        return Bitmap(width, height);
    if (width == _width && height == _height)
        return *this;
    return ScaleAndTranspose(ScaleAndTranspose(*this, width), height);
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const
{
    Bitmap result(width, height);
    for (int row = std::max(y, 0); row < std::min(y + height, _height); ++row)
    {
        for (int column = std::max(x, 0); column < std::min(x + width, _width); ++column)
            result.At(column - x, row - y) = At(column, row);
    }
    return result;
}

void Unpremultiply(Bitmap& bitmap)
{
    for (Rgba& pixel : bitmap.Pixels())
    {
        if (pixel.a == 0 || pixel.a == 255)
            continue;
        const auto restored = [&pixel](int channel) {
            return static_cast<std::uint8_t>(std::min(255, (channel * 255 + pixel.a / 2) / pixel.a));
        };
        pixel = {restored(pixel.r), restored(pixel.g), restored(pixel.b), pixel.a};
    }
}

void Premultiply(Bitmap& bitmap)
{
    for (Rgba& pixel : bitmap.Pixels())
    {
        if (pixel.a == 255)
            continue;
        const auto scaled = [&pixel](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

void Bitmap::FlipVertically()
{
    const auto row = [this](int y) { return _pixels.begin() + static_cast<std::ptrdiff_t>(y) * _width; };
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(_height - 1 - y));
}

} // namespace pelmora
