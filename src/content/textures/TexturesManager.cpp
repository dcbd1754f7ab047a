/*
 * Decodes queued images into textures, shares them by key and variant, and counts their uses.
 * `LoadTextureFromBytes` queues a request and starts a routine that decodes about one image a
 * frame; `Deliver` stores the texture and calls those who wait. A use is given back through
 * `UnloadImageTexture`, and the last one destroys the texture. A scene unload stops the queue and
 * drops what is loaded, apart from music covers.
 */
#include "content/textures/TexturesManager.h"

#include "app/MainManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/render/Codecs.h"
#include "foundation/SceneEventsManager.h"

namespace pelmora
{

namespace
{
constexpr std::string_view MusicCoverMark = "music.music";
}

std::optional<Bitmap> TexturesManager::Source::Decode() const
{
    if (!Bytes)
        return std::nullopt;
    // Raw ETC2 blocks do not carry their dimensions, so these must come with the source.
    return IsRawTexture ? Codecs::DecodeEtc2(*Bytes, Size.width, Size.height) : Codecs::Decode(*Bytes);
}

// Keeps the pixels in the source, so that `CreateTexture` finds them and does not decode again. On
// failure `Decoded` stays as it was.
bool TexturesManager::Source::Prepare()
{
    std::optional<Bitmap> pixels = Decode();
    if (pixels)
        Decoded = TexturePixels::Of(std::move(*pixels));
    return pixels.has_value();
}

void TexturesManager::Initialize()
{
    SceneEventsManager::OnSceneUnloadedSignal.Subscribe(this, &TexturesManager::ClearTextures);
}

void TexturesManager::LateDispose()
{
    StopDecoding();
    for (const auto& [key, loaded] : _loadedTextures)
        loaded.Texture.Destroy();
    _loadedTextures.clear();
}

void TexturesManager::ClearTextures()
{
    StopDecoding();
    for (auto entry = _loadedTextures.begin(); entry != _loadedTextures.end();)
    {
        // `Release` erases the entry, so the iterator has to move on first.
        const auto current = entry++;
        if (!current->second.Texture || !Text::Contains(current->first, MusicCoverMark))
            Release(current, true);
    }
}

void TexturesManager::StopDecoding()
{
    _loadTextureFromBytesRoutine.Stop();
    // A stopped routine does not reach its own last line. If the flag stayed set, later requests
    // would be queued and nothing would decode them. The requests dropped here get no callback.
    _isDecoding = false;
    _queueLoadingImages.clear();
}

void TexturesManager::LoadTextureFromBytes(const std::string& key, Source source, TextureCallback callback)
{
    // A second request for the same key and variant joins the waiting one, and its own source is
    // discarded.
    auto request = std::ranges::find_if(_queueLoadingImages, [&](const LoadingImage& waiting) {
        return waiting.Key == key && waiting.Image.Variant == source.Variant;
    });
    if (request == _queueLoadingImages.end())
        request = _queueLoadingImages.insert(request, {.Key = key, .Image = std::move(source)});
    request->Callbacks.push_back(std::move(callback));
    ++request->Count;

    if (!std::exchange(_isDecoding, true))
        _loadTextureFromBytesRoutine = MainManager::RoutineHost().StartRoutine(DecodeQueue());
}

void TexturesManager::StopLoadingTexture(std::string_view key, const TextureCallback& callback)
{
    const auto request = std::ranges::find_if(_queueLoadingImages, [&](const LoadingImage& waiting) {
        // An empty callback matches any request with the key. It takes away a use but no callback,
        // so `Count` may drop below the number of callbacks.
        return waiting.Key == key && (!callback || std::ranges::count(waiting.Callbacks, callback) > 0);
    });
    if (request == _queueLoadingImages.end())
        return;
    if (--request->Count < 1)
        _queueLoadingImages.erase(request);
    else if (callback)
        request->Callbacks.erase(std::ranges::find(request->Callbacks, callback));
}

Routine TexturesManager::DecodeQueue()
{
    while (!_queueLoadingImages.empty())
    {
        // Taken off the queue before delivery, so a callback that adds or withdraws requests
        // cannot touch the one in hand.
        LoadingImage request = std::move(_queueLoadingImages.front());
        _queueLoadingImages.pop_front();
        // Read before the request is moved away. One without bytes needs no decoding, so the next
        // may follow in the same frame.
        const bool takesTheFrame = request.Image.Bytes.has_value();
        Deliver(std::move(request));
        if (takesTheFrame)
            co_await NextFrame();
    }
    _isDecoding = false;
}

void TexturesManager::Deliver(LoadingImage request)
{
    // A view that is gone would never give its use back.
    std::erase_if(request.Callbacks, [](const TextureCallback& callback) { return callback && !callback.IsAlive(); });
    // The two numbers can differ either way. Three callbacks after one anonymous withdrawal leave
    // a count of 2, so 2 uses; a count of 3 with one owner gone leaves 2 callbacks, so again 2. At
    // 0 nothing is decoded.
    const int uses = std::min(request.Count, static_cast<int>(request.Callbacks.size()));
    const int variant = request.Image.Variant;

    Texture texture;
    if (request.Image.Bytes && uses > 0)
    {
        if (const auto loaded = Find(request.Key, variant); loaded != _loadedTextures.end())
        {
            texture = loaded->second.Texture;
            loaded->second.Count += uses;
        }
        else if ((texture = CreateTexture(std::move(request.Image))))
        {
            // `UnloadImageTexture` looks a texture up by this name, so it must remain equal to the
            // key.
            texture.SetName(request.Key);
            texture.UploadAhead();
            _loadedTextures.emplace(request.Key, ImageTexture{texture, variant, uses});
        }
    }
    for (const TextureCallback& callback : request.Callbacks)
        Log::Contain("delivering a preview", [&] { callback(texture); });
}

Texture TexturesManager::CreateTexture(Source source)
{
    if (!source.Decoded && !source.Prepare())
        return {};
    Texture texture(std::move(*source.Decoded));
    texture.SetSmooth(source.Filter == FilterMode::Bilinear);
    return texture;
}

void TexturesManager::UnloadImageTexture(std::string_view key, bool force)
{
    Release(Find(key), force);
}

void TexturesManager::UnloadImageTexture(const Texture& texture, bool force)
{
    const auto [first, last] = _loadedTextures.equal_range(texture.Name());
    const auto entry = std::find_if(first, last, [&](const auto& loaded) { return loaded.second.Texture == texture; });
    if (entry != last)
        Release(entry, force);
}

void TexturesManager::Release(LoadedTextures::iterator entry, bool force)
{
    // With a count of 2 the first release leaves 1 and the second destroys the texture. `force`
    // destroys it whatever uses remain.
    if (entry == _loadedTextures.end() || (--entry->second.Count > 0 && !force))
        return;
    entry->second.Texture.Destroy();
    _loadedTextures.erase(entry);
}

// Forgets the entry without destroying the texture, so those who hold it can go on using it; its
// count is lost.
void TexturesManager::RemoveImageTexture(std::string_view key)
{
    if (const auto entry = Find(key); entry != _loadedTextures.end())
        _loadedTextures.erase(entry);
}

bool TexturesManager::ContainsTexture(std::string_view key, int variant)
{
    return Find(key, variant) != _loadedTextures.end();
}

Texture TexturesManager::GetTexture(std::string_view key, bool increment)
{
    const auto entry = Find(key);
    if (entry == _loadedTextures.end())
        return {};
    // A caller that increments owes one unload. Without it the texture may be destroyed as soon as
    // the counted users are done.
    if (increment)
        ++entry->second.Count;
    return entry->second.Texture;
}

TexturesManager::LoadedTextures::iterator TexturesManager::Find(std::string_view key)
{
    const auto [oldest, last] = _loadedTextures.equal_range(key);
    // An empty range points at the place where the key would be, which may be another key's entry,
    // so a miss is turned into `end()`, the value callers test for.
    return oldest == last ? _loadedTextures.end() : oldest;
}

TexturesManager::LoadedTextures::iterator TexturesManager::Find(std::string_view key, int variant)
{
    const auto [first, last] = _loadedTextures.equal_range(key);
    const auto entry = std::find_if(first, last, [&](const auto& loaded) { return loaded.second.Variant == variant; });
    return entry == last ? _loadedTextures.end() : entry;
}

} // namespace pelmora
