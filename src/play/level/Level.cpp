#include "play/level/Level.h"

#include "app/MainManager.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Codecs.h"

#include <fmt/core.h>

#include <cmath>

namespace pelmora
{

namespace
{

Texture DecodePicture(ByteView bytes, std::string name)
{
    std::optional<Bitmap> picture = Codecs::Decode(bytes);
    return picture ? Texture(std::move(*picture), std::move(name)) : Texture();
}

} // namespace

bool Level::IsPlayable() const
{
    const auto isFinite = [](const auto& zone) {
        return std::isfinite(zone->LocalPosition().x) && std::isfinite(zone->LocalPosition().y) &&
               std::isfinite(zone->Radius());
    };
    return !_zones.empty() && std::ranges::all_of(_zones, isFinite) && Codecs::Probe(_imageBytes1) &&
           Codecs::Probe(_imageBytes2);
}

void Level::InitLevel()
{
    _building.Stop();
    _building = MainManager::RoutineHost().StartRoutine(BuildTextures());
}

Routine Level::BuildTextures()
{
    _texture1 = DecodePicture(_imageBytes1, _key + "_1");
    co_await NextFrame();
    _texture2 = DecodePicture(_imageBytes2, _key + "_2");
}

void Level::Dispose()
{
    _building.Stop();
    _zones.clear();
    _imageBytes1 = Bytes();
    _imageBytes2 = Bytes();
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
    member("_imageBytes1", _imageBytes1);
    member("_imageBytes2", _imageBytes2);
    member("_zones", _zones);
    member("<Key>k__BackingField", _key);
    member("<Modified>k__BackingField", _modified);

    if (std::ranges::count(_zones, nullptr) > 0)
        throw nrbf::Error("a level has a zone that is null");
}

} // namespace pelmora
