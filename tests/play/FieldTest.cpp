#include "play/field/Field.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "play/field/PinchableScrollRect.h"
#include "play/level/Level.h"
#include "play/markers/ZoneCircle.h"
#include "play/markers/ZoneExtentions.h"
#include "progress/ProgressManager.h"
#include "support/GameTest.h"
#include "ui/views/TweenController.h"

namespace pelmora::test
{
namespace
{

using ZoomType = PinchableScrollRect::ZoomType;
using enum IGameplay::EndGameVariant;

/// Rules that only count what the field reports, so that any number of taps can be tried.
struct Tally : IGameplay
{
    void Click(ICell* cell) override
    {
        OnClicked.Raise(cell);
        ++(cell ? hits : misses);
        if (!cell)
            return;
        cell->Complete(Color::Hex(0xFFC700));
        cell->Pair()->Complete(Color::Hex(0xFFC700));
    }

    GameType CurrentGameType() const override { return GameType::REGULAR; }
    LevelInfoPtr CurrentLevelInfo() const override { return picture; }
    LevelProgressDataPtr ProgressData() const override { return nullptr; }
    void StartGame() override { OnGameStarted.Raise(); }
    bool CheckWin() const override { return false; }
    bool CanHint() const override { return false; }
    void GenerateFiled() override {}
    void PrepareGame() override {}
    void GameEnd(EndGameVariant) override {}
    void Hint() override {}
    void ResetProgress() override {}
    void ContinueAfterLose(bool, bool) override {}
    void Dispose() override {}

    LevelInfoPtr picture;
    int hits = 0;
    int misses = 0;
};

class FieldTest : public GameTest, public Object
{
public:
    void SetUp() override
    {
        withServer = false;
        LaunchToMenu();
        field->Zoom().OnZoomChanged.Subscribe(this, [this](ZoomType type) { zooms.push_back(type); });
        field->OnMissTapEvent.Subscribe(field.Get(), &Field::ShowMissTap);
        Open("p2");
    }

    void Open(const std::string& key)
    {
        Inject<TweenController>()->StartTutorialGameFast();
        field->Dispose();
        level = nullptr;
        MainManager::DataManager()->LoadLevel(key, [this](std::shared_ptr<Level> loaded) { level = loaded; });
        WaitUntil("the level file", [this](const auto&) { return level != nullptr; });
        rules.picture = MainManager::ProgressManager()->GetLevelInfo(key);
        field->Initialize(level, rules.picture, rules);
        rules.StartGame();
        WaitForLevel();
    }

    ZoneCircle& Marker(int index) { return *field->Zones()[index]; }
    Node& Top() { return *Marker(0).GetNode().Parent()->Parent(); }
    Node& Bottom() { return *Marker(0).Pair()->GetNode().Parent()->Parent(); }
    static Vec2 CenterOf(const Node& node) { return drive::FlipY(node.WorldRect().Center()); }
    static Vec2 ViewCenter(const Node& picture) { return CenterOf(*picture.Parent()); }

    void ExpectZoom(float zoom)
    {
        EXPECT_NEAR(Top().Scale().x, zoom, 0.005f);
        EXPECT_EQ(Top().Scale(), Bottom().Scale());
        EXPECT_EQ(Top().Position(), Bottom().Position());
        EXPECT_EQ(Top().Pivot(), Bottom().Pivot());
    }

    /// Two fingers that start `from` pixels either side of the centre and end `to` pixels from it.
    void Pinch(Vec2 center, float from, float to)
    {
        Game().Press(0, center - Vec2{from, 0});
        Game().Press(1, center + Vec2{from, 0});
        Game().Move(0, center - Vec2{to, 0});
        Game().Move(1, center + Vec2{to, 0});
        Game().Release(1);
        Game().Release(0);
        Game().Wait(1.5);
    }

