#include "app/MainManager.h"
#include "engine/scene/Stage.h"
#include "progress/ProgressManager.h"
#include "support/GameTest.h"
#include "ui/cells/ImageView.h"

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

TEST_F(CellsTest, APreviewThatCannotBeHadEndsTheSpinnerAndShowsTheEmptyFrame)
{
    LaunchToMenu();
    StopServer();
    ImageView& cell = AddCell();
    Bind(cell, "p35");
    const auto spinning = [&cell] { return cell.GetNode().Find("Spinner")->IsActive(); };
    EXPECT_TRUE(spinning());

    Game().Wait(5);
    EXPECT_FALSE(Shown(cell));
    EXPECT_FALSE(spinning());
    EXPECT_TRUE(HasMark(cell, "Missing"));

    // Asked again, it waits again.
    cell.Deactivate();
    Bind(cell, "p35");
    EXPECT_TRUE(spinning());
    EXPECT_FALSE(HasMark(cell, "Missing"));
}

} // namespace
} // namespace pelmora::test
