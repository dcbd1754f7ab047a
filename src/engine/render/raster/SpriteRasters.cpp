#include "engine/render/raster/SpriteRasters.h"

#include "engine/core/Statics.h"
#include "engine/core/Task.h"
#include "engine/render/geometry/RoundedRect.h"
#include "engine/render/raster/Artwork.h"
#include "engine/render/raster/Surface.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <set>
#include <unordered_map>

namespace pelmora::SpriteRasters
{
namespace
{

constexpr float MaxSide = 2048;
constexpr size_t BudgetBytes = 8 << 20;
/// About thirty emoji, of some 70 kB each.
constexpr size_t EmojiBudgetBytes = 2 << 20;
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
        const Texture texture = paint();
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

/// Rasters that are painted on a worker: art and icons not painted yet in this run, and whatever an image asks for
/// before it has shown any pixels. A raster is clear until its pixels come. Once a piece has been painted, an image
/// that shows it already gets its other sizes at once, so that what is scaled never goes blank. The rasters stay on
/// the main thread, which alone may let them go.
class LaterRasters
{
public:
    using Making = std::function<Bitmap()>;

    bool IsPainted(const std::string& name) const { return _painted.contains(name); }

    bool IsComing(const Texture& raster) const
    {
        return std::ranges::any_of(_pending, [&](const auto& pending) { return pending.second.raster == raster; });
    }

    /// `make` runs on a worker.
    void Paint(std::string name, Making make, Texture raster)
    {
        const std::uint64_t id = ++_lastId;
        RunOnWorker([make] {
            return std::make_shared<Bitmap>(make());
        }).Then(nullptr, [id](const std::shared_ptr<Bitmap>& pixels) { Instance().Deliver(id, std::move(*pixels)); });
        _pending.emplace(id, Pending{std::move(name), std::move(make), std::move(raster)});
    }

    /// Paints here what is still on its way.
    void FinishAll()
    {
        while (!_pending.empty())
        {
            const auto& [id, pending] = *_pending.begin();
            Deliver(id, pending.make());
        }
    }

    static LaterRasters& Instance();

private:
    struct Pending
    {
        std::string name;
        Making make;
        Texture raster;
    };

    void Deliver(std::uint64_t id, Bitmap pixels)
    {
        const auto pending = _pending.extract(id);
        if (pending.empty())
            return;
        pending.mapped().raster.SetRaster(std::move(pixels));
        _painted.insert(pending.mapped().name);
    }

    std::set<std::string> _painted;
    std::map<std::uint64_t, Pending> _pending;
    std::uint64_t _lastId = 0;
};

/// A raster that waits for its emoji's picture.
struct Later
{
    Texture raster;
    Vec2 size;
    int margin;
};

/// Fits the picture to the raster on a worker.
void FitLater(std::shared_ptr<const Bitmap> picture, const std::string& emoji, Later later)
{
    LaterRasters::Instance().Paint(
        emoji, [picture, later] { return Artwork::FitEmoji(*picture, later.size, later.margin); }, later.raster);
}

/// The emoji font's pictures, each decoded once on a worker and then only scaled. Rasters of an emoji whose picture
/// is on its way wait for it.
class EmojiPictures
{
public:
    /// Null while it is not decoded.
    std::shared_ptr<const Bitmap> Find(const std::string& emoji)
    {
        const auto found = _byEmoji.find(emoji);
        if (found == _byEmoji.end())
            return nullptr;
        _recent.splice(_recent.begin(), _recent, found->second);
        return found->second->second;
    }

    /// Starts decoding it, unless that has been done or begun.
    void Decode(const std::string& emoji)
    {
        if (_byEmoji.contains(emoji) || !_waiting.try_emplace(emoji).second)
            return;
        RunOnWorker([emoji] {
            return std::make_shared<const Bitmap>(Artwork::DecodeEmoji(emoji));
        }).Then(nullptr, [emoji](const std::shared_ptr<const Bitmap>& picture) { Instance().Keep(emoji, picture); });
    }

    bool IsComing(const Texture& raster) const
    {
        return std::ranges::any_of(_waiting, [&](const auto& waiting) {
            return std::ranges::any_of(waiting.second, [&](const Later& later) { return later.raster == raster; });
        });
    }

    void Await(const std::string& emoji, Later later)
    {
        Decode(emoji);
        _waiting[emoji].push_back(std::move(later));
    }

    /// Decodes here what is still on its way; the rasters that waited for it are then fitted later.
    void FinishAll()
    {
        while (!_waiting.empty())
        {
            const std::string emoji = _waiting.begin()->first;
            Keep(emoji, std::make_shared<const Bitmap>(Artwork::DecodeEmoji(emoji)));
        }
    }

    static EmojiPictures& Instance();

private:
    void Keep(const std::string& emoji, std::shared_ptr<const Bitmap> picture)
    {
        const auto waiting = _waiting.extract(emoji);
        if (waiting.empty())
            return;
        for (const Later& later : waiting.mapped())
            FitLater(picture, emoji, later);
        _bytes += sizeof(Rgba) * picture->Pixels().size();
        _recent.emplace_front(emoji, std::move(picture));
        _byEmoji[emoji] = _recent.begin();
        while (_bytes > EmojiBudgetBytes && _recent.size() > 1)
        {
            _bytes -= sizeof(Rgba) * _recent.back().second->Pixels().size();
            _byEmoji.erase(_recent.back().first);
            _recent.pop_back();
        }
    }

