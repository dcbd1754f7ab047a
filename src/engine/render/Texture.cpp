/*
 * Prepares pixels for drawing and keeps them behind handles that share one `Data`. Pixels stay in
 * `Data` until they are uploaded; from then on they are read back through its holder. A zero width
 * marks a texture as empty, so releasing the data empties every handle at once. Replacing pixels
 * goes through `Destroy`, which also drops the cached grey version and tells the stage that
 * something changed.
 */
#include "engine/render/Texture.h"

#include "engine/render/GpuTextures.h"
#include "engine/scene/Stage.h"

namespace pelmora
{
namespace
{

/// Each pixel is the mean of the two by two that it covers; a side of odd length repeats its last pixel.
Bitmap Halved(const Bitmap& premultiplied)
{
    // The lower limit lets a long bitmap go on shrinking along one axis: 4 by 1 becomes 2 by 1,
    // then 1 by 1.
    const int width = std::max(1, premultiplied.Width() / 2);
    const int height = std::max(1, premultiplied.Height() / 2);
    const int lastX = premultiplied.Width() - 1;
    const int lastY = premultiplied.Height() - 1;
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y)
    {
        // With a height of 1 both pointers are to row 0, so its pixels are averaged with
        // themselves instead of reading past the end.
        const Rgba* top = &premultiplied.At(0, std::min(2 * y, lastY));
        const Rgba* bottom = &premultiplied.At(0, std::min(2 * y + 1, lastY));
        Rgba* row = &result.At(0, y);
        for (int x = 0; x < width; ++x)
        {
            const int left = std::min(2 * x, lastX);
            const int right = std::min(2 * x + 1, lastX);
            const auto mean = [](int a, int b, int c, int d) {
                // Adding 2 rounds to the nearest value: 1, 2, 2 and 2 give 9 / 4 = 2, where 7 / 4
                // would give 1.
                return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
            };
            row[x] = {mean(top[left].r, top[right].r, bottom[left].r, bottom[right].r),
                      mean(top[left].g, top[right].g, bottom[left].g, bottom[right].g),
                      mean(top[left].b, top[right].b, bottom[left].b, bottom[right].b),
                      mean(top[left].a, top[right].a, bottom[left].a, bottom[right].a)};
        }
    }
    return result;
}

} // namespace

TexturePixels TexturePixels::Of(Bitmap straight, bool mipmapped)
{
    Premultiply(straight);
    return OfPremultiplied(std::move(straight), mipmapped);
}

TexturePixels TexturePixels::OfPremultiplied(Bitmap premultiplied, bool mipmapped)
{
    TexturePixels prepared{std::move(premultiplied), {}};
    if (mipmapped && !prepared.full.IsEmpty())
    {
        // An 8 by 4 bitmap gets copies of 4 by 2, 2 by 1 and 1 by 1. Growing the vector can move
        // its bitmaps, so `last` is taken anew after each push.
        for (const Bitmap* last = &prepared.full; last->Width() > 1 || last->Height() > 1;
             last = &prepared.smaller.back())
            prepared.smaller.push_back(Halved(*last));
    }
    return prepared;
}

Texture::Data::~Data()
{
    Release();
}

void Texture::Data::Release()
{
    // The holder is told first, while the data still describes what it holds.
    if (holder)
        holder->Remove(*this);
    pixels = {};
    smaller = {};
    width = height = 0;
}

Texture::Texture(Bitmap bitmap, std::string name) : _data(std::make_shared<Data>())
{
    _data->width = bitmap.IsEmpty() ? 0 : bitmap.Width();
    _data->height = bitmap.IsEmpty() ? 0 : bitmap.Height();
    _data->pixels = std::move(bitmap);
    _data->name = std::move(name);
}

Texture::Texture(TexturePixels prepared, std::string name) : Texture(std::move(prepared.full), std::move(name))
{
    // The delegated constructor treats its bitmap as any other, so what is known about prepared
    // pixels is recorded afterwards. A 1 by 1 picture has no smaller copies and counts as not
    // mipmapped.
    _data->premultiplied = true;
    _data->mipmapped = !prepared.smaller.empty();
    _data->smaller = std::move(prepared.smaller);
}

Texture Texture::FromRaster(Bitmap premultiplied)
{
    Texture texture(std::move(premultiplied));
    texture._data->premultiplied = true;
    texture._data->mipmapped = false;
    return texture;
}

Texture::operator bool() const
{
    return Width() > 0;
}

int Texture::Width() const
{
    return _data ? _data->width : 0;
}

int Texture::Height() const
{
    return _data ? _data->height : 0;
}

std::string Texture::Name() const
{
    return *this ? _data->name : std::string();
}

void Texture::SetName(std::string name) const
{
    if (_data)
        _data->name = std::move(name);
}

void Texture::SetSmooth(bool smooth) const
{
    if (_data)
        _data->smooth = smooth;
}

Bitmap Texture::ReadPixels() const
{
    if (!*this)
        return {};
    // Callers get straight alpha wherever the pixels are now. Colours of faint pixels may come
    // back slightly changed, as premultiplying rounds them to 8 bits.
    Bitmap bitmap = _data->IsUploaded() ? _data->holder->Download(*_data) : _data->pixels;
    if (_data->premultiplied)
        Unpremultiply(bitmap);
    return bitmap;
}

void Texture::SetPixels(Bitmap bitmap) const
{
    if (!*this)
        return;
    // This has to come before the new size and pixels are stored, because it clears both.
    Destroy();
    _data->width = bitmap.Width();
    _data->height = bitmap.Height();
    _data->pixels = std::move(bitmap);
    _data->premultiplied = false;
}

void Texture::SetRaster(Bitmap premultiplied) const
{
    SetPixels(std::move(premultiplied));
    // `SetPixels` marks the pixels as straight, so the flag can only be set after it.
    if (*this)
        _data->premultiplied = true;
}

void Texture::UploadAhead() const
{
    if (*this && !_data->holder)
        GpuTextures::AskAhead(_data);
}

bool Texture::IsUploaded() const
{
    return _data && _data->IsUploaded();
}

void Texture::Destroy() const
{
    if (!*this)
        return;
    // Handles of the grey version held elsewhere become empty too.
    _data->gray.Destroy();
    _data->Release();
    Stage::MarkChanged();
}

Texture Texture::Grayscale() const
{
    if (!*this)
        return {};
    if (!_data->gray)
    {
        Bitmap bitmap = ReadPixels();
        // The weights add up to 256, so the shift divides by their sum: white stays 255, and pure
        // green becomes 38250 >> 8 = 149. Alpha is left alone.
        for (Rgba& pixel : bitmap.Pixels())
            pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        _data->gray = Texture(std::move(bitmap));
    }
    return _data->gray;
}

} // namespace pelmora
