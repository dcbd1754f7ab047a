/*
 * Binds picture cells to pictures in a running game and looks at what they show: preview, spinner
 * and marks. The tests launch to the menu, hang cells on the active scene's root, bind them by key
 * and wait in game time, since a preview may take several frames to arrive. Several tests bind the
 * same cell again and again, so that anything left over from the picture before would show.
 */
#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Stage.h"
#include "progress/ProgressManager.h"
#include "progress/pictures/BooksProgressData.h"
#include "progress/pictures/LevelProgressData.h"
#include "support/GameTest.h"
#include "ui/cells/ImageView.h"
#include "ui/dormant/lists/BookImageView.h"

namespace pelmora::test
{
namespace
{

struct CellsTest : GameTest
{
    static ProgressManager& Progress() { return *MainManager::ProgressManager(); }
    static ImageView& AddCell() { return Stage::Current().ActiveScene().Root().AddChild<ImageView>("Cell"); }
    // The texture is a handle that tests as false while no preview is shown.
    static Texture Shown(ImageView& cell) { return cell.GetNode().GetInChildren<RawImage>()->GetTexture(); }
    static bool HasMark(ImageView& cell, std::string_view name) { return cell.GetNode().Find(name)->IsActive(); }

    // Binds without deactivating the cell first, so a request for an earlier picture may still be
    // under way.
    static void Bind(ImageView& cell, const std::string& key)
    {
        cell.Init(Progress().GetLevelInfo(key));
        cell.Activate();
    }
};

TEST_F(CellsTest, ARecycledCellShowsOnlyItsOwnPreviewAndLeavesOthersTheirs)
{
    LaunchToMenu();
    ImageView& other = AddCell();
    ImageView& cell = AddCell();
    // Both cells are bound to p30 at some point in each round, so dropping it from one must not
    // take it from the other.
    Bind(other, "p30");

    // The first request is overtaken at each stage of its way in turn.
    for (int frames = 0; frames < 8; ++frames)
    {
        Bind(cell, "p30");
        Game().Wait(frames / 60.0);
        Bind(cell, "p31");
        Game().Wait(0.5);
        EXPECT_EQ(Shown(cell).Name(), "p31");
        EXPECT_EQ(Shown(other).Name(), "p30");
    }

    // Only this cell shows p31, so letting go of it must free the texture, and the handle kept
    // here turns false.
    const Texture last = Shown(cell);
    cell.Deactivate();
    EXPECT_FALSE(last);
}

TEST_F(CellsTest, ADelayedCellLoadsAfterItsTicksUnlessItIsLetGoFirst)
{
    LaunchToMenu();
    ImageView& cell = AddCell();
    cell.Init(Progress().GetLevelInfo("p30"));
    cell.Activate(6);
    Game().Wait(0.2);
    EXPECT_FALSE(Shown(cell));
    Game().Wait(0.6);
    EXPECT_EQ(Shown(cell).Name(), "p30");

    cell.Deactivate();
    cell.Init(Progress().GetLevelInfo("p31"));
    cell.Activate(6);
    // Let go while the ticks still run. A second is longer than the 0.8 in which the first preview
    // had come, so a load that was not called off would show.
    cell.Deactivate();
    Game().Wait(1);
    EXPECT_FALSE(Shown(cell));
}

TEST_F(CellsTest, TheGridOfACollectionDrivesAPictureCellInEachOfItsCells)
{
    LaunchToMenu();
    const std::vector<BookImageInfoPtr> pictures =
        BooksProgressData::PicturesOf(*Progress().GetBookFromName("book_seaside"));
    ASSERT_GE(pictures.size(), 2u);
    auto& grid = Stage::Current().ActiveScene().Root().AddChild<BookImagesDynamicLibrary>("Grid");
    grid.Initialize(pictures, {});
    Game().Wait(0.5);

    std::set<std::string> shown;
    for (const BookImageView* cell : grid.GetNode().GetAllInChildren<BookImageView>())
    {
        // Cells that hold no picture are passed over. The grid need not show the whole collection
        // at once, so the last check asks for the first two pictures only.
        if (!cell->Info)
            continue;
        shown.insert(cell->Info->Key());
        const ImageView* inner = cell->GetNode().GetInChildren<ImageView>();
        ASSERT_TRUE(inner && inner->Info);
        EXPECT_EQ(inner->Info->Key(), cell->Info->Key());
        EXPECT_TRUE(inner->GetNode().GetInChildren<RawImage>()->GetTexture()) << cell->Info->Key();
    }
    EXPECT_TRUE(shown.contains(pictures[0]->Key()) && shown.contains(pictures[1]->Key()));
}

TEST_F(CellsTest, MarksFollowThePictureAndGoWhenTheyNoLongerApply)
{
    LaunchToMenu();
    ImageView& cell = AddCell();
    const std::pair<const char*, const char*> lockedMarks[]{{"p7", "Locked"}, {"p12", "Price"}};
    for (const auto& [key, mark] : lockedMarks)
    {
        Bind(cell, key);
        Game().Wait(0.5);
        EXPECT_TRUE(HasMark(cell, mark)) << key;

        Progress().UnlockLevel(key, "test");
        Progress().CompleteLevel(key, false);
        // The cell is not bound again after this. Raising OnModified has to be enough to make it
        // bring its marks up to date.
        Progress().OnModified.Raise();
        Game().Wait(0.5);
        EXPECT_FALSE(HasMark(cell, mark)) << key;
        EXPECT_TRUE(HasMark(cell, "Completed")) << key;
    }
}

TEST_F(CellsTest, APreviewReadAtOnceComesOverTheEmptyFrameWithoutASpinner)
{
    LaunchToMenu();
    ImageView& cell = AddCell();
    Bind(cell, "p1");
    // Looks before each frame, for at most 20 frames or a third of a second, and ends as soon as
    // the preview is there.
    for (int frame = 0; frame < 20 && !Shown(cell); ++frame)
    {
        EXPECT_FALSE(cell.GetNode().Find("Spinner")->IsActive()) << "in frame " << frame;
        Game().Wait(1.0 / 60);
    }
    EXPECT_TRUE(Shown(cell));
}

TEST_F(CellsTest, APreviewThatCannotBeHadEndsTheSpinnerAndShowsTheEmptyFrame)
{
    LaunchToMenu();
    // Stopped only after the launch, so that the menu comes up as usual and the preview of p35 is
    // what fails.
    StopServer();
    ImageView& cell = AddCell();
    Bind(cell, "p35");
    const auto spinning = [&cell] { return cell.GetNode().Find("Spinner")->IsActive(); };
    EXPECT_FALSE(HasMark(cell, "Missing"));

    Game().Wait(5);
    EXPECT_FALSE(Shown(cell));
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(HasMark(cell, "Missing"));

    // Asked again, it waits again.
    cell.Deactivate();
    Bind(cell, "p35");
    EXPECT_FALSE(HasMark(cell, "Missing"));
}

TEST_F(CellsTest, ACellShowsTheEnergyPriceTheTimerTheProgressAndTheBonusTintOfItsPicture)
{
    remoteConfig = R"({"energy_enabled": 1, "energy_level_price": 7})";
    LaunchToMenu();
    ImageView& cell = AddCell();
    // Lists the active marks in the order of the names below. ElementsAre wants the exact list, so
    // a mark left over from the picture before fails too.
    const auto shownMarks = [&](const std::string& key) {
        Bind(cell, key);
        Game().Wait(0.5);
        std::vector<std::string> shown;
        for (const char* mark : {"Energy", "Timed", "TimedStarted", "Progress", "Bonus", "FromCollection"})
        {
            if (HasMark(cell, mark))
                shown.emplace_back(mark);
        }
        return shown;
    };
    const auto textOf = [&](std::string_view mark) {
        return cell.GetNode().Find(mark)->GetInChildren<Label>()->Text();
    };
    const auto bonusTint = [&] { return cell.GetNode().Find("Bonus")->Get<Image>()->GetColor(); };
    using testing::ElementsAre;

    EXPECT_THAT(shownMarks("p2"), ElementsAre("Energy"));
    EXPECT_EQ(textOf("Energy"), "7");
    EXPECT_THAT(shownMarks("p13"), ElementsAre("Bonus"));
    EXPECT_EQ(bonusTint(), GameConstants::Colors::Violet);
    EXPECT_THAT(shownMarks("winter2026_reward"), ElementsAre("Bonus"));
    EXPECT_EQ(bonusTint(), GameConstants::Colors::Orange);
    EXPECT_THAT(shownMarks("seaside_reward"), ElementsAre("Bonus", "FromCollection"));
    EXPECT_EQ(bonusTint(), GameConstants::Colors::Violet);

    EXPECT_THAT(shownMarks("p9"), ElementsAre("Energy", "Timed"));
    LevelProgressData& record = *Progress().GetImageProgressData(Progress().GetLevelInfo("p9"));
    // Changes the live record, not a copy. The next binding then shows a started timer and 1 of 5
    // found, and the energy price is gone.
    record.Progress.at(0) = true;
    record.Started = true;
    EXPECT_THAT(shownMarks("p9"), ElementsAre("TimedStarted", "Progress"));
    EXPECT_EQ(textOf("Progress"), "1 / 5");
}

} // namespace
} // namespace pelmora::test
