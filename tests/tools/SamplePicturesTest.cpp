/*
 * Draws puzzles straight from recipes and measures them pixel by pixel: where the two pictures
 * differ, how clearly, and whether the level and preview files agree with the drawing. UndoChange
 * wipes out one zone's change in place, so once it has run over each zone of a puzzle the two
 * pictures must be equal. The last tests measure changes, first on small painted rasters and then
 * on a large sample of the catalogue judged as a whole.
 */
#include "catalogue/Survey.h"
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
    // A pixel belongs to the zone by its centre, hence the added 0.5: pixel 10 is judged at 10.5.
    // The box only narrows the search; the distance test gives the round shape.
    int changed = 0;
    const Area box = Area::Around(zone.centre, zone.radius);
    for (int y = int(box.top); y < box.bottom; ++y)
        for (int x = int(box.left); x < box.right; ++x)
            if ((Point{x + 0.5, y + 0.5} - zone.centre).Length() <= zone.radius)
            {
                // The comparison adds 1 or 0 and has to come before the copy below, which leaves
                // nothing to compare.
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
        // Each difficulty takes another of the place's layouts, and the last a mirrored one.
        const Recipe recipe = {fmt::format("test{}_{}", GetParam(), int(difficulty)), Place(GetParam()), difficulty,
                               int(difficulty)};
        SCOPED_TRACE(recipe.seed);
        Puzzle puzzle = DrawPuzzle(recipe);

        ASSERT_EQ(puzzle.differences.size(), difficulty == Difficulty::Hard ? 10u : 5u);
        std::set<Change> kinds;
        for (const Difference& zone : puzzle.differences)
        {
            kinds.insert(zone.change);
            ASSERT_GE(zone.radius, 60);
            // The distance of the centre and the radius together stay within 562.5 of the middle
            // column, so a zone of radius 60 may have its centre at most 502.5 away. Vertically
            // the limit is the picture's own edge.
            ASSERT_LE(std::abs(zone.centre.x - PictureWidth / 2) + zone.radius, 562.5);
            ASSERT_LE(std::abs(zone.centre.y - PictureHeight / 2) + zone.radius, PictureHeight / 2);
            for (const Difference& other : puzzle.differences)
                EXPECT_TRUE(&other == &zone || (other.centre - zone.centre).Length() >= other.radius + zone.radius);
            EXPECT_GE(UndoChange(puzzle, zone), 600);
        }
        // Each zone's change has been undone by now, so a pixel that still differs lies outside
        // all zones.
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
        // Zone positions are in units of 100 pixels from the middle, with y pointing up, whereas
        // drawn positions count pixels from the top left. A local position of (1, 2) lands at
        // 812.5, 275.5.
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
                // Takes the full picture's pixel under the centre of the preview's pixel. At width
                // 512, x = 0 looks at 0.5 / 512 of the full width.
                const uint32_t full =
                    picture.At(int((x + 0.5) * picture.width / width), int((y + 0.5) * picture.height / height));
                error += Contrast(shown.r << 16 | shown.g << 8 | shown.b, full);
            }
        // The mean leaves room for what shrinking and compression lose, while a preview stored
        // upside down would be compared with the wrong rows.
        EXPECT_LT(error / (width * height), 25);
    }
}

/// A raster of one colour with a shape painted on it by `inside`.
Raster Painted(uint32_t ground, uint32_t ink, const std::function<bool(int, int)>& inside)
{
    Raster raster(120, 120);
    for (int y = 0; y < raster.height; ++y)
        for (int x = 0; x < raster.width; ++x)
            raster.At(x, y) = inside(x, y) ? ink : ground;
    return raster;
}

TEST(SamplePictures, OnlyChangesThatSurviveABlurAtPhoneSizeArePlain)
{
    constexpr uint32_t Sky = 0xFF87CEEB, Red = 0xFFE0302A, Pale = 0xFF9FD6EF;
    const auto disc = [](double cx) { return [cx](int x, int y) { return std::hypot(x - cx, y - 60) < 24; }; };
    const auto nothing = [](int, int) { return false; };
    const Raster ground = Painted(Sky, Red, nothing);
    // The mirrored disc moves by one pixel only: 119 - x turns a centre at 60 into one at 59. The
    // line is a single pixel wide and the speck has a radius of 7, against 24 for the discs.
    const struct
    {
        std::string_view what;
        Raster before, after;
        bool plain;
    } cases[] = {
        {"a thing gone", Painted(Sky, Red, disc(60)), ground, true},
        {"a thing moved aside", Painted(Sky, Red, disc(40)), Painted(Sky, Red, disc(80)), true},
        {"a round thing mirrored", Painted(Sky, Red, disc(60)),
         Painted(Sky, Red, [&](int x, int y) { return disc(60)(119 - x, y); }), false},
        {"a faint cloud gone", Painted(Sky, Pale, disc(60)), ground, false},
        {"a thin line gone", Painted(Sky, Red, [](int x, int y) { return x == 60 && y > 20 && y < 100; }), ground,
         false},
        {"a speck gone", Painted(Sky, Red, [](int x, int y) { return std::hypot(x - 60, y - 60) < 7; }), ground, false},
    };
    for (const auto& [what, before, after, plain] : cases)
        EXPECT_EQ(MeasureChange(before, {0, 0}, after).IsPlain(), plain) << what;
}

TEST(SamplePictures, AMonthOfDailiesAFewRoundsOfTheLibraryAndACollectionArePlainVariedAndRepeatNoChangeNeedlessly)
{
    const Catalogue catalogue({2026, 12, 29}, Catalogue::DefaultLibrarySize);
    std::vector<Entry> sample(catalogue.pages[0].pictures.begin(), catalogue.pages[0].pictures.begin() + 75);
    const std::vector<Entry>& thisYear = catalogue.pages.back().pictures;
    // With five dailies a day, the last 150 pictures of this page cover 30 days.
    sample.insert(sample.end(), thisYear.end() - 150, thisYear.end());
    // It comes back to each of its places.
    const Collection& collection = catalogue.collections.front();
    sample.insert(sample.end(), collection.pictures.begin(), collection.pictures.end());
    sample.push_back(collection.reward);

    const std::vector<Drawn> drawn = DrawAll(sample, 4);
    const Findings findings = Judge(drawn);
    // Only the front of leastVisible, and of lookAlikes below, is looked at, so both checks depend
    // on Judge putting the worst case first.
    EXPECT_TRUE(findings.leastVisible.front().Change().seen.IsPlain()) << Describe(findings);
    // More than three quarters of the zones, in whole numbers: of 100 zones at least 76.
    EXPECT_GT(findings.fromOwnTurn * 4, findings.zones * 3) << Describe(findings);
    EXPECT_THAT(findings.needlessReturns, testing::IsEmpty()) << Describe(findings);
    // Every month of dailies since the first keeps its two most alike pictures of a place above this.
    ASSERT_FALSE(findings.lookAlikes.empty());
    EXPECT_GT(findings.lookAlikes.front().difference, 33) << Describe(findings);
    ASSERT_EQ(findings.layouts.size(), size_t(PlaceCount));
    for (const auto& [place, layouts] : findings.layouts)
        EXPECT_EQ(layouts.size(), size_t(Stage::Layouts)) << int(place);
}

} // namespace
} // namespace pelmora::sample
