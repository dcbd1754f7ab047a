/*
 * Plays on a field of two matching pictures with taps, drags, pinches, wheel turns and window
 * resizes. The field reports each click to Tally, with a null cell for a miss, and the tests read
 * its counts. OnField loads a level and connects it to the field and the rules; FieldTest does so
 * for one picture and records the zoom events. TapsOnChanges goes through many library pictures in
 * several window shapes, compares the two decoded pictures of each level, and taps the changed
 * pixels farthest out from each zone.
 */
#include "play/field/Field.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/StorageManager.h"
#include "engine/io/nrbf/Nrbf.h"
#include "engine/render/Codecs.h"
#include "play/field/PinchableScrollRect.h"
#include "play/level/Level.h"
#include "play/markers/ZoneCircle.h"
#include "play/markers/ZoneExtentions.h"
#include "progress/ProgressManager.h"
#include "support/GameTest.h"
#include "support/LevelFile.h"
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
        // Listeners run before the counters change, so they see the totals from before this click.
        OnClicked.Raise(cell);
        ++(cell ? hits : misses);
        if (!cell)
            return;
        lastHit = cell;
        // Completes the marker and its partner on the other picture, so the difference is found on
        // both sides whichever was tapped.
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
    ICell* lastHit = nullptr;
    int hits = 0;
    int misses = 0;
};

/// A field that counts with `Tally`.
class OnField : public GameTest, public Object
{
public:
    // Replaces the level on the field. The old field is disposed before its level is released, and
    // level is cleared so that the wait can end only with the new one. The rules get their picture
    // before Initialize receives them, and the game starts last.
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

    ZoneCircle& Marker(size_t index) { return *field->Zones()[index]; }
    // Two parents above a marker is the picture node, which is scaled and moved. One more parent
    // up is the view it moves in, which ViewCenter uses.
    Node& Top() { return *Marker(0).GetNode().Parent()->Parent(); }
    Node& Bottom() { return *Marker(0).Pair()->GetNode().Parent()->Parent(); }
    // World y grows upwards while window points are counted from the top, hence the flip.
    static Vec2 CenterOf(const Node& node) { return drive::FlipY(node.WorldRect().Center()); }
    static Vec2 ViewCenter(const Node& picture) { return CenterOf(*picture.Parent()); }

    // Only the top picture's scale is compared with a tolerance. The bottom one must match it
    // exactly in scale, position and pivot, because the two views have to move as one.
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
};

class FieldTest : public OnField
{
public:
    void SetUp() override
    {
        withServer = false;
        LaunchToMenu();
        // Made before Open, these subscriptions survive the Dispose inside it, and the tests rely
        // on them afterwards.
        field->Zoom().OnZoomChanged.Subscribe(this, [this](ZoomType type) { zooms.push_back(type); });
        field->OnMissTapEvent.Subscribe(field.Get(), &Field::ShowMissTap);
        Open("p2");
    }

    std::vector<ZoomType> zooms;
};

TEST_F(FieldTest, ATapShowsBothMarkersAtOnceAndAFoundOneCostsNothing)
{
    const Vec2 onBottom = CenterOf(Marker(1).Pair()->GetNode());
    Game().Press(0, onBottom);
    // Nothing shows on the press, because it may still turn into a drag. The release makes it a
    // tap.
    EXPECT_FALSE(Marker(1).IsShown());
    Game().Release(0);
    EXPECT_TRUE(Marker(1).IsShown());
    EXPECT_TRUE(Marker(1).Pair()->IsShown());

    // A second tap on a found pair counts neither as a hit nor as a miss.
    Game().Tap(onBottom);
    EXPECT_EQ(rules.hits, 1);
    EXPECT_EQ(rules.misses, 0);
    EXPECT_EQ(field->GetNextZones().size(), 4u);
}

