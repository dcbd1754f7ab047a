#include "engine/render/raster/SpriteRasters.h"

#include "engine/core/Statics.h"
#include "engine/render/geometry/RoundedRect.h"
#include "engine/render/raster/Artwork.h"
#include "engine/render/raster/Surface.h"

#include <fmt/format.h>

#include <list>
#include <unordered_map>

namespace pelmora::SpriteRasters
{
namespace
{

constexpr float MaxSide = 2048;
constexpr size_t BudgetBytes = 8 << 20;
constexpr int ShadowSide = 96;
constexpr float SoftnessSteps = 64;

/// Forgetting a raster harms nobody who shows it: they hold a handle of their own.
class Cache
{
public:
    template <class Paint>
    Texture Get(const std::string& key, Paint paint)
    {
        if (const auto found = _byKey.find(key); found != _byKey.end())
        {
            _recent.splice(_recent.begin(), _recent, found->second);
            return found->second->texture;
        }
        const Texture texture = Texture::FromRaster(paint());
        _recent.push_front({key, texture, sizeof(Rgba) * texture.Width() * texture.Height()});
        _byKey[key] = _recent.begin();
        for (_bytes += _recent.front().bytes; _bytes > BudgetBytes; _recent.pop_back())
        {
            _bytes -= _recent.back().bytes;
            _byKey.erase(_recent.back().key);
        }
        return texture;
    }

private:
    struct Entry
    {
        std::string key;
        Texture texture;
        size_t bytes;
    };

    std::list<Entry> _recent;
    std::unordered_map<std::string, std::list<Entry>::iterator> _byKey;
    size_t _bytes = 0;
};

Cache cache;
const StaticReset reset([] { cache = {}; });

int MarginOf(const Sprite& sprite)
{
    return sprite.Borders() ? 0 : Margin;
}

/// White, with the alpha that `coverage` gives for the centre of each pixel.
template <class Coverage>
Bitmap PaintCoverage(int width, int height, Coverage coverage)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const auto level =
                static_cast<std::uint8_t>(std::lround(255 * Clamp01(coverage(Vec2{x + 0.5f, y + 0.5f}))));
            bitmap.At(x, y) = {level, level, level, level};
        }
    }
    return bitmap;
}

/// Close to a Gaussian blur of an edge, but reaching exactly `blur` to either side.
float BlurredEdge(float distance, float blur)
{
    const float t = Clamp01(0.5f - distance / (2 * blur));
    return t * t * t * (t * (6 * t - 15) + 10);
}

/// Takes the sprite's lengths as pixels.
Bitmap PaintShape(const Sprite& sprite, const Rect& box, int width, int height)
{
    const bool isShadow = sprite.GetKind() == Sprite::Kind::Shadow;
    const float blur = std::min({sprite.EdgeWidth(), box.width / 4, box.height / 4});
    const RoundedRect shape(box.Inset(Insets::All(isShadow ? blur : 0)), sprite.Radius());
    return PaintCoverage(width, height, [&](Vec2 point) {
        const float distance = shape.DistanceTo(point);
        if (sprite.GetKind() == Sprite::Kind::Outline)
            return std::min(0.5f - distance, 0.5f + distance + sprite.EdgeWidth());
        return isShadow ? BlurredEdge(distance, blur) : 0.5f - distance;
    });
}

Bitmap Paint(const Sprite& sprite, Vec2 size)
{
    const float margin = MarginOf(sprite);
    const int width = static_cast<int>(size.x + 2 * margin);
    const int height = static_cast<int>(size.y + 2 * margin);
    const auto paintWith = [&](auto paint) {
        const Surface surface(width, height);
        cairo_translate(surface.Painter(), margin, margin);
        paint(surface.Painter(), sprite.Name(), size);
        return surface.Pixels();
    };

    switch (sprite.GetKind())
    {
    case Sprite::Kind::Art:
        return paintWith(Artwork::PaintArt);
    case Sprite::Kind::Icon:
        return paintWith(Artwork::PaintIcon);
    case Sprite::Kind::Emoji:
        return paintWith(Artwork::PaintEmoji);
    default:
        return PaintShape(sprite, {margin, margin, size.x, size.y}, width, height);
    }
}

} // namespace

Texture Get(const Sprite& sprite, Vec2 pixels)
{
    if (sprite.GetKind() == Sprite::Kind::Texture)
        return sprite.GetTexture();
    pixels = pixels * (MaxSide / std::max({pixels.x, pixels.y, MaxSide}));
    const Vec2 size{std::max(1.0f, std::round(pixels.x)), std::max(1.0f, std::round(pixels.y))};
    const std::string key = fmt::format("{} {} {} {} {} {} {}", static_cast<int>(sprite.GetKind()), size.x, size.y,
                                        MarginOf(sprite), sprite.Radius(), sprite.EdgeWidth(), sprite.Name());
    return cache.Get(key, [&] { return Paint(sprite, size); });
}

Vec2 ContentSize(const Sprite& sprite, const Texture& raster)
{
    const int margins = sprite.GetKind() == Sprite::Kind::Texture || !raster ? 0 : 2 * MarginOf(sprite);
    return {static_cast<float>(raster.Width() - margins), static_cast<float>(raster.Height() - margins)};
}

Vec2 NaturalSize(const Sprite& sprite)
{
    if (sprite.GetKind() == Sprite::Kind::Texture)
        return ContentSize(sprite, sprite.GetTexture());
    return sprite.GetKind() == Sprite::Kind::Art ? Artwork::SizeOfArt(sprite.Name()) : Vec2{1, 1};
}

Texture ShadowCorner(float softness)
{
    const float blur = std::max(1.0f, std::round(softness * SoftnessSteps)) / SoftnessSteps * ShadowSide;
    return cache.Get(fmt::format("shadow {}", blur), [blur] {
        return PaintCoverage(ShadowSide, ShadowSide, [blur](Vec2 point) {
            return BlurredEdge((point - Vec2{ShadowSide, ShadowSide}).Length() - (ShadowSide - blur), blur);
        });
    });
}

} // namespace pelmora::SpriteRasters