    Inject<Field> field;
    Tally rules;
    std::shared_ptr<Level> level;
    std::vector<ZoomType> zooms;
};

TEST_F(FieldTest, ATapShowsBothMarkersAtOnceAndAFoundOneCostsNothing)
{
    const Vec2 onBottom = CenterOf(Marker(1).Pair()->GetNode());
    Game().Press(0, onBottom);
    EXPECT_FALSE(Marker(1).IsShown());
    Game().Release(0);
    EXPECT_TRUE(Marker(1).IsShown());
    EXPECT_TRUE(Marker(1).Pair()->IsShown());

    Game().Tap(onBottom);
    EXPECT_EQ(rules.hits, 1);
    EXPECT_EQ(rules.misses, 0);
    EXPECT_EQ(field->GetNextZones().size(), 4u);
}

TEST_F(FieldTest, TwoZonesInOnePlaceAreBothFound)
{
    level->Zones()[1]->SetLocalPosition(level->Zones()[0]->LocalPosition());
    for (int tap = 0; tap < 3; ++tap)
        Game().Tap(CenterOf(Marker(0).GetNode()));
    EXPECT_TRUE(Marker(0).IsCompleted() && Marker(1).IsCompleted());
    EXPECT_EQ(rules.hits, 2);
    EXPECT_EQ(rules.misses, 0);
}

TEST_F(FieldTest, MissMarksGoBackToTheirPoolAndADragIsNoMiss)
{
    const Inject<MissTap::Pool> marks;
    const Vec2 corner = ViewCenter(Top()) + Vec2{215, -180};
    for (int tap = 0; tap < 4; ++tap)
        Game().Tap(corner);
    EXPECT_EQ(rules.misses, 4);
    EXPECT_EQ(marks->SpawnedCount(), 4u);
    Game().Wait(1.6);
    EXPECT_EQ(marks->SpareCount(), 4u);

    // A phone hides the pictures' sides until they are pulled in.
    Game().Drag(corner, corner + Vec2{-300, 100});
    EXPECT_EQ(rules.misses, 4);
    EXPECT_NEAR(Bottom().WorldRect().Max().x, settings.size.x, 0.5f);
    EXPECT_NEAR(Bottom().Position().y, 0, 0.01f);
}

TEST_F(FieldTest, AHintLetsTapsThroughItsShadowAndEndsWithTheNextOne)
{
    field->PrepareShadow(Marker(0).GetNode().LocalPosition(), Marker(0).GetNode().Size() * 2);
    Marker(0).StartHintAnimation();
    EXPECT_FALSE(field->HaveAnyZone());

    Game().Tap(CenterOf(Marker(3).GetNode()));
    EXPECT_TRUE(Marker(3).IsCompleted());
    EXPECT_TRUE(field->HaveAnyZone());
    EXPECT_FALSE(Top().Find("HintShadow")->IsActive());
}

TEST_F(FieldTest, TheButtonTogglesTheZoomOfBothPictures)
{
    Tap("Zoom");
    Game().Wait(0.4);
    ExpectZoom(2.5f);
    Game().Drag(ViewCenter(Bottom()), ViewCenter(Bottom()) + Vec2{80, 60});
    EXPECT_GT(Top().Position().x, 100);
    EXPECT_LT(Top().Position().y, -100);

    Tap("Zoom");
    Game().Wait(0.4);
    ExpectZoom(1);
    EXPECT_LT(Top().Position().Length(), 0.01f);
    EXPECT_EQ(zooms, std::vector(2, ZoomType::Button));
}

TEST_F(FieldTest, APinchZoomsAroundItsCentreUpToTheLimitAndIsNoTap)
{
    const Vec2 center = ViewCenter(Bottom()) + Vec2{40, 50};
    const Vec2 pinched = Bottom().Find("Zones")->ToLocal(drive::FlipY(center));
    Pinch(center, 30, 90);
    ExpectZoom(3);
    EXPECT_LT((Bottom().Find("Zones")->ToLocal(drive::FlipY(center)) - pinched).Length(), 0.5f);

    Pinch(center, 30, 90);
    ExpectZoom(4);
    Pinch(center, 0, 0);
    ExpectZoom(4);
    Pinch(center, 120, 10);
    ExpectZoom(1);
    EXPECT_EQ(rules.hits + rules.misses, 0);
    EXPECT_FALSE(field->Zoom().IsPinching());
}

TEST_F(FieldTest, TheWheelZoomsAroundThePointerAndADoubleTapOnlyReports)
{
    const Vec2 marker = CenterOf(Marker(0).GetNode());
    for (int tap = 0; tap < 3; ++tap)
        Game().Tap(marker);
    EXPECT_EQ(zooms, std::vector{ZoomType::DoubleTap});
    ExpectZoom(1);

    Game().Wheel(marker, 5);
    Game().Wait(1.5);
    ExpectZoom(1.5f);
    EXPECT_LT((CenterOf(Marker(0).GetNode()) - marker).Length(), 0.5f);
    EXPECT_EQ(zooms.back(), ZoomType::Fingers);
    Game().Wheel(marker, -30);
    Game().Wait(1.5);
    ExpectZoom(1);
}

TEST_F(FieldTest, AResizeDuringAZoomRefitsThePicturesAndLeavesThemUsable)
{
    for (const Vec2 size : {Vec2{768, 1024}, Vec2{540, 960}, Vec2{400, 1000}})
    {
        Tap("Zoom");
        Game().Wait(0.1);
        Game().Resize(size);
        Game().Wait(0.5);
        ExpectZoom(1);
        const Rect top = Top().Parent()->WorldRect();
        const Rect view = field->Zoom().GetNode().WorldRect();
        EXPECT_LE(top.width, size.x + 0.01f);
        EXPECT_LE(top.Max().y, view.Max().y + 0.01f);
        EXPECT_GT(top.y, Bottom().Parent()->WorldRect().Max().y);

        Game().Wheel(ViewCenter(Top()), 0.5f);
        Game().Wait(1.5);
        ExpectZoom(1.05f);
    }
}

TEST_F(FieldTest, OnlyAWinCanBeSkippedAndInputAlwaysComesBack)
{
    for (const auto& [variant, skippable] : {std::pair{COMPLETE, true}, {FAILD_ATTEMPTS, false}, {TIME_OVER, false}})
    {
        const Sequence end = field->EndGameAnimation(variant);
        Game().Wait(0.2);
        EXPECT_TRUE(State().inputLocked);
        Game().Tap(ViewCenter(Top()));
        EXPECT_EQ(end.IsActive(), !skippable);
        Game().Wait(skippable ? 0 : 2);
        EXPECT_FALSE(State().inputLocked);
    }

    field->EndGameAnimation(FAILD_ATTEMPTS);
    Game().Wait(0.5);
    field->EndGameAnimation(COMPLETE);
    Game().Wait(0.5);
    field->Dispose();
    EXPECT_FALSE(State().inputLocked);
    EXPECT_FALSE(State().level);
    EXPECT_EQ(rules.hits + rules.misses, 0);
}

TEST(ZoneExtentions, SnapsRadiiUpwardAndNamesTheRegion)
{
    for (const auto& [radius, snapped] : {std::pair{0.1f, 0.6f}, {0.6f, 0.6f}, {0.61f, 0.675f}, {2.0f, 1.75f}})
        EXPECT_EQ(ZoneExtentions::CorrectRadius(radius), snapped);
    EXPECT_EQ(ZoneExtentions::ToNotificationKey({-2.5f, 3, 1}), "local_hint_left");
    EXPECT_EQ(ZoneExtentions::ToNotificationKey({1, 3, 1}), "local_hint_center_top");
    EXPECT_EQ(ZoneExtentions::ToNotificationKey({2, 0, 1}), "local_hint_center");
}

} // namespace
} // namespace pelmora::test
