/*
 * Edits pictures as flat RGB bytes or, for turning, as bitmaps. Colour reduction converts a bitmap
 * to bytes, learns a palette from them, maps the pixels to it and converts back. The versions that
 * take a texture read its pixels first and write the result at the end. The byte form has no
 * alpha, so reduced pictures come out opaque.
 */
#include "foundation/dormant/textures/TextureExtensions.h"

#include "foundation/dormant/textures/NeuQuant.h"

#include <algorithm>
#include <cmath>

namespace pelmora::TextureExtensions
{

namespace
{

constexpr size_t Channels = 3;
constexpr int SamplingFactor = 10;

std::uint8_t ClampToByte(double value)
{
    // Clamped before the cast, because converting a double outside the byte's range is undefined.
    // The fraction is dropped.
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

Bitmap Reduced(Bitmap pixels, int colorsCount)
{
    Bytes rgb = ConvertColorsToBytes(pixels);
    ReduceColors(rgb, colorsCount);
    CopyBytesToColors(rgb, pixels);
    return pixels;
}

} // namespace

Bytes ConvertColorsToBytes(const Bitmap& pixels)
{
    Bytes rgb;
    rgb.reserve(pixels.Pixels().size() * Channels);
    for (int y = pixels.Height() - 1; y >= 0; --y)
    {
        for (int x = 0; x < pixels.Width(); ++x)
            rgb.insert(rgb.end(), {pixels.At(x, y).r, pixels.At(x, y).g, pixels.At(x, y).b});
    }
    return rgb;
}

void CopyBytesToColors(ByteView rgb, Bitmap& pixels)
{
    // Checked before the first write, so a throw leaves the picture unchanged.
    if (rgb.size() < pixels.Pixels().size() * Channels)
        throw std::out_of_range("too few bytes for the picture");
    for (Rgba& pixel : pixels.Pixels())
    {
        pixel = {rgb[0], rgb[1], rgb[2], 255};
        rgb = rgb.subspan(Channels);
    }
    // The bytes start with the last row, so the filled picture is upside down until this flip.
    pixels.FlipVertically();
}

void ReduceColors(Bytes& rgb, int colorsCount)
{
    // The palette is finished before the loop overwrites the bytes it was learnt from.
    const NeuQuant palette(rgb, colorsCount, SamplingFactor);
    for (size_t i = 0; i + Channels <= rgb.size(); i += Channels)
        std::ranges::copy(palette.Nearest({rgb[i], rgb[i + 1], rgb[i + 2]}), &rgb[i]);
}

void ReduceColors(const Texture& texture, int colorsCount)
{
    texture.SetPixels(Reduced(texture.ReadPixels(), colorsCount));
}

Task<> ReduceColorsAsync(Texture texture, int colorsCount)
{
    // The pixels are read before the job starts and written after the wait, so the worker handles
    // its own copy and not the texture.
    const auto job = RunOnWorker([pixels = texture.ReadPixels(), colorsCount] { return Reduced(pixels, colorsCount); });
    texture.SetPixels(co_await job);
}

void Contrast(Bytes& rgb, int contrast)
{
    const size_t pixelCount = rgb.size() / Channels;
    size_t sum = 0;
    // The weights add up to 256, so white counts as 255.
    for (size_t i = 0; i < pixelCount * Channels; i += Channels)
        sum += (77 * rgb[i] + 150 * rgb[i + 1] + 29 * rgb[i + 2]) / 256;
    const double mean = pixelCount == 0 ? 0 : sum / pixelCount;

    for (std::uint8_t& value : rgb)
        value = ClampToByte(mean + std::floor((value - mean) * contrast / 256));
}

void Brightness(Bytes& rgb, int brightness)
{
    for (std::uint8_t& value : rgb)
        value = ClampToByte(value + static_cast<double>(brightness));
}

} // namespace pelmora::TextureExtensions

namespace pelmora::Tools::TextureExtensions
{

namespace
{

Bitmap TurnedLeft(const Bitmap& pixels)
{
    Bitmap turned(pixels.Height(), pixels.Width());
    for (int y = 0; y < pixels.Height(); ++y)
    {
        // In a picture 3 wide and 2 high, (2, 0) goes to (0, 0) and (0, 1) to (1, 2).
        for (int x = 0; x < pixels.Width(); ++x)
            turned.At(y, pixels.Width() - 1 - x) = pixels.At(x, y);
    }
    return turned;
}

} // namespace

void Rotate(const Texture& texture, float angle, bool clockwise)
{
    const int quarters = static_cast<int>(std::floor(std::fmod(angle, 360) / 90));
    // Adding 4 keeps the remainder from being negative. An angle of 450 counts as one quarter;
    // clockwise, that makes 3 turns to the left.
    const int turnsLeft = (4 + (clockwise ? -quarters : quarters)) % 4;
    if (turnsLeft == 0)
        return;
    Bitmap pixels = texture.ReadPixels();
    for (int i = 0; i < turnsLeft; ++i)
        pixels = TurnedLeft(pixels);
    texture.SetPixels(std::move(pixels));
}

} // namespace pelmora::Tools::TextureExtensions