    std::list<std::pair<std::string, std::shared_ptr<const Bitmap>>> _recent;
    std::unordered_map<std::string, decltype(_recent)::iterator> _byEmoji;
    size_t _bytes = 0;
    std::map<std::string, std::vector<Later>> _waiting;
};

Cache cache;
EmojiPictures emojiPictures;
LaterRasters laterRasters;
const StaticReset reset([] {
    cache = {};
    emojiPictures = {};
    laterRasters = {};
});

EmojiPictures& EmojiPictures::Instance()
{
    return emojiPictures;
}

LaterRasters& LaterRasters::Instance()
{
    return laterRasters;
}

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

/// A clear raster, to be painted later.
Texture Blank(const Sprite& sprite, Vec2 size)
{
    const int margin = MarginOf(sprite);
    return Texture::FromRaster(Bitmap(static_cast<int>(size.x) + 2 * margin, static_cast<int>(size.y) + 2 * margin));
}

/// Art and icons may share a name.
std::string FirstArtKey(const Sprite& sprite)
{
    return fmt::format("{} {}", static_cast<int>(sprite.GetKind()), sprite.Name());
}

Bitmap PaintOn(const Artwork::Painter& painter, Vec2 size, int margin)
{
    const Surface surface(static_cast<int>(size.x) + 2 * margin, static_cast<int>(size.y) + 2 * margin);
    cairo_translate(surface.Painter(), margin, margin);
    painter(surface.Painter(), size);
    return surface.Pixels();
}

Texture PaintOnWorker(const Sprite& sprite, Vec2 size, Artwork::Painter painter)
{
    Texture raster = Blank(sprite, size);
    laterRasters.Paint(
        FirstArtKey(sprite), [painter, size, margin = MarginOf(sprite)] { return PaintOn(painter, size, margin); },
        raster);
    return raster;
}

Texture PaintEmoji(const Sprite& sprite, Vec2 size, Arrival arrival)
{
    const Later later{Blank(sprite, size), size, MarginOf(sprite)};
    if (const std::shared_ptr<const Bitmap> picture = emojiPictures.Find(sprite.Name()))
    {
        if (arrival == Arrival::AtOnce)
            return Texture::FromRaster(Artwork::FitEmoji(*picture, size, later.margin));
        FitLater(picture, sprite.Name(), later);
    }
    else
        emojiPictures.Await(sprite.Name(), later);
    return later.raster;
}

Texture Paint(const Sprite& sprite, Vec2 size, Arrival arrival)
{
    const float margin = MarginOf(sprite);
    const int width = static_cast<int>(size.x + 2 * margin);
    const int height = static_cast<int>(size.y + 2 * margin);
    const auto paintWith = [&](auto paint) {
        const Surface surface(width, height);
        cairo_translate(surface.Painter(), margin, margin);
        paint(surface.Painter(), sprite.Name(), size);
        return Texture::FromRaster(surface.Pixels());
    };

    switch (sprite.GetKind())
    {
    case Sprite::Kind::Art:
        if (arrival == Arrival::MayWait || !laterRasters.IsPainted(FirstArtKey(sprite)))
        {
            if (Artwork::Painter painter = Artwork::ArtPainter(sprite.Name()))
                return PaintOnWorker(sprite, size, std::move(painter));
        }
        return paintWith(Artwork::PaintArt);
    case Sprite::Kind::Icon:
        if (arrival == Arrival::MayWait || !laterRasters.IsPainted(FirstArtKey(sprite)))
            return PaintOnWorker(sprite, size, Artwork::IconPainter(sprite.Name()));
        return paintWith(Artwork::PaintIcon);
    case Sprite::Kind::Emoji:
        return PaintEmoji(sprite, size, arrival);
    default:
        return Texture::FromRaster(PaintShape(sprite, {margin, margin, size.x, size.y}, width, height));
    }
}

} // namespace

Texture Get(const Sprite& sprite, Vec2 pixels, Arrival arrival)
{
    if (sprite.GetKind() == Sprite::Kind::Texture)
        return sprite.GetTexture();
    pixels = pixels * (MaxSide / std::max({pixels.x, pixels.y, MaxSide}));
    const Vec2 size{std::max(1.0f, std::round(pixels.x)), std::max(1.0f, std::round(pixels.y))};
    const std::string key = fmt::format("{} {} {} {} {} {} {}", static_cast<int>(sprite.GetKind()), size.x, size.y,
                                        MarginOf(sprite), sprite.Radius(), sprite.EdgeWidth(), sprite.Name());
    return cache.Get(key, [&] { return Paint(sprite, size, arrival); });
}

void Prepare(const Sprite& sprite)
{
    if (sprite.GetKind() == Sprite::Kind::Emoji)
        emojiPictures.Decode(sprite.Name());
}

bool IsComing(const Texture& raster)
{
    return laterRasters.IsComing(raster) || emojiPictures.IsComing(raster);
}

void FinishLater()
{
    emojiPictures.FinishAll();
    laterRasters.FinishAll();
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
        return Texture::FromRaster(PaintCoverage(ShadowSide, ShadowSide, [blur](Vec2 point) {
            return BlurredEdge((point - Vec2{ShadowSide, ShadowSide}).Length() - (ShadowSide - blur), blur);
        }));
    });
}

} // namespace pelmora::SpriteRasters