TEST_F(FieldTest, TwoZonesInOnePlaceAreBothFound)
{
    // Both zones now lie under the same point. The first two taps find one each, and the third
    // lands on finished markers and costs nothing.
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
    // Long enough for the four marks to fade and return to the pool as spares.
    Game().Wait(1.6);
    EXPECT_EQ(marks->SpareCount(), 4u);

    // A phone hides the pictures' sides until they are pulled in.
    Game().Drag(corner, corner + Vec2{-300, 100});
    EXPECT_EQ(rules.misses, 4);
    // The drag asks for 300 pixels, but the picture stops once its right edge meets the window's.
    // The vertical part of the drag has no effect at this zoom, and the bottom picture follows
    // although the top one was dragged.
    EXPECT_NEAR(Bottom().WorldRect().Max().x, settings.size.x, 0.5f);
    EXPECT_NEAR(Bottom().Position().y, 0, 0.01f);
}

TEST_F(FieldTest, AHintLetsTapsThroughItsShadowAndEndsWithTheNextOne)
{
    field->PrepareShadow(Marker(0).GetNode().LocalPosition(), Marker(0).GetNode().Size() * 2);
    Marker(0).StartHintAnimation();
    // Answers false while a hint is running, even though no zone has been found yet. It is true
    // again once the tap has ended the hint.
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
    // The bottom picture was dragged, and the top one has to follow. A drag down the window gives
    // a negative y, because positions grow upwards.
    EXPECT_GT(Top().Position().x, 100);
    EXPECT_LT(Top().Position().y, -100);

    Tap("Zoom");
    Game().Wait(0.4);
    ExpectZoom(1);
    EXPECT_LT(Top().Position().Length(), 0.01f);
    // Two button presses give two reports; the drag in between adds none.
    EXPECT_EQ(zooms, std::vector(2, ZoomType::Button));
}

TEST_F(FieldTest, APinchZoomsAroundItsCentreUpToTheLimitAndIsNoTap)
{
    const Vec2 center = ViewCenter(Bottom()) + Vec2{40, 50};
    // The point of the picture under the pinch centre, in the coordinates of the Zones node, which
    // do not change with the zoom. Mapping the same window point again afterwards must give nearly
    // the same result.
    const Vec2 pinched = Bottom().Find("Zones")->ToLocal(drive::FlipY(center));
    Pinch(center, 30, 90);
    ExpectZoom(3);
    EXPECT_LT((Bottom().Find("Zones")->ToLocal(drive::FlipY(center)) - pinched).Length(), 0.5f);

    // The fingers again end three times as far apart, but 3 × 3 = 9 is cut to the limit of 4.
    Pinch(center, 30, 90);
    ExpectZoom(4);
    // Two fingers on one spot have no distance to form a ratio from, and the zoom must stay as it
    // is.
    Pinch(center, 0, 0);
    ExpectZoom(4);
    // Shrinking the distance to a twelfth would give 4 / 12, about 0.33, so the lower limit of 1
    // applies.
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
    // Three quick taps make one double tap; the third does not start another. The double tap is
    // reported but leaves the zoom at 1.
    EXPECT_EQ(zooms, std::vector{ZoomType::DoubleTap});
    ExpectZoom(1);

    // Each wheel step adds 0.1, so five give 1.5, and the marker stays under the pointer.
    Game().Wheel(marker, 5);
    Game().Wait(1.5);
    ExpectZoom(1.5f);
    EXPECT_LT((CenterOf(Marker(0).GetNode()) - marker).Length(), 0.5f);
    EXPECT_EQ(zooms.back(), ZoomType::Fingers);
    // Thirty steps back would go far below 1, where the zoom stops.
    Game().Wheel(marker, -30);
    Game().Wait(1.5);
    ExpectZoom(1);
}

