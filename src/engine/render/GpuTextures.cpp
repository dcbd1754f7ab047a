#include "engine/render/GpuTextures.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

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

/// Enough for the two pictures of a level and a few previews.
constexpr std::size_t SpareBytes = 24 << 20;
constexpr int SparesOfASize = 2;

/// Of the mipmaps too.
std::size_t BytesOf(int width, int height)
{
    return static_cast<std::size_t>(width) * height * sizeof(Rgba) * 4 / 3;
}

/// Asked ahead of their first draw, on the main thread.
std::vector<std::weak_ptr<Texture::Data>>& AskedAhead()
{
    static std::vector<std::weak_ptr<Texture::Data>> asked;
    return asked;
}

/// The chain is made on the processor, mostly ahead on a worker: OpenGL would make it on the main thread, and a
/// software rasteriser compiles shaders for that. The first level exists; the smaller ones are made as they come when
/// `makeSmaller` is set.
void UploadChain(SDL_Texture* texture, const Bitmap& full, const std::vector<Bitmap>& smaller, bool makeSmaller)
{
    if (SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return;
    CallGl<decltype(glPixelStorei)>("glPixelStorei", GL_UNPACK_ROW_LENGTH, 0);
    for (int level = 0; level <= static_cast<int>(smaller.size()); ++level)
    {
        const Bitmap& pixels = level == 0 ? full : smaller[level - 1];
        if (level > 0 && makeSmaller)
            CallGl<decltype(glTexImage2D)>("glTexImage2D", GL_TEXTURE_2D, level, GL_RGBA8, pixels.Width(),
                                           pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
        else
            CallGl<decltype(glTexSubImage2D)>("glTexSubImage2D", GL_TEXTURE_2D, level, 0, 0, pixels.Width(),
                                              pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    }
    CallGl<decltype(glTexParameteri)>("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL,
                                      static_cast<GLint>(smaller.size()));
    CallGl<decltype(glTexParameteri)>("glTexParameteri", GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                                      GL_LINEAR_MIPMAP_NEAREST);
    CallGl<decltype(glTexParameterf)>("glTexParameterf", GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, SharpnessBias);
    SDL_GL_UnbindTexture(texture);
}

} // namespace

GpuTextures::GpuTextures(SDL_Renderer* renderer)
    : _renderer(renderer), _hasStorage(SDL_GL_ExtensionSupported("GL_ARB_texture_storage"))
{}

GpuTextures::~GpuTextures()
{
    while (!_held.empty())
    {
        Texture::Data& data = **_held.begin();
        if (data.filled)
            data.pixels = Download(data);
        Remove(data);
    }
    for (const Spare& spare : _spares)
        SDL_DestroyTexture(spare.texture);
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
    Texture::Data& data = *texture._data;
    if (!data.uploaded)
        MakeRoom(data);
    if (data.uploaded && !data.filled)
        Fill(data);
    return data.uploaded;
}

void GpuTextures::AskAhead(const std::shared_ptr<Texture::Data>& data)
{
    std::erase_if(AskedAhead(), [](const auto& asked) { return asked.expired(); });
    AskedAhead().push_back(data);
}

void GpuTextures::UploadAsked()
{
    std::vector<std::weak_ptr<Texture::Data>>& asked = AskedAhead();
    std::erase_if(asked, [](const auto& weak) {
        const std::shared_ptr<Texture::Data> data = weak.lock();
        return !data || data->width == 0 || data->filled;
    });
    if (asked.empty())
        return;
    const std::shared_ptr<Texture::Data> data = asked.front().lock();
    const bool madeChain = !data->uploaded && MakeRoom(*data);
    if (!madeChain)
    {
        if (data->uploaded)
            Fill(*data);
        asked.erase(asked.begin());
    }
    // The rest is taken up in the next frames, also where nothing else would be drawn.
    if (!asked.empty())
        Stage::MarkChanged();
}

bool GpuTextures::MakeRoom(Texture::Data& data)
{
    if (!data.premultiplied || (data.mipmapped && data.smaller.empty()))
    {
        TexturePixels prepared = data.premultiplied
                                     ? TexturePixels::OfPremultiplied(std::move(data.pixels), data.mipmapped)
                                     : TexturePixels::Of(std::move(data.pixels), data.mipmapped);
        data.pixels = std::move(prepared.full);
        data.smaller = std::move(prepared.smaller);
        data.premultiplied = true;
    }
    const bool chained = !data.smaller.empty();
    data.uploaded = chained ? TakeSpare(data.width, data.height) : nullptr;
    const bool fresh = !data.uploaded;
    if (fresh)
        data.uploaded = chained ? CreateChain(data) : CreateTexture(data.width, data.height);
    if (!data.uploaded)
    {
        Log::Error("Cannot make a texture of {} x {}: {}", data.width, data.height, SDL_GetError());
        data.Release();
        return false;
    }
    data.holder = this;
    data.filled = false;
    _held.insert(&data);
    SDL_SetTextureBlendMode(data.uploaded, static_cast<SDL_BlendMode>(BlendMode()));
    SDL_SetTextureScaleMode(data.uploaded, data.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return fresh && chained;
}

void GpuTextures::Fill(Texture::Data& data)
{
    if (data.smaller.empty())
        SDL_UpdateTexture(data.uploaded, nullptr, data.pixels.Data(), data.pixels.Pitch());
    else
        // Without room for the whole chain, SDL's texture has only the first level.
        UploadChain(data.uploaded, data.pixels, data.smaller, !_hasStorage);
    data.pixels = {};
    data.smaller = {};
    data.filled = true;
}

SDL_Texture* GpuTextures::CreateTexture(int width, int height) const
{
    return SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
}

SDL_Texture* GpuTextures::CreateChain(const Texture::Data& data) const
{
    if (!_hasStorage)
        return CreateTexture(data.width, data.height);
    // SDL's texture is only the handle: the one level that SDL would store would be replaced at once, and a
    // software rasteriser takes long to clear it.
    SDL_Texture* texture = CreateTexture(1, 1);
    if (!texture || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0)
        return texture;
    using TexStorage2D = void(GLenum, GLsizei, GLenum, GLsizei, GLsizei);
    CallGl<TexStorage2D>("glTexStorage2D", GL_TEXTURE_2D, static_cast<GLsizei>(data.smaller.size() + 1), GL_RGBA8,
                         data.width, data.height);
    SDL_GL_UnbindTexture(texture);
    return texture;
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
    SDL_Texture* texture = std::exchange(data.uploaded, nullptr);
    data.filled = false;
    if (data.mipmapped && (data.width > 1 || data.height > 1))
        KeepSpare({texture, data.width, data.height});
    else
        SDL_DestroyTexture(texture);
    data.holder = nullptr;
    _held.erase(&data);
}

SDL_Texture* GpuTextures::TakeSpare(int width, int height)
{
    const auto spare =
        std::ranges::find_if(_spares, [&](const Spare& kept) { return kept.width == width && kept.height == height; });
    if (spare == _spares.end())
        return nullptr;
    SDL_Texture* texture = spare->texture;
    _spares.erase(spare);
    return texture;
}

void GpuTextures::KeepSpare(Spare spare)
{
    const auto sameSize = [&](const Spare& kept) { return kept.width == spare.width && kept.height == spare.height; };
    if (std::ranges::count_if(_spares, sameSize) >= SparesOfASize)
    {
        const auto oldest = std::ranges::find_if(_spares, sameSize);
        SDL_DestroyTexture(oldest->texture);
        _spares.erase(oldest);
    }
    _spares.push_back(spare);
    std::size_t bytes = 0;
    for (const Spare& kept : _spares)
        bytes += BytesOf(kept.width, kept.height);
    while (bytes > SpareBytes)
    {
        bytes -= BytesOf(_spares.front().width, _spares.front().height);
        SDL_DestroyTexture(_spares.front().texture);
        _spares.erase(_spares.begin());
    }
}

} // namespace pelmora
