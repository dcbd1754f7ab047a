#include "app/MainManager.h"
#include "engine/scene/Stage.h"
#include "progress/ProgressManager.h"
#include "progress/pictures/BooksProgressData.h"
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
    static Texture Shown(ImageView& cell) { return cell.GetNode().GetInChildren<RawImage>()->GetTexture(); }
    static bool HasMark(ImageView& cell, std::string_view name) { return cell.GetNode().Find(name)->IsActive(); }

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
        Progress().OnModified.Raise();
        Game().Wait(0.5);
        EXPECT_FALSE(HasMark(cell, mark)) << key;
        EXPECT_TRUE(HasMark(cell, "Completed")) << key;
    }
}

} // namespace
} // namespace pelmora::test