TEST_F(FieldTest, AResizeDuringAZoomRefitsThePicturesAndLeavesThemUsable)
{
    for (const Vec2 size : {Vec2{768, 1024}, Vec2{540, 960}, Vec2{400, 1000}})
    {
        Tap("Zoom");
        // Shorter than the zoom animation, so the resize arrives while it is still running.
        Game().Wait(0.1);
        Game().Resize(size);
        Game().Wait(0.5);
        ExpectZoom(1);
        const Rect top = Top().Parent()->WorldRect();
        const Rect view = field->Zoom().GetNode().WorldRect();
        EXPECT_LE(top.width, size.x + 0.01f);
        EXPECT_LE(top.Max().y, view.Max().y + 0.01f);
        EXPECT_GT(top.y, Bottom().Parent()->WorldRect().Max().y);

        // Half a step after the refit shows that the field still takes input: 1 + 0.5 × 0.1 =
        // 1.05.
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
        // The tap ends a win's animation on the spot, so its sequence is no longer active. After a
        // loss the tap is ignored and the animation needs the longer wait below.
        EXPECT_EQ(end.IsActive(), !skippable);
        Game().Wait(skippable ? 0 : 2);
        EXPECT_FALSE(State().inputLocked);
    }

    field->EndGameAnimation(FAILD_ATTEMPTS);
    Game().Wait(0.5);
    // Starts a second ending half a second after the first and then disposes the field during it.
    // The input lock must still be released.
    field->EndGameAnimation(COMPLETE);
    Game().Wait(0.5);
    field->Dispose();
    EXPECT_FALSE(State().inputLocked);
    EXPECT_FALSE(State().level);
    // The taps made while input was locked never reached the rules.
    EXPECT_EQ(rules.hits + rules.misses, 0);
}

struct Pixel
{
    int x = 0;
    int y = 0;
};

/// Where a zone's circle lies in the picture's pixels.
struct Circle
{
    // Zone positions are measured from the picture's centre with y upwards, while pixels are
    // counted from the top left. So the scaled x is added to half the width and the scaled y is
    // taken from half the height; a zone at (0, 0) lies in the middle of the picture.
    explicit Circle(const Zone& zone)
        : x(Level::Resolution.x / 2 + zone.LocalPosition().x * GameConstants::CanvasScaleFactor),
          y(Level::Resolution.y / 2 - zone.LocalPosition().y * GameConstants::CanvasScaleFactor),
          radius(zone.Radius() * GameConstants::CanvasScaleFactor)
    {}

    /// How far the centre of the pixel lies outside the circle.
    float Reach(Pixel pixel) const { return Vec2{pixel.x + 0.5f - x, pixel.y + 0.5f - y}.Length() - radius; }

    float x, y, radius;
};

/// For each zone, the pixel that differs visibly between the pictures as the game decodes them farthest from its
/// centre, of those nearer to its circle than to any other.
std::vector<Pixel> OutermostChanges(const Level& level, const LevelFile& file)
{
    constexpr int Visible = 10;
    constexpr float Around = 40;
    // Both pictures are read at the same coordinates below, so they must be equally large. A
    // picture that cannot be decoded makes value() throw.
    const Bitmap first = Codecs::Decode(file.first).value(), second = Codecs::Decode(file.second).value();
    std::vector<Circle> circles;
    for (const auto& zone : level.Zones())
        circles.emplace_back(*zone);
    std::vector<Pixel> outermost(circles.size());
    // Reach is negative inside a circle, so this start lets changed pixels inside it count too, as
    // long as they lie less than 40 pixels within the edge.
    std::vector<float> farthest(circles.size(), -Around);
    for (int y = 0; y < first.Height(); ++y)
        for (int x = 0; x < first.Width(); ++x)
        {
            const Rgba a = first.At(x, y), b = second.At(x, y);
            // The largest difference of the three colour channels decides and alpha is not
            // compared. A difference of 10 is ignored, and one of 11 counts.
            if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= Visible)
                continue;
            // Nearness is measured to the edge of the circle, not to its centre. A pixel 50 from
            // the centre of a circle of radius 45 has reach 5 and belongs to it, even if it is
            // only 30 from the centre of one with radius 20, where its reach is 10. The level
            // needs at least one zone, or there is no nearest circle to read.
            const auto nearest = std::ranges::min_element(circles, {}, [&](const Circle& c) {
                return c.Reach({x, y});
            });
            const size_t zone = nearest - circles.begin();
            const float reach = nearest->Reach({x, y});
            // The failure is recorded without ending the scan, so one run names every such pixel.
            if (reach > Around)
                ADD_FAILURE() << "a change far from every zone, at pixel " << x << ", " << y;
            if (reach > farthest[zone])
                std::tie(farthest[zone], outermost[zone]) = std::pair(reach, Pixel{x, y});
        }
    return outermost;
}

