/*
 * Exercises separate parts of play on an engine scene with no level loaded: tools and their
 * button, a tooltip, pen and cell graphics, number names, texture resizing, a badge, cameras and a
 * slab mesh. Each test builds the nodes it needs under the root and advances time by hand. Where
 * saved state matters, the test restarts and then fetches or builds its objects again.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/io/Preferences.h"
#include "engine/render/Bitmap.h"
#include "play/dormant/camera/CameraControl.h"
#include "play/dormant/camera/CameraManager.h"
#include "play/dormant/camera/PageBlock.h"
#include "play/dormant/pieces/Gamer.h"
#include "play/dormant/pieces/Node.h"
#include "play/dormant/pieces/StringNameHelper.h"
#include "play/dormant/pieces/TextureResizing.h"
#include "play/dormant/pieces/UIGalery.h"
#include "play/dormant/pieces/UserCreateButton.h"
#include "play/dormant/tools/GameToolToolTip.h"
#include "play/dormant/tools/GameToolView.h"
#include "play/dormant/tools/GameToolsManager.h"
#include "play/dormant/tools/PenDiamondSet.h"
#include "support/EngineTest.h"

#include <set>

namespace pelmora::test
{
namespace
{

using DormantPlay = EngineTest;

TEST_F(DormantPlay, AToolThatRunsOutGivesWayToTheDefaultAndStaysEmpty)
{
    GameToolsManager& tools = GameToolsManager::Instance();
    GameTool& triple = tools.GameTools[0];
    Node& button = Root().AddChild("Tool").Place(Anchor::Center, {46, 46});
    Label& count = button.AddChild<Label>("Count");
    GameToolView& view = button.Add<GameToolView>(count.GetNode(), count);
    view.SetGameTool(triple);
    view.Clicked.Subscribe(&view, [&](GameTool* tool) { tools.SetSelected(*tool, true); });

    Tap(button);
    // The tap has selected this tool, and with one use in hand its button is 56 wide. Using it up
    // moves the selection to Single, changes the counter to AD and brings the width back to 46.
    triple.Reward(1);
    EXPECT_EQ(button.Width(), 56);
    triple.Use();
    EXPECT_EQ(tools.Selected().Type(), GameToolType::Single);
    EXPECT_EQ(count.Text(), "AD");
    EXPECT_EQ(button.Width(), 46);

    // The selected tool is now the default one, and a reward to it writes no preference entry.
    tools.Selected().Reward(4);
    EXPECT_FALSE(Preferences::HasKey("Single_gameTool"));
    Restart();
    // The spent tool's count was saved, so the offered 9 is not taken over and the tool stays
    // unusable after the restart.
    GameToolsManager::Instance().GameTools[0].UpdateIfNotSaved(9);
    EXPECT_FALSE(GameToolsManager::Instance().GameTools[0].CanUse());
}

TEST_F(DormantPlay, TheToolTipComesLateAndGoesByItself)
{
    Node& target = Root().AddChild("Target").Place(Anchor::Center, {100, 100});
    Node& tip = Root().AddChild("Tip").Place(Anchor::Center, {200, 80});
    tip.Add<GameToolToolTip>(tip.AddChild("Top"), tip.AddChild("Bottom")).Show(target, true);
    // World y grows upwards, so the tip's top edge hangs 22 units below the target's bottom edge.
    EXPECT_EQ(tip.WorldRect().Max().y, target.WorldRect().y - 22);
    EXPECT_EQ(tip.Get<CanvasGroup>()->Alpha(), 0);
    // The tip starts invisible, is fully opaque after one second and is inactive again after four.
    Wait(1);
    EXPECT_EQ(tip.Get<CanvasGroup>()->Alpha(), 1);
    Wait(3);
    EXPECT_FALSE(tip.IsActive());
}

TEST_F(DormantPlay, ThePenAndTheCellShowTheirState)
{
    const auto image = [this]() -> Image& { return Root().AddChild<Image>("Part"); };
    const auto diamond = [&] { return PenDiamond{Root().AddChild("Diamond"), image(), image()}; };
    PenDiamondSet pen{diamond(), diamond(), diamond(), diamond(), diamond()};
    pen.SetColor(Color::Black());
    pen.EnableByGameToolType(GameToolType::TripleVerctical);
    EXPECT_TRUE(pen.Top.object->IsActive());
    EXPECT_FALSE(pen.Left.object->IsActive());
    EXPECT_EQ(pen.Bottom.simpleRenderer->GetColor(), Color::Black());

    Image& units = image();
    grid::Node cell({image(), units, Root().AddChild("Selection"), Root().AddChild("Info")});
    cell.Initialize(12);
    cell.SelectNode(true);
    EXPECT_EQ(units.Alpha(), 1);
    cell.SetComplete();
    // A completed cell refuses selection and hides its units, whereas the same call before
    // completion made them visible.
    cell.SelectNode(true);
    EXPECT_FALSE(cell.IsSelected());
    EXPECT_FALSE(units.GetNode().IsActive());
}

TEST_F(DormantPlay, NumbersHaveNamesOnlyInsideTheTable)
{
    // The names count in 33 symbols with no zero. 33 is the last single symbol, 34 = 1 × 33 + 1
    // gives 11, 67 = 2 × 33 + 1 gives 21, and 33 × 33 + 33 = 1122 gives ZZ, the last name. Numbers
    // outside 1 to 1122 get an empty one.
    const std::pair<int, std::string> cases[] = {{1, "1"},   {18, "J"},    {33, "Z"}, {34, "11"},
                                                 {67, "21"}, {1122, "ZZ"}, {0, ""},   {1123, ""}};
    for (const auto& [number, name] : cases)
        EXPECT_EQ(StringNameHelper::GetStringOfNumber(number), name);
}

TEST_F(DormantPlay, AResizedTextureGoesIntoTheGallery)
{
    Bitmap pixels(6, 3, {0, 0, 0, 255});
    // Reducing the width from 6 to 2 makes each new pixel cover a 3 by 3 block. Pixel (1, 0)
    // covers x 3 to 5 and y 0 to 2, with (4, 1) at its centre, so an unmixed red there shows that
    // the centre is sampled and not averaged.
    pixels.At(4, 1) = {255, 0, 0, 255};
    const std::vector textures{TextureExtension::ResizeTexture(Texture(pixels, "farm"), 2)};
    EXPECT_EQ(textures[0].Name(), "farm");
    ASSERT_EQ(textures[0].Height(), 1);
    EXPECT_EQ(textures[0].ReadPixels().At(1, 0), pixels.At(4, 1));

    Node& strip = Root().AddChild("Strip").SetActive(false);
    const auto item = [](Node& parent) -> UIGaleryItem& { return parent.AddChild<UIGaleryItem>("Item"); };
    strip.Add<UIGalery>(strip, item).Initialize(textures);
    EXPECT_EQ(Find("Item").Get<UIGaleryItem>()->GetSprite().GetTexture(), textures[0]);
}

TEST_F(DormantPlay, TheBadgeGoesForGoodWithATapThatStartsAScene)
{
    bool loaded = false;
    // Registered under the name that StartLevel opens, this scene does nothing except record that
    // it was loaded.
    Stage::Current().RegisterScene(Gamer::GameScene, [&](Scene&) { loaded = true; });
    Node& badge = Root().AddChild("Badge");
    auto& button = Root().AddChild<UserCreateButton>("Create", badge);
    button.OnClick.Subscribe(&badge, [] { Gamer::StartLevel(nullptr); });
    Step();
    EXPECT_TRUE(badge.IsActive());
    Tap("Create");
    Step(2);
    EXPECT_TRUE(loaded);

    Restart();
    Node& nextBadge = Root().AddChild("Badge");
    // Building the button is what hides the badge this time, because the earlier tap is remembered
    // across the restart.
    Root().AddChild<UserCreateButton>("Create", nextBadge);
    EXPECT_FALSE(nextBadge.IsActive());
}

TEST_F(DormantPlay, TheRigFocusesAtOnceUnlessAskedToPlayItOut)
{
    Camera& camera = Root().AddChild<Camera>("Camera");
    auto& rig = Root().AddChild<CameraManager>("Rig", camera, Root().AddChild<Camera>("Screenshot"));
    rig.Initialize(1);
    int finished = 0;
    // By default the focus finishes inside the call: the callback has already run and the rig is
    // in place when it returns.
    rig.FocusedGroup({4, 0, 3}, 2, false, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rig.Position(), (Vec3{4, 0, 2}));
    EXPECT_EQ(camera.Position, (Vec3{0, 20, 28}));

    // Makes the next focus play out over time, so the rig is still zooming after half a second.
    rig.NoKillFocus();
    rig.FocusedGroup({}, 3, false, [&] { ++finished; });
    Wait(0.5);
    EXPECT_TRUE(rig.IsZooming());
    Wait(1);
    rig.ZoomToDefault("", [&] { ++finished; });
    Wait(1.5);
    // One instant focus, one that was played out and one return to the default zoom make three
    // callbacks.
    EXPECT_EQ(finished, 3);
    EXPECT_EQ(rig.ZoomLevel(), 1);
    EXPECT_FALSE(rig.IsZooming());
}

TEST_F(DormantPlay, TheCameraZoomsAndPansInsideItsFirstView)
{
    auto& control = Root().AddChild<CameraControl>("Camera");
    Camera& camera = *control.GetNode().Get<Camera>();
    camera.OrthographicSize = 8;
    Wheel(ReferenceSize / 2, 10);
    Step();
    // Ten wheel steps take the size from 8 to 7, which is 0.1 a step.
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 7);
    control.SwitchZoom();
    Wait(1.2);
    EXPECT_NEAR(camera.OrthographicSize, 1, 0.01);
    Drag({800, 1200}, {300, 1200});
    // The orthographic size is half the visible height, so at size 1 the view is 2 units high
    // across ReferenceSize.y. A drag of 500 to the left moves the camera right by 500 times that
    // ratio.
    EXPECT_NEAR(camera.Position.x, 500 * 2 / ReferenceSize.y, 0.01);

    // With no zoom time the switch is complete after a single step. It restores size 8 and also
    // brings the panned camera back to the middle.
    control.zoomTime = 0;
    control.SwitchZoom();
    Step();
    EXPECT_FLOAT_EQ(camera.OrthographicSize, 8);
    EXPECT_NEAR(camera.Position.x, 0, 0.01);
}

TEST_F(DormantPlay, TheSlabIsClosedAndFacesOutwards)
{
    const auto& block = Root().AddChild<PageBlock>("Block");
    Step();
    ASSERT_EQ(block.Vertices().size(), 2u * 6 * 7);
    EXPECT_EQ(block.Vertices()[7].normal, (Vec3{0, 1, 0}));

    const std::vector<int>& indices = block.Triangles();
    std::set<std::pair<int, int>> edges;
    // Collects the three directed edges of every triangle; for the third corner, i - 2 leads back
    // to the first. The set refuses an edge already seen in the same direction, so a doubled or
    // flipped triangle fails here.
    for (size_t i = 0; i < indices.size(); ++i)
        EXPECT_TRUE(edges.emplace(indices[i], indices[i % 3 == 2 ? i - 2 : i + 1]).second);
    // On a closed surface each edge is walked once each way by two neighbours, so a missing
    // reverse means a hole. Edges are compared by index, so neighbours must share vertices and not
    // just positions.
    for (const auto& [from, to] : edges)
        EXPECT_TRUE(edges.contains({to, from}));
}

} // namespace
} // namespace pelmora::test
