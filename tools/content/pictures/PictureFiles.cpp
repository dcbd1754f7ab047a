/*
 * Turns recipes and glyphs into the bytes of downloadable files: JPEG, PNG, or ETC1 blocks and
 * level records wrapped by nrbf::Write. Drawing happens on rasters whose colours are premultiplied
 * by alpha, which ToBitmap undoes before a JPEG or PNG is encoded, while the previews take their
 * pixels straight from the raster. The functions here keep no state of their own between calls.
 */
#include "pictures/PictureFiles.h"

#include "drawing/Emoji.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Codecs.h"
#include "pictures/Puzzle.h"

#include <android/ETC1/etc1.h>

namespace pelmora::sample::PictureFiles
{
namespace
{

constexpr int JpegQuality = 88;
constexpr double PixelsPerUnit = 100;
constexpr int MedalSize = 384;
// The origin lies at the medal's centre and 256 units span it, so the radii used below hold if
// MedalSize changes. At 384 a unit is 1.5 pixels.
constexpr Viewport MedalView = {{-128, -128}, MedalSize / 256.0};

struct ZoneRecord
{
    static constexpr std::string_view ClassName = "Zone";
    std::array<float, 2> position{};
    float radius = 0;

    void Describe(nrbf::Members& member)
    {
        member("_position", position);
        member("_radius", radius);
    }
};

struct LevelRecord
{
    static constexpr std::string_view ClassName = "Level";
    Bytes first, second;
    std::vector<ZoneRecord> zones;
    std::string key;
    std::string modified = "1";