/// A window's shape, how many wheel steps zoom in on each change before it is tapped, and the library pictures
/// played, by number.
struct Shape
{
    Vec2 size;
    float wheelSteps = 0;
    int first = 1;
    int last = 60;
};

class TapsOnChanges : public OnField, public testing::WithParamInterface<Shape>
{
public:
    TapsOnChanges()
    {
        // The window size and the number of pictures must be known before the test body launches
        // the game.
        settings.size = GetParam().size;
        pictureCount = 60;
    }

    /// The window point of a pixel of the upper picture, at the middle of the window pixel that shows it.
    Vec2 OnScreen(Pixel pixel)
    {
        Node& picture = *Marker(0).GetNode().Parent()->Parent();
        const Rect rect = picture.LocalRect();
        // Takes the centre of the pixel as a fraction of the picture and applies it to the node's
        // rectangle. Rows are counted from the top, so y is taken down from the upper edge.
        const Vec2 local{rect.x + (pixel.x + 0.5f) / Level::Resolution.x * rect.width,
                         rect.Max().y - (pixel.y + 0.5f) / Level::Resolution.y * rect.height};
        const Vec2 point = drive::FlipY(picture.ToWorld(local));
        // Moves the point to the middle of its window pixel, as in 120.8 to 120.5, because that is
        // where a tap on this pixel lands.
        return {std::floor(point.x) + 0.5f, std::floor(point.y) + 0.5f};
    }

    /// Taps there, and answers which marker pair took it, if any.
    const ICell* TapAt(Vec2 point)
    {
        const int misses = rules.misses;
        // Cleared first, so a tap that counts neither as a hit nor as a miss also answers null and
        // not the previous marker.
        rules.lastHit = nullptr;
        Game().Tap(point);
        // Apart, so that no two taps make a double tap.
        Game().Wait(0.3);
        return rules.misses > misses ? nullptr : rules.lastHit;
    }

    /// A corner of the square around the first zone's circle lies well outside it. Answers whether one was clear
    /// of the other zones and in view, to be tapped.
    bool MissesOnACornerOfTheFirstZone()
    {
        std::vector<Circle> circles;
        for (const auto& zone : level->Zones())
            circles.emplace_back(*zone);
        const Node& viewport = *Marker(0).GetNode().Parent()->Parent()->Parent();
        for (const Vec2 corner : {Vec2{1, 1}, {1, -1}, {-1, 1}, {-1, -1}})
        {
            // At 0.97 radii along both axes the point is about 1.37 radii from the centre, so it
            // lies some 0.37 radii outside the circle.
            const Vec2 offset = corner * circles[0].radius * 0.97f;
            const Pixel pixel{int(circles[0].x + offset.x), int(circles[0].y + offset.y)};
            // Another zone within twice the tap slack could take the tap, and such a corner is
            // passed over.
            const auto isNear = [&](const Circle& other) { return other.Reach(pixel) < 2 * ZoneCircle::TapSlack; };
            if (std::ranges::none_of(circles | std::views::drop(1), isNear) &&
                viewport.WorldRect().Contains(drive::FlipY(OnScreen(pixel))))
            {
                const int misses = rules.misses;
                TapAt(OnScreen(pixel));
                // The function answers true even if this check fails, so the caller counts the
                // corners that were tapped, not those that passed.
                EXPECT_EQ(rules.misses, misses + 1) << "the corner " << corner.x << ", " << corner.y;
                return true;
            }
        }
        return false;
    }

    /// Bounces the marker's ring and waits for it at its smallest.
    void ShrinkByHint(ZoneCircle& marker)
    {
        marker.StartHintAnimation();
        const Node& look = *marker.GetNode().Find("Look");
        // The ring's smallest scale is 0.9, and the threshold lies just above it to allow for
        // rounding.
        WaitUntil(
            "the hint at its smallest", [&](const auto&) { return look.Scale().x < 0.9001f; }, 5);
    }
};

