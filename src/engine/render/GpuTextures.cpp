#include "engine/render/GpuTextures.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_opengl.h>

namespace pelmora
{
namespace
{

/// Only one mipmap level is sampled, because blending two costs software OpenGL a third more. The choice leans
/// towards the larger one, because players look for small details.
constexpr float SharpnessBias = -0.25f;

/// OpenGL is loaded by SDL, not linked, so that the game starts far enough to say that it is missing.
template <class Function, class... Args>
void CallGl(const char* name, Args... args)
{
    if (auto* function = reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name)))
        function(args...);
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

void GenerateMipmaps(SDL_Texture* texture)
{
    if (!SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    CallGl<void(GLenum)>("glGenerateMipmap", GL_TEXTURE_2D);
    CallGl<decltype(glTexParameteri)>("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                                      GL_LINEAR_MIPMAP_NEAREST);
    CallGl<decltype(glTexParameterf)>("glTexParameterf", GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SharpnessBias);
    SDL_GL_UnbindTexture(texture);
}

} // namespace

GpuTextures::~GpuTextures()
{
    while (!_held.empty())
    {
        Texture::Data& data = **_held.begin();
        data.pixels = Download(data);
        Remove(data);
    }
}

int GpuTextures::BlendMode()
{
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Texture* GpuTextures::Get(const Texture& texture)
{
    if (!texture)
        return nullptr;
    if (!texture._data->uploaded)
        Upload(*texture._data);
    return texture._data->uploaded;
}

void GpuTextures::Upload(Texture::Data& data)
{
    data.uploaded =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, data.width, data.height);
    if (!data.uploaded)
    {
        Log::Error("Cannot make a texture of {} x {}: {}", data.width, data.height, SDL_GetError());
        data.Release();
        return;
    }
    data.holder = this;
    _held.insert(&data);

    if (!std::exchange(data.premultiplied, true))
        Premultiply(data.pixels);
    SDL_SetTextureBlendMode(data.uploaded, static_cast<SDL_BlendMode>(BlendMode()));
    SDL_SetTextureScaleMode(data.uploaded, data.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_UpdateTexture(data.uploaded, nullptr, data.pixels.Data(), data.pixels.Pitch());
    data.pixels = {};
    if (data.mipmapped)
        GenerateMipmaps(data.uploaded);
}

Bitmap GpuTextures::Download(const Texture::Data& data) const
{
    Bitmap bitmap(data.width, data.height);
    SDL_GL_BindTexture(data.uploaded, nullptr, nullptr);
    CallGl<decltype(glPixelStorei)>("glPixelStorei", GL_PACK_ROW_LENGTH, 0);
    CallGl<decltype(glGetTexImage)>("glGetTexImage", GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Data());
    SDL_GL_UnbindTexture(data.uploaded);
    return bitmap;
}

void GpuTextures::Remove(Texture::Data& data)
{
    SDL_DestroyTexture(std::exchange(data.uploaded, nullptr));
    data.holder = nullptr;
    _held.erase(&data);
}

} // namespace pelmora