    void Describe(nrbf::Members& member)
    {
        // These strings go into the file as field names, and must stay as they are when a C++
        // member is renamed.
        member("_imageBytes1", first);
        member("_imageBytes2", second);
        member("_zones", zones);
        member("<Key>k__BackingField", key);
        member("<Modified>k__BackingField", modified);
    }
};

Bitmap ToBitmap(const Raster& raster)
{
    Bitmap bitmap(raster.width, raster.height);
    std::ranges::transform(raster.pixels, bitmap.Pixels().begin(), [](uint32_t pixel) {
        const uint32_t alpha = pixel >> 24;
        // Undoes the premultiplied alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. Alpha 0 is
        // left alone, as it would divide by zero.
        const auto straight = [&](int shift) {
            const uint32_t channel = pixel >> shift & 255;
            return uint8_t(alpha == 255 || alpha == 0 ? channel : channel * 255 / alpha);
        };
        return Rgba{straight(16), straight(8), straight(0), uint8_t(alpha)};
    });
    return bitmap;
}

/// ETC1 blocks, which are valid ETC2 too, with the bottom row first.
Bytes Preview(const Recipe& recipe, int width, int height)
{
    constexpr int PixelSize = 3;
    const Raster picture = DrawPicture(recipe, width, height);
    Bytes rows;
    rows.reserve(picture.pixels.size() * PixelSize);
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            for (int shift : {16, 8, 0})
                rows.push_back(uint8_t(picture.At(x, y) >> shift));

    // Each four by four pixels take 8 bytes, so 512 by 340 gives 87040. Only the blocks are
    // written, with no dimensions, so the reader has to know them.
    Bytes blocks(etc1_get_encoded_data_size(width, height));
    etc1_encode_image(rows.data(), width, height, PixelSize, width * PixelSize, blocks.data());
    return nrbf::Write(blocks);
}

void StampCentred(Brush& brush, const Raster& sprite, double size)
{
    // Half the enlargement, because the box runs equally far either side of the origin: a sprite
    // of 100 by 50 at size 120 gets 0.6, and spans 60 to each side and 30 up and down.
    const double scale = size / std::max(sprite.width, sprite.height) / 2;
    brush.Stamp(sprite, {-sprite.width * scale, -sprite.height * scale, sprite.width * scale, sprite.height * scale});
}

void MedalRim(Brush& brush, Ink ink)
{
    std::vector<std::pair<Point, double>> rim = {{{}, 108}};
    for (double angle = 0; angle < 360; angle += 22.5)
        rim.emplace_back(Polar(angle, 102), 24);
    brush.Puffs(rim, Shaded(ink));
}

Raster Silhouette(Raster sprite, Ink ink)
{
    for (uint32_t& pixel : sprite.pixels)
    {
        const uint32_t alpha = pixel >> 24;
        // Scaled by alpha to stay premultiplied, so that soft edges stay soft: a red of 0.5 at
        // alpha 200 gives 100.
        pixel = alpha << 24 | uint32_t(ink.red * alpha) << 16 | uint32_t(ink.green * alpha) << 8 |
                uint32_t(ink.blue * alpha);
    }
    return sprite;
}

} // namespace

Bytes Level(const Recipe& recipe)
{
    return LevelOf(recipe.seed, DrawPuzzle(recipe));
}

Bytes LevelOf(const std::string& key, const Puzzle& puzzle)
{
    LevelRecord level = {.first = Codecs::EncodeJpeg(ToBitmap(puzzle.first), JpegQuality),
                         .second = Codecs::EncodeJpeg(ToBitmap(puzzle.second), JpegQuality),
                         .key = key};
    for (const Difference& difference : puzzle.differences)
    {
        // From pixels with y downwards to units with y upwards, measured from the picture's
        // centre: 150 to the right and 50 below with radius 75 becomes (1.5, -0.5) and 0.75.
        const Point offset = (difference.centre - WholePicture.Centre()) * (1 / PixelsPerUnit);
        level.zones.push_back({{float(offset.x), float(-offset.y)}, float(difference.radius / PixelsPerUnit)});
    }
    return nrbf::Write(level);
}

Bytes BigPreview(const Recipe& recipe)
{
    return Preview(recipe, 512, 340);
}

Bytes SmallPreview(const Recipe& recipe)
{
    return Preview(recipe, 256, 168);
}

Bytes Sheet(const Recipe& recipe)
{
    const Puzzle puzzle = DrawPuzzle(recipe);
    Raster sheet(puzzle.first.width, puzzle.first.height * 2);
    std::ranges::copy(puzzle.first.pixels, sheet.pixels.begin());
    std::ranges::copy(puzzle.second.pixels, sheet.pixels.begin() + ptrdiff_t(puzzle.first.pixels.size()));
    // Shifts picture coordinates down by one height, so that the rings land on the second picture
    // in the lower half.
    Brush brush(sheet, {{0, -PictureHeight}});
    for (const Difference& difference : puzzle.differences)
        brush.Ring(difference.centre, difference.radius, difference.radius, 4, 0xFF2040);
    return Codecs::EncodePng(ToBitmap(sheet));
}

Bytes Cover(const Recipe& recipe)
{
    return Codecs::EncodeJpeg(ToBitmap(DrawPicture(recipe, 1028, 408)), JpegQuality);
}

Bytes CategoryIcon(std::string_view glyph, int colour)
{
    Raster icon(196, 196);
    Brush brush(icon, {{-98, -98}});
    brush.Disc({}, 97, {Ink(colour).Mix(White, 0.7), Ink(colour).Mix(White, 0.35)});
    StampCentred(brush, Emoji(std::string(glyph)), 122);
    return Codecs::EncodePng(ToBitmap(icon));
}

Bytes HiddenItemMedal(std::string_view glyph)
{
    const Ink ink = 0xA9A8C4;
    Raster medal(MedalSize, MedalSize);
    Brush brush(medal, MedalView);
    MedalRim(brush, ink);
    brush.Disc({}, 106, {ink.Mix(White, 0.88), ink.Mix(White, 0.62)});
    StampCentred(brush, Silhouette(Emoji(std::string(glyph)), ink.Darker(0.15)), 124);
    return Codecs::EncodePng(ToBitmap(medal));
}

Bytes FoundItemMedal(std::string_view glyph, int colour, const Recipe& hidingPlace)
{
    Raster medal(MedalSize, MedalSize);
    Brush brush(medal, MedalView);
    MedalRim(brush, colour);
    {
        // The clip lasts as long as `face` does. Without this block it would also cut the badge,
        // which reaches 66 + 58 = 124 below the centre, beyond the oval's 106.
        const auto face = brush.InsideOval({}, 106, 106);
        StampCentred(brush, DrawPicture(hidingPlace, MedalSize, MedalSize), 216);
    }
    const auto badge = brush.At({0, 66});
    brush.Disc({}, 58, Shaded(colour));
    brush.Disc({}, 52, White);
    StampCentred(brush, Emoji(std::string(glyph)), 74);
    return Codecs::EncodePng(ToBitmap(medal));
}

} // namespace pelmora::sample::PictureFiles