TEST_P(TapsOnChanges, EveryTapOnAChangedPixelFindsThatDifferenceAndOneFarOutsideIsAMiss)
{
    LaunchToMenu();
    const float steps = GetParam().wheelSteps;
    int pictures = 0, changesTapped = 0, cornersTapped = 0;
    for (int number = GetParam().first; number <= GetParam().last; ++number)
    {
        const std::string key = "p" + std::to_string(number);
        // Numbers without a picture are skipped. The minimum counts at the end keep the test from
        // passing with hardly anything played.
        if (!MainManager::ProgressManager()->GetLevelInfo(key))
            continue;
        SCOPED_TRACE(key);
        ++pictures;
        Open(key);
        const auto file = StorageManager::ReadVersion<LevelFile>("Levels/" + key + ".level");
        ASSERT_TRUE(file);
        // Done first, while no marker has been found and the pictures are not zoomed.
        cornersTapped += MissesOnACornerOfTheFirstZone();
        const std::vector<Pixel> changes = OutermostChanges(*level, *file);
        for (size_t i = 0; i < changes.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "zone " << i << " at pixel " << changes[i].x << ", " << changes[i].y);
            ZoneCircle& marker = Marker(i);
            // Every second zone is tapped while its ring is drawn smaller, so the area that takes
            // a tap must not shrink with it.
            if (i % 2)
                ShrinkByHint(marker);
            Game().Wheel(OnScreen(changes[i]), steps);
            Game().Wait(1.5);
            // The point is worked out again after the wheel, since the zoom may have moved the
            // pixel slightly.
            const ICell* taken = TapAt(OnScreen(changes[i]));
            // Either marker of the pair is right, since both stand for the same difference.
            EXPECT_TRUE(taken == &marker || taken == marker.Pair()) << (taken ? "another difference" : "a miss");
            ++changesTapped;
            // Ten times the steps back surely reaches the lower limit: 25 steps zoom to 3.5, and
            // 250 back end at 1. The next zone then starts from the plain view. With 0 steps
            // neither turn changes the zoom.
            Game().Wheel(OnScreen(changes[i]), -10 * steps);
            Game().Wait(1.5);
        }
    }
    EXPECT_GT(pictures, 15);
    EXPECT_GE(changesTapped, 5 * pictures);
    EXPECT_GT(cornersTapped, pictures / 2);
}

// The first shape uses the defaults and plays all 60 numbers without zooming. The other three
// share them out as 1 to 20, 21 to 40 and 41 to 60, the last two zoomed in.
INSTANTIATE_TEST_SUITE_P(WindowShapes, TapsOnChanges,
                         testing::Values(Shape{{450, 975}}, Shape{{1280, 720}, 0, 1, 20}, Shape{{720, 960}, 10, 21, 40},
                                         Shape{{450, 800}, 25, 41, 60}),
                         [](const auto& info) {
                             const Shape& shape = info.param;
                             // Gives names such as 450x975 and 720x960Zoomed. GoogleTest accepts
                             // only letters, digits and underscores in them, and the names must
                             // differ, so the sizes have to be whole numbers.
                             return fmt::format("{}x{}{}", shape.size.x, shape.size.y,
                                                shape.wheelSteps > 0 ? "Zoomed" : "");
                         });

TEST(ZoneExtentions, SnapsRadiiUpwardAndNamesTheRegion)
{
    // A radius goes up to the next allowed step, so 0.61 becomes 0.675, and one already on a step
    // stays. Above the largest step there is nothing to go up to, and 2.0 comes down to 1.75.
    for (const auto& [radius, snapped] : {std::pair{0.1f, 0.6f}, {0.6f, 0.6f}, {0.61f, 0.675f}, {2.0f, 1.75f}})
        EXPECT_EQ(ZoneExtentions::CorrectRadius(radius), snapped);
    // The side is decided first: x = -2.5 gives left even though y is 3. Nearer the middle, y = 3
    // adds the top, and x = 2 still counts as the centre.
    EXPECT_EQ(ZoneExtentions::ToNotificationKey({-2.5f, 3, 1}), "local_hint_left");
    EXPECT_EQ(ZoneExtentions::ToNotificationKey({1, 3, 1}), "local_hint_center_top");
    EXPECT_EQ(ZoneExtentions::ToNotificationKey({2, 0, 1}), "local_hint_center");
}

} // namespace
} // namespace pelmora::test
