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

/// Asked ahead of their first draw, on the main thread.
std::vector<std::weak_ptr<Texture::Data>>& AskedAhead()
{
    static std::vector<std::weak_ptr<Texture::Data>> asked;
    return asked;
}

/// The chain is made on the processor, mostly ahead on a worker: OpenGL would make it on the main thread, and a
/// software rasteriser compiles shaders for that.
void UploadMipmaps(SDL_Texture* texture, const std::vector<Bitmap>& smaller)
{
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    CallGl<decltype(glPixelStorei)>("glPixelStorei", GL_UNPACK_ROW_LENGTH, 0);
    for (size_t level = 0; level < smaller.size(); ++level)
    {
        const Bitmap& mipmap = smaller[level];
        CallGl<decltype(glTexImage2D)>("glTexImage2D", GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_RGBA8,
                                       mipmap.Width(), mipmap.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, mipmap.Data());
    }
    CallGl<decltype(glTexParameteri)>("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                                      static_cast<GLint>(smaller.size()));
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

void GpuTextures::AskAhead(const std::shared_ptr<Texture::Data>& data)
{
    std::erase_if(AskedAhead(), [](const auto& asked) { return asked.expired(); });
    AskedAhead().push_back(data);
}

void GpuTextures::UploadAsked()
{
    for (const std::weak_ptr<Texture::Data>& asked : std::exchange(AskedAhead(), {}))
    {
        const std::shared_ptr<Texture::Data> data = asked.lock();
        if (data && data->width > 0 && !data->uploaded)
            Upload(*data);
    }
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

    if (!data.premultiplied || (data.mipmapped && data.smaller.empty()))
    {
        TexturePixels prepared = data.premultiplied
                                     ? TexturePixels::OfPremultiplied(std::move(data.pixels), data.mipmapped)
                                     : TexturePixels::Of(std::move(data.pixels), data.mipmapped);
        data.pixels = std::move(prepared.full);
        data.smaller = std::move(prepared.smaller);
        data.premultiplied = true;
    }
    SDL_SetTextureBlendMode(data.uploaded, static_cast<SDL_BlendMode>(BlendMode()));
    SDL_SetTextureScaleMode(data.uploaded, data.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    SDL_UpdateTexture(data.uploaded, nullptr, data.pixels.Data(), data.pixels.Pitch());
    if (!data.smaller.empty())
        UploadMipmaps(data.uploaded, data.smaller);
    data.pixels = {};
    data.smaller = {};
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
