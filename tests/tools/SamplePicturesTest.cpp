#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Codecs.h"
#include "pictures/PictureFiles.h"
#include "pictures/Puzzle.h"
#include "play/level/Level.h"

#include <gmock/gmock.h>

namespace pelmora::sample
{
namespace
{

/// How many pixels of a zone clearly differ. The whole zone is then made the same in both pictures.
int UndoChange(Puzzle& puzzle, const Difference& zone)
{
    int changed = 0;
    const Area box = Area::Around(zone.centre, zone.radius);
    for (int y = int(box.top); y < box.bottom; ++y)
        for (int x = int(box.left); x < box.right; ++x)
            if ((Point{x + 0.5, y + 0.5} - zone.centre).Length() <= zone.radius)
            {
                changed += Contrast(puzzle.first.At(x, y), puzzle.second.At(x, y)) > 50;
                puzzle.second.At(x, y) = puzzle.first.At(x, y);
            }
    return changed;
}

class EveryPlace : public testing::TestWithParam<int>
{};

TEST_P(EveryPlace, DiffersVisiblyInEachZoneAndNowhereElse)
{
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard})
    {
        const Recipe recipe = {fmt::format("test{}_{}", GetParam(), int(difficulty)), Place(GetParam()), difficulty};
        SCOPED_TRACE(recipe.seed);
        Puzzle puzzle = DrawPuzzle(recipe);

        ASSERT_EQ(puzzle.differences.size(), difficulty == Difficulty::Hard ? 10u : 5u);
        std::set<Change> kinds;
        for (const Difference& zone : puzzle.differences)
        {
            kinds.insert(zone.change);
            ASSERT_GE(zone.radius, 60);
            ASSERT_LE(std::abs(zone.centre.x - PictureWidth / 2) + zone.radius, 562.5);
            ASSERT_LE(std::abs(zone.centre.y - PictureHeight / 2) + zone.radius, PictureHeight / 2);
            for (const Difference& other : puzzle.differences)
                EXPECT_TRUE(&other == &zone || (other.centre - zone.centre).Length() >= other.radius + zone.radius);
            EXPECT_GE(UndoChange(puzzle, zone), 600);
        }
        EXPECT_TRUE(puzzle.first.pixels == puzzle.second.pixels);
        EXPECT_GE(kinds.size(), 3u);
        EXPECT_TRUE(std::ranges::all_of(puzzle.first.pixels, [](uint32_t pixel) { return pixel >> 24 == 255; }));
    }
}

INSTANTIATE_TEST_SUITE_P(SamplePictures, EveryPlace, testing::Range(0, PlaceCount));

TEST(SamplePictures, TheGameFindsTheZonesWhereTheyWereDrawn)
{
    const Recipe recipe = {"p7", Place::Harbour, Difficulty::Hard};
    const auto level = nrbf::Read<std::shared_ptr<Level>>(PictureFiles::Level(recipe));
    const std::vector<Difference> drawn = DrawPuzzle(recipe).differences;

    EXPECT_EQ(level->Key(), "p7");
    ASSERT_EQ(level->Zones().size(), drawn.size());
    for (size_t i = 0; i < drawn.size(); ++i)
    {
        const Zone& zone = *level->Zones()[i];
        EXPECT_NEAR(712.5 + zone.LocalPosition().x * 100, drawn[i].centre.x, 0.01);
        EXPECT_NEAR(475.5 - zone.LocalPosition().y * 100, drawn[i].centre.y, 0.01);
        EXPECT_NEAR(zone.Radius() * 100, drawn[i].radius, 0.01);
    }
}

TEST(SamplePictures, APreviewShowsTheFirstPictureUpright)
{
    const Recipe recipe = {"p1", Place::Farm, Difficulty::Tutorial};
    const Raster picture = DrawPuzzle(recipe).first;
    for (const auto& [file, width, height] :
         {std::tuple{PictureFiles::BigPreview(recipe), 512, 340}, {PictureFiles::SmallPreview(recipe), 256, 168}})
    {
        const Bytes blocks = nrbf::Read<Bytes>(file);
        ASSERT_EQ(blocks.size(), Codecs::Etc2Size(width, height));
        const Bitmap preview = Codecs::DecodeEtc2(blocks, width, height).value();
        double error = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const Rgba shown = preview.At(x, y);
                const uint32_t full =
                    picture.At(int((x + 0.5) * picture.width / width), int((y + 0.5) * picture.height / height));
                error += Contrast(shown.r << 16 | shown.g << 8 | shown.b, full);
            }
        EXPECT_LT(error / (width * height), 25);
    }
}

} // namespace
} // namespace pelmora::sample
