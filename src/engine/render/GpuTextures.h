#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <unordered_set>

struct SDL_Renderer;
struct SDL_Texture;

namespace pelmora
{

class GpuTextures;

/// The pixels behind a `Texture`. They are in `pixels` and `smaller` until they are uploaded, and from then on only in
/// `uploaded`, which may exist a frame ahead of them.
struct Texture::Data
{
    ~Data();
    void Release();
    bool IsUploaded() const { return uploaded && filled; }

    int width = 0;
    int height = 0;
    std::string name;
    Bitmap pixels;
    /// The mipmaps below `pixels`, premultiplied; made at the upload when they were not made ahead.
    std::vector<Bitmap> smaller;
    bool premultiplied = false;
    bool smooth = true;
    /// A picture, unlike a raster, may be shown at any size.
    bool mipmapped = true;
    Texture gray;

    GpuTextures* holder = nullptr;
    SDL_Texture* uploaded = nullptr;
    /// Whether `uploaded` holds the pixels yet.
    bool filled = false;
};

/// The textures that one renderer holds. Those that outlive it get their pixels back.
class GpuTextures
{
public:
    explicit GpuTextures(SDL_Renderer* renderer);
    ~GpuTextures();
    GpuTextures(const GpuTextures&) = delete;
    GpuTextures& operator=(const GpuTextures&) = delete;

    /// Uploads it on first use, or finishes its upload. Null when it is empty or cannot be uploaded.
    SDL_Texture* Get(const Texture& texture);
    /// Takes one step of the uploads asked ahead. Making a new mipmapped texture is a step of its own, and filling it
    /// is the next, since a software rasteriser clears the memory of a new texture as it makes it, and for a large
    /// picture that alone is as much as a frame should carry. A texture that takes a spare is made and filled in one.
    void UploadAsked();
    /// Until it is uploaded, in the order asked, over the frames that a renderer draws.
    static void AskAhead(const std::shared_ptr<Texture::Data>& data);
    /// Premultiplied.
    Bitmap Download(const Texture::Data& data) const;
    void Remove(Texture::Data& data);

    /// The `SDL_BlendMode` of premultiplied colours.
    static int BlendMode();

private:
    /// A mipmapped texture that was let go, kept to be filled again: a software rasteriser takes longer to make one
    /// than to fill it.
    struct Spare
    {
        SDL_Texture* texture;
        int width;
        int height;
    };

    /// Gives it a texture of its size, a spare one or a new one. Returns whether it made a new mipmap chain.
    bool MakeRoom(Texture::Data& data);
    void Fill(Texture::Data& data);
    SDL_Texture* CreateTexture(int width, int height) const;
    /// Of the size of `data`, with room for all its mipmaps.
    SDL_Texture* CreateChain(const Texture::Data& data) const;
    SDL_Texture* TakeSpare(int width, int height);
    void KeepSpare(Spare spare);

    SDL_Renderer* _renderer;
    /// Whether OpenGL can make room for a whole mipmap chain at once.
    bool _hasStorage;
    std::unordered_set<Texture::Data*> _held;
    /// The oldest first.
    std::vector<Spare> _spares;
};

} // namespace pelmora
