/*
 * Turns a level's stored image bytes into two textures. PreparePictures may decode them early;
 * InitLevel takes those pixels, or decodes on the spot, and starts the routine that asks for the
 * upload. The flag _picturesPrepared tells InitLevel which case holds. The pixels are shared
 * without a lock, so PreparePictures must have returned before InitLevel or Dispose runs.
 */
#include "play/level/Level.h"

#include "app/MainManager.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Codecs.h"

#include <fmt/core.h>

#include <cmath>
#include <future>

namespace pelmora
{

namespace
{

std::optional<TexturePixels> DecodePicture(ByteView bytes)
{
    std::optional<Bitmap> picture = Codecs::Decode(bytes);
    return picture ? std::optional(TexturePixels::Of(std::move(*picture))) : std::nullopt;
}

Texture MakePicture(std::optional<TexturePixels> pixels, std::string name)
{
    return pixels ? Texture(std::move(*pixels), std::move(name)) : Texture();
}

} // namespace

bool Level::IsPlayable() const
{
    const auto isFinite = [](const auto& zone) {
        return std::isfinite(zone->LocalPosition().x) && std::isfinite(zone->LocalPosition().y) &&
               std::isfinite(zone->Radius());
    };
    const auto first = Codecs::Probe(_imageBytes1);
    const auto second = Codecs::Probe(_imageBytes2);
    // The zones lie on both at once, so two pictures of other sides cannot be played.
    const bool areAlike = first && second && first->width == second->width && first->height == second->height;
    // The test for emptiness is needed because all_of is true of an empty range. One infinite or
    // NaN number in one zone rejects the whole level.
    return !_zones.empty() && std::ranges::all_of(_zones, isFinite) && areAlike;
}

void Level::PreparePictures()
{
    // The second picture is decoded meanwhile on a thread of its own, which halves the wait for a level.
    auto second = std::async(std::launch::async, [this] { return DecodePicture(_imageBytes2); });
    // The worker only reads its own bytes, and its result is stored on this thread by get().
    // Should this decoding throw, the future's destructor still waits for the worker, which uses
    // this object.
    _pixels1 = DecodePicture(_imageBytes1);
    _pixels2 = second.get();
    // Set even if a decoding failed, so that InitLevel does not try the same bytes again.
    _picturesPrepared = true;
}

void Level::InitLevel()
{
    _texture1 = MakePicture(_picturesPrepared ? std::move(_pixels1) : DecodePicture(_imageBytes1), _key + "_1");
    _texture2 = MakePicture(_picturesPrepared ? std::move(_pixels2) : DecodePicture(_imageBytes2), _key + "_2");
    _picturesPrepared = false;
    // An optional that was moved from still holds a value, so both are emptied explicitly.
    _pixels1 = _pixels2 = std::nullopt;
    _asking.Stop();
    _asking = MainManager::RoutineHost().StartRoutine(UploadAhead());
}

Routine Level::UploadAhead()
{
    co_await NextFrame();
    _texture1.UploadAhead();
    _texture2.UploadAhead();
}

bool Level::ArePicturesUploaded() const
{
    const auto isUploaded = [](const Texture& picture) { return !picture || picture.IsUploaded(); };
    // Until the routine has run, the upload has not been asked for. An empty texture counts as
    // done, or one bad picture would keep a caller waiting forever.
    return !_asking.IsRunning() && isUploaded(_texture1) && isUploaded(_texture2);
}

void Level::Dispose()
{
    // Stopped first, so that the routine cannot wake and upload textures already destroyed.
    _asking.Stop();
    _zones.clear();
    _imageBytes1 = Bytes();
    _imageBytes2 = Bytes();
    _picturesPrepared = false;
    _pixels1 = _pixels2 = std::nullopt;
    _texture1.Destroy();
    _texture2.Destroy();
    _key.clear();
}

std::string Level::ToString() const
{
    return fmt::format("Key = {}, _zones count = {}, Resolution = [{}:{}]", _key, _zones.size(), Resolution.x,
                       Resolution.y);
}

void Level::Describe(nrbf::Members& member)
{
    // These strings name the members in the stored data and must stay as they are even if the
    // fields here are renamed.
    member("_imageBytes1", _imageBytes1);
    member("_imageBytes2", _imageBytes2);
    member("_zones", _zones);
    member("<Key>k__BackingField", _key);
    member("<Modified>k__BackingField", _modified);

    // Zones() promises no null, and IsPlayable dereferences each zone unchecked.
    if (std::ranges::count(_zones, nullptr) > 0)
        throw nrbf::Error("a level has a zone that is null");
}

} // namespace pelmora
