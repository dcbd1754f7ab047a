/*
 * Checks the input lock, the areas that keep clear of insets and banners, and the layout helpers
 * that depend on aspect or order. Nodes may be built before StartUi, which brings the screen
 * measures they wait for; after a Resize, frames are stepped before the results are read.
 */
#include "UiTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/input/Input.h"
#include "services/ads/AdsManager.h"
#include "services/device/DisplayMetrics.h"
#include "ui/adapters/AspectDependentGeometry.h"
#include "ui/adapters/CustomLayoutGroups.h"
#include "ui/screen/BannerArea.h"
#include "ui/screen/SafeArea.h"
#include "ui/views/ViewAnimatorPos.h"

namespace pelmora::test
{

namespace
{

using ScreenTest = UiTest;

TEST_F(ScreenTest, TheInputLockIsCountedAndNeverGoesBelowZero)
{
    StartUi();
    // Were this to count to -1, the two locks and one release below would end at 0 and leave input
    // on.
    screen->EnableInteractions();
    screen->DisableInteractions();
    screen->DisableInteractions();
    screen->EnableInteractions();
    EXPECT_FALSE(Input::Current().IsEnabled());
    screen->DisableInteractions();
    // With true, one call clears both remaining locks.
    screen->EnableInteractions(true);
    EXPECT_TRUE(Input::Current().IsEnabled());
}

TEST_F(ScreenTest, AreasWaitForTheMeasuresAndFollowResizesWithoutAddingUp)
{
    Device().safeInsets = {.top = 40, .bottom = 20};
    DisplayMetrics::Density = 1;
    Node& header = Root().AddChild("Header").DockTop(100);
    Node& footer = Root().AddChild("Footer").DockBottom(100);
    Node& body = Root().AddChild<SafeAreaResizer>("Body", true).GetNode();
    header.Add<SafeAreaHeight>();
    footer.Add<BannerAreaOffset>();
    EXPECT_EQ(header.Height(), 100);
    EXPECT_EQ(footer.Position().y, 0);

    StartUi();
    EXPECT_FLOAT_EQ(header.Height(), 140);
    // The bottom margin is 40 too, though the device's own inset there is 20.
    EXPECT_EQ(body.Margins(), (Insets{.top = 40, .bottom = 40}));

    footer.SetActive(false);
    // In a window half the size, the inset of 40 takes 80 units, so the header is 100 + 80. Adding
    // to the earlier 140 would give 220.
    Resize(ReferenceSize / 2);
    Step(2);
    footer.SetActive(true);
    AdsManager::BannerEnableChange.Raise(true);
    EXPECT_NEAR(header.Height(), 180, 0.1);
    EXPECT_NEAR(footer.Position().y, AdsManager::BannerHeight(Root().Height()), 0.1);
}

TEST_F(ScreenTest, AspectTablesInterpolateAndFollowTheWindow)
{
    const AspectTable<float> table{{1.8f, 20}, {2.2f, 30}, {1.3f, 10}};
    // 1.55 is halfway from 1.3 to 1.8 and gives 15; 1.0 and 3.0 lie outside the table and take its
    // end values. The rows are out of order on purpose.
    for (const auto& [aspect, value] : {std::pair{1.0f, 10}, {1.55f, 15}, {1.8f, 20}, {2.0f, 25}, {3.0f, 30}})
        EXPECT_NEAR(LookUp(table, aspect), value, 0.001);

    StartUi();
    const Node& node = Root().AddChild<AspectDependentScale>("Scaled", table).GetNode();
    Resize({600, 600});
    Step(2);
    EXPECT_EQ(node.Scale().x, 10);
}

TEST_F(ScreenTest, AnOrderedColumnPlacesUnkeyedChildrenFirst)
{
    Root().Add<CustomVerticalLayoutGroup>();
    const Node& last = Root().AddChild<LayoutOrderPosition>("Last", 2).GetNode();
    const Node& first = Root().AddChild("First");
    const Node& middle = Root().AddChild<LayoutOrderPosition>("Middle", 1).GetNode();
    Step();
    // World y grows upwards, so the first in the column has the greatest y.
    EXPECT_GT(first.WorldPosition().y, middle.WorldPosition().y);
    EXPECT_GT(middle.WorldPosition().y, last.WorldPosition().y);
}

} // namespace

} // namespace pelmora::test
