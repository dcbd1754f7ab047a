#include "engine/render/Texture.h"

#include "engine/render/GpuTextures.h"
#include "engine/scene/Stage.h"

namespace pelmora
{
namespace
{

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

} // namespace

Texture::Data::~Data()
{
    Release();
}

void Texture::Data::Release()
{
    if (holder)
        holder->Remove(*this);
    pixels = {};
    width = height = 0;
}

Texture::Texture(Bitmap bitmap, std::string name) : _data(std::make_shared<Data>())
{
    _data->width = bitmap.IsEmpty() ? 0 : bitmap.Width();
    _data->height = bitmap.IsEmpty() ? 0 : bitmap.Height();
    _data->pixels = std::move(bitmap);
    _data->name = std::move(name);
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
    Bitmap bitmap = _data->holder ? _data->holder->Download(*_data) : _data->pixels;
    if (_data->premultiplied)
        Unpremultiply(bitmap);
    return bitmap;
}

void Texture::SetPixels(Bitmap bitmap) const
{
    if (!*this)
        return;
    Destroy();
    _data->width = bitmap.Width();
    _data->height = bitmap.Height();
    _data->pixels = std::move(bitmap);
    _data->premultiplied = false;
}

void Texture::Destroy() const
{
    if (!*this)
        return;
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
        for (Rgba& pixel : bitmap.Pixels())
            pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
        _data->gray = Texture(std::move(bitmap));
    }
    return _data->gray;
}

} // namespace pelmora
