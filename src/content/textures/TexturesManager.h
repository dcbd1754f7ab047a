#pragma once

#include "content/GameConfig.h"
#include "content/textures/TextureCallback.h"
#include "engine/core/Routine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Texture.h"

#include <list>
#include <map>

namespace pelmora
{

/// Turns previews into textures, one a frame so that scrolling stays smooth, and shares each among the views that
/// show it. Every delivery is a use that the view gives back; the last one destroys the texture.
class TexturesManager : public virtual Object
{
public:
    enum class FilterMode
    {
        Point,
        Bilinear
    };

    /// What a texture is made from.
    struct Source
    {
        /// Empty for bytes that are damaged or too few. Safe on any thread.
        std::optional<Bitmap> Decode() const;
        /// Decodes and prepares the pixels into `Decoded`; false when they do not decode. Safe on any thread.
        bool Prepare();

        std::optional<pelmora::Bytes> Bytes;
        /// An encoded image brings its own size.
        PreviewSize Size;
        FilterMode Filter = FilterMode::Bilinear;
        /// The bytes are ETC2 RGB blocks, not an encoded image.
        bool IsRawTexture = false;
        /// Tells apart different images under one key, such as an event item's hidden and found looks.
        int Variant = 0;
        /// The pixels, when a worker has decoded and prepared them already.
        std::optional<TexturePixels> Decoded;
    };

    void Initialize();
    void Dispose() { LateDispose(); }
    void LateDispose();

    /// `callback` gets the texture, which is named `key`, or an empty one. Requests that wait for the same image are
    /// merged, and the first one's source is used.
    void LoadTextureFromBytes(const std::string& key, Source source, TextureCallback callback);
    /// Withdraws a request that is still waiting. Without a callback, any one request for the key.
    void StopLoadingTexture(std::string_view key, const TextureCallback& callback = {});

    /// Gives one use back; `force` destroys the texture whoever else uses it.
    void UnloadImageTexture(std::string_view key, bool force = false);
    /// The same for exactly this texture. Prefer it, since variants share a name.
    void UnloadImageTexture(const Texture& texture, bool force = false);
    /// Forgets the texture without destroying it; it is the caller's now.
    void RemoveImageTexture(std::string_view key);

    bool ContainsTexture(std::string_view key) const { return _loadedTextures.contains(key); }
    bool ContainsTexture(std::string_view key, int variant);
    /// Empty when it is not loaded. `increment` counts a use.
    Texture GetTexture(std::string_view key, bool increment = false);

    /// Empty when the source does not decode.
    static Texture CreateTexture(Source source);

    /// Drops every request, and every texture but the music covers.
    void ClearTextures();

private:
    struct LoadingImage
    {
        std::string Key;
        Source Image;
        std::vector<TextureCallback> Callbacks;
        int Count = 0;
    };

    struct ImageTexture
    {
        pelmora::Texture Texture;
        int Variant = 0;
        int Count = 0;
    };

    using LoadedTextures = std::multimap<std::string, ImageTexture, std::less<>>;

    Routine DecodeQueue();
    void Deliver(LoadingImage request);
    void StopDecoding();
    LoadedTextures::iterator Find(std::string_view key);
    LoadedTextures::iterator Find(std::string_view key, int variant);
    void Release(LoadedTextures::iterator entry, bool force);

    RoutineHandle _loadTextureFromBytesRoutine;
    bool _isDecoding = false;
    std::list<LoadingImage> _queueLoadingImages;
    LoadedTextures _loadedTextures;
};

} // namespace pelmora
