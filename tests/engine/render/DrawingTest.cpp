/*
 * Draws canvas nodes with the real renderer and checks the pixels read back, the sum of their red,
 * or the batches of the draw list. Put places a graphic by its rectangle, counted from the bottom
 * left. Draw then builds the list in still quality, renders it and reads the frame, so At, RedArea
 * and InkBounds show the latest Draw and nothing newer. Collect only builds the list, at the
 * default quality, and tells whether another frame was asked for; the tests about work spread over
 * frames use it, with Step to begin the next frame.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Cutout.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/graphics/Particles.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Threads.h"
#include "engine/render/DrawingFixture.h"

#include <numbers>

namespace pelmora::test
{
namespace
{

using Drawing = DrawingFixture;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Rect Screen{0, 0, 200, 200};
constexpr Rect Middle{50, 50, 100, 100};
constexpr Rgba Black{0, 0, 0, 255}, White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

TEST_F(Drawing, ShapesAndFillsCoverTheirTrueArea)
{
    using enum Image::FillMethod;
    // The areas follow from the 100 by 100 square. Rounded corners of radius 20 take away (4 - Pi)
    // * 400, about 343, and a ring of 10 keeps the band between radius 50 and 40. A shadow has the
    // area of its rounded shape, as blurring spreads light without changing the sum. The lit point
    // tells where a fill begins: a quarter clockwise covers the upper right, so it starts at the
    // top.
    const struct
    {
        Sprite sprite;
        Image::FillMethod method;
        float amount, area;
        int litX, litY;
    } cases[] = {{Sprite(), FromLeft, 1, 10000, 50, 50},
                 {Sprite::Pill(), FromLeft, 1, Pi * 2500, 100, 100},
                 {Sprite::Rounded(20), FromLeft, 1, 10000 - (4 - Pi) * 400, 50, 100},
                 {Sprite::Ring(10), FromLeft, 1, Pi * (2500 - 1600), 55, 100},
                 {Sprite::Shadow(20, 10), FromLeft, 1, 10000 - (4 - Pi) * 400, 100, 100},
                 {Sprite(), FromRight, 0.255f, 2550, 140, 100},
                 {Sprite(), FromTop, 0.4f, 4000, 100, 140},
                 {Sprite(), Clockwise, 0.25f, 2500, 125, 125},
                 {Sprite::Pill(), CounterClockwise, 0.7f, 0.7f * Pi * 2500, 75, 125}};

    // One image serves all cases, so each must also replace whatever shape and fill the case
    // before it left behind.
    Image& image = Put<Image>(Middle);
    for (const auto& each : cases)
    {
        SCOPED_TRACE(&each - cases);
        image.SetSprite(each.sprite).SetFillMethod(each.method).SetFillAmount(each.amount);
        Draw();
        EXPECT_NEAR(RedArea(), each.area, each.area * 0.015f);
        EXPECT_EQ(At(each.litX, each.litY), White);
    }
}

TEST_F(Drawing, MasksClipSmoothlyAndNest)
{
    Node& outer = Put<Mask>({100, 0, 100, 200}).GetNode();
    Node& round = Put<Mask>(Middle, 50).GetNode();
    // The cover reaches 30 units past the mask on every side, so the edges seen are the mask's and
    // not the image's.
    round.AddChild<Image>("Cover").GetNode().Fill(Insets::All(-30));
    Draw();
    EXPECT_NEAR(RedArea(), Pi * 2500, 40);
    // Partly lit pixels are what a smooth edge consists of; a hard clip would leave none.
    EXPECT_GT(std::ranges::count_if(frame.Pixels(), [](Rgba pixel) { return pixel.r > 0 && pixel.r < 255; }), 200);
    for (int x = 53; x < 147; ++x)
        ASSERT_EQ(At(x, 100), White) << "a crack at " << x;

    // The outer mask begins at x = 100, right through the centre of the circle, so half the area
    // stays: Pi * 1250, about 3927. Turning a circle changes nothing to be seen, but the clip is
    // no longer aligned with the axes.
    round.SetParentInPlace(outer).SetRotation(30);
    Draw();
    EXPECT_NEAR(RedArea(), Pi * 1250, 20);
    const ClipArea& clip = *tree.Collect(Stage::Current()).back().clip;
    // The first point lies in both masks. The second is inside the circle but left of the outer
    // mask, and the third is about 64 from the centre, beyond the radius of 50.
    EXPECT_TRUE(clip.Contains({120, 100}));
    EXPECT_FALSE(clip.Contains({80, 100}));
    EXPECT_FALSE(clip.Contains({145, 145}));
}

TEST_F(Drawing, AMaskFadesItsContentTowardsTheSidesItIsToldOf)
{
    for (const float radius : {0.0f, 20.0f})
    {
        SCOPED_TRACE(radius);
        Node& mask = Put<Mask>(Middle, radius).SetFade({.right = 40, .bottom = 20}).GetNode();
        mask.AddChild<Image>("Cover").GetNode().Fill(Insets::All(-30));
        Draw();
        EXPECT_EQ(At(100, 100), White);
        // The fade on the right runs from x = 110 to 150, so 130 is halfway and half lit. At the
        // bottom it runs from y = 50 to 70, which puts the middle at 60.
        EXPECT_NEAR(At(130, 100).r, 128, 8);
        EXPECT_NEAR(At(100, 60).r, 128, 8);
        EXPECT_LT(At(148, 100).r, 20);
        EXPECT_EQ(At(152, 100), Black);
        // A mask left standing would add its light to the next round: two half-lit layers give
        // about 191, not 128.
        mask.Destroy();
        Step();
    }
}

TEST_F(Drawing, CanvasesSortAndGroupsFade)
{
    Node& lifted = Put<Image>(Middle, Sprite(), Color{1, 0, 0}).GetNode();
    Put<Image>(Screen, Sprite(), Color{0, 0, 1});
    Draw();
    // Siblings are drawn in order, so the later blue image covers the red one until a canvas of
    // its own lifts the latter.
    EXPECT_EQ(At(100, 100), Blue);

    Canvas& layer = lifted.Add<Canvas>().SetSortingOrder(1);
    Draw();
    EXPECT_EQ(At(100, 100), Red);

    lifted.Add<CanvasGroup>().SetAlpha(0.5f);
    Draw();
    EXPECT_NEAR(At(100, 100).r, 128, 1);
    EXPECT_NEAR(At(100, 100).b, 127, 1);

    // Without its canvas the red image falls back into sibling order, below the blue one.
    layer.SetEnabled(false);
    Draw();
    EXPECT_EQ(At(100, 100), Blue);
}

TEST_F(Drawing, BesideTheViewportTheWindowKeepsItsOwnColourEvenUnderABackdrop)
{
    constexpr Rgba Green{0, 255, 0, 255};
    Stage::Current().SetSurroundColor(Color{0, 1, 0});
    Stage::Current().SetWidestShape(0.5f);
    Step();
    // The canvas now shows 200 by 400 units in the middle half of the window.
    Put<Image>({0, 0, 200, 400}, Sprite(), Color{0, 0, 1});
    // A unit is half a pixel here and x = 0 lies at pixel 50. This rectangle would reach from
    // pixel 0 to 75 across and from 50 to 100 up, but the part left of pixel 50 is cut.
    Put<Image>({-100, 100, 150, 100}, Sprite(), Color{1, 0, 0});
    Draw();
    EXPECT_EQ(At(20, 150), Green);
    EXPECT_EQ(At(40, 75), Green) << "what reaches out of the viewport is cut at its edge";
    EXPECT_EQ(At(60, 75), Red);
    EXPECT_EQ(At(100, 150), Blue);
    EXPECT_EQ(At(149, 10), Blue);
    EXPECT_EQ(At(150, 10), Green);
}

TEST_F(Drawing, AMeshEffectKeepsSoftEdges)
{
    struct Reddener : MeshEffect
    {
        // Overwrites the whole colour, alpha included, so an edge whose softness lay in the vertex
        // colours would turn hard and the area would change.
        void ModifyMesh(std::span<Vertex> vertices) override
        {
            for (Vertex& vertex : vertices)
                vertex.color = {1, 0, 0, 1};
        }
    };
    Node& node = Put<Image>(Middle, Sprite::Pill()).GetNode();
    Draw();
    const float area = RedArea();
    node.Add<Reddener>();
    Draw();
    EXPECT_EQ(At(100, 100), Red);
    // White and red hold the same amount of red, so the two areas can be compared directly.
    EXPECT_NEAR(RedArea(), area, 1);
}

TEST_F(Drawing, ATextureIsUprightAndOutlivesItsRendererButNotDestroy)
{
    Bitmap pixels(40, 40, Blue);
    // The first 20 of 40 rows are the upper half, so red has to appear on top.
    std::ranges::fill(pixels.Pixels().first(40 * 20), Red);
    const Texture texture(pixels);
    RawImage& image = Put<RawImage>({0, 50, 200, 100}, RawImage::Fit::Contain).SetTexture(texture);
    Draw();
    EXPECT_EQ(At(100, 140), Red);
    EXPECT_EQ(At(100, 60), Blue);
    // Contain fits the square picture as 100 by 100 into the middle, from x = 50 to 150, and
    // leaves the sides empty.
    EXPECT_EQ(At(40, 140), Black);
    EXPECT_TRUE(texture.ReadPixels() == pixels);

    // emplace destroys the old renderer before it makes the new one, so the picture has to be
    // brought to the new one from pixels kept elsewhere.
    renderer.emplace(WindowSettings{.offscreen = true});
    image.SetGrayscale(1);
    Draw();
    EXPECT_EQ(At(100, 140), (Rgba{76, 76, 76, 255}));

    texture.Destroy();
    Draw();
    EXPECT_FALSE(image.GetTexture());
    EXPECT_EQ(At(100, 140), Black);
}

TEST_F(Drawing, AFinePatternMinifiesToAnEvenGreyWhetherItsMipmapsAreMadeAheadOrNot)
{
    // Clear red between white, in the upper row: blending before premultiplying would tint the grey.
    constexpr Rgba ClearRed{255, 0, 0, 0};
    for (const auto& [other, row] : {std::pair(Black, 0), std::pair(ClearRed, 100)})
    {
        // Both sides are odd, so halving does not come out even: 1023 gives 511. About ten pixels
        // of the pattern fall on each one drawn.
        Bitmap checks(1023, 1021);
        for (int y = 0; y < checks.Height(); ++y)
        {
            for (int x = 0; x < checks.Width(); ++x)
                checks.At(x, y) = (x + y) % 2 ? White : other;
        }
        Put<RawImage>({0, static_cast<float>(row), 100, 100}).SetTexture(Texture(checks));
        const Texture madeAhead(TexturePixels::Of(checks));
        madeAhead.UploadAhead();
        Put<RawImage>({100, static_cast<float>(row), 100, 100}).SetTexture(madeAhead);
    }
    Draw();
    for (int x = 0; x < 200; ++x)
    {
        // Walks the diagonal of each of the four pictures, which are 100 by 100.
        for (const int y : {x % 100, 100 + x % 100})
        {
            ASSERT_NEAR(At(x, y).r, 128, 4) << x << ", " << y;
            ASSERT_NEAR(At(x, y).g, 128, 4) << x << ", " << y;
        }
    }
}

TEST_F(Drawing, APictureInTheRoomOfOneLetGoShowsOnlyItsOwnPixelsAtEverySize)
{
    RawImage& large = Put<RawImage>({0, 0, 100, 100});
    // Drawn at 10 by 10, the picture comes from a much smaller level than at 100 by 100. A level
    // left over from the previous colour would show here even if the large one were right.
    RawImage& small = Put<RawImage>({100, 0, 10, 10});
    for (const Rgba colour : {Red, Blue, White})
    {
        const Texture picture(TexturePixels::Of(Bitmap(300, 300, colour)));
        large.SetTexture(picture);
        small.SetTexture(picture);
        Draw();
        EXPECT_EQ(At(50, 50), colour);
        EXPECT_EQ(At(105, 5), colour);
        picture.Destroy();
    }
}

TEST_F(Drawing, APictureTakenUpOverFramesDrawsLikeOneUploadedAtOnceAtEverySize)
{
    // Fine detail and soft edges, which every level of the chain shows differently.
    Bitmap pixels(301, 203);
    for (int y = 0; y < pixels.Height(); ++y)
    {
        for (int x = 0; x < pixels.Width(); ++x)
            pixels.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 5),
                               static_cast<std::uint8_t>((x + y) * 3), static_cast<std::uint8_t>(128 + x * y % 128)};
    }
    const Texture ahead(TexturePixels::Of(pixels));
    ahead.UploadAhead();
    Draw();
    // One Draw is not enough to take up a picture of this size; the second completes it.
    EXPECT_FALSE(ahead.IsUploaded());
    Draw();
    ASSERT_TRUE(ahead.IsUploaded());

    const Texture atOnce(TexturePixels::Of(pixels));
    // Each size shrinks the picture by a different amount, so that different levels of the chain
    // come into play. The copies must match exactly, with no tolerance.
    for (const int side : {100, 47, 13, 3})
    {
        canvas->DestroyChildren();
        const float size = static_cast<float>(side);
        Put<RawImage>({0, 0, size, size}).SetTexture(ahead);
        Put<RawImage>({100, 0, size, size}).SetTexture(atOnce);
        Draw();
        for (int y = 0; y < side; ++y)
        {
            for (int x = 0; x < side; ++x)
                ASSERT_EQ(At(x, y), At(100 + x, y)) << side << ": " << x << ", " << y;
        }
    }
}

TEST_F(Drawing, APictureLetGoHalfwayLeavesItsRoomToTheNextAndOneWhoseRendererGoesKeepsItsPixels)
{
    {
        const Texture dropped(TexturePixels::Of(Bitmap(300, 300, Red)));
        dropped.UploadAhead();
        Draw();
        ASSERT_FALSE(dropped.IsUploaded());
    }
    const Texture next(TexturePixels::Of(Bitmap(300, 300, Blue)));
    next.UploadAhead();
    Draw();
    // A single Draw is enough this time, though the dropped picture of the same size was
    // unfinished after one: its room is already there.
    EXPECT_TRUE(next.IsUploaded());
    RawImage& image = Put<RawImage>(Screen).SetTexture(next);
    Draw();
    EXPECT_EQ(At(100, 100), Blue);
    EXPECT_EQ(At(199, 199), Blue);

    const Bitmap white(300, 300, White);
    const Texture kept(TexturePixels::Of(white));
    kept.UploadAhead();
    Draw();
    // The picture before still holds its room, so this one is halfway again when its pixels are
    // read and the renderer is replaced.
    ASSERT_FALSE(kept.IsUploaded());
    EXPECT_TRUE(kept.ReadPixels() == white);
    renderer.emplace(WindowSettings{.offscreen = true});
    image.SetTexture(kept);
    Draw();
    EXPECT_EQ(At(100, 100), White);
    EXPECT_TRUE(kept.ReadPixels() == white);
}

TEST_F(Drawing, RastersAreKeptWhileScalingAndSharpenedAtRest)
{
    Put<Label>(Middle, "Hello");
    Put<Image>(Middle, Sprite::Icon("star"));
    // The label was put first, so its raster is in batch 0 and the star's in batch 1.
    const auto textures = [this] { return std::pair(list.Batches().at(0).texture, list.Batches().at(1).texture); };
    EXPECT_FALSE(Collect());
    const auto before = textures();

    for (const float scale : {0.9f, 0.7f, 0.5f})
    {
        canvas->SetScale(scale);
        // While the scale changes from one frame to the next, the old rasters are stretched and
        // another frame is asked for. The Collect after the loop finds the scale at rest and
        // paints them anew at half the width.
        EXPECT_TRUE(Collect());
        EXPECT_TRUE(textures() == before);
    }
    EXPECT_FALSE(Collect());
    EXPECT_NEAR(textures().first.Width(), before.first.Width() / 2, 4);
    EXPECT_NEAR(textures().second.Width(), before.second.Width() / 2, 2);

    // Moves everything far off the 200 pixel screen, and what cannot be seen must not produce a
    // batch.
    canvas->SetX(1000);
    Collect();
    EXPECT_TRUE(list.Batches().empty());
}

TEST_F(Drawing, MissingArtAndIconsAreLoggedOnceAndDrawNothing)
{
    std::vector<std::string> errors;
    Log::SetSink([&errors](Log::Severity, std::string_view message) { errors.emplace_back(message); });
    // Two sizes ask for the same missing piece twice, yet each name may be reported only once.
    for (const float side : {50.0f, 100.0f})
    {
        Put<Image>({0, 0, side, side}, Sprite::Art("no-such-art"));
        Put<Image>({0, 0, side, side}, Sprite::Icon("no_such_icon"));
    }
    Draw();
    // The sink writes into the local vector, so it must be removed before that goes.
    Log::SetSink({});
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("no-such-art"), testing::HasSubstr("no_such_icon")));
    EXPECT_EQ(RedArea(), 0);

    for (const Sprite& sprite : {Sprite::Art("coin"), Sprite::Icon("lens"), Sprite::Emoji("🙂")})
    {
        canvas->DestroyChildren();
        Put<Image>({0, 50, 200, 100}, sprite);
        Draw();
        // The pieces are roughly square, so the height of 100 limits them and they must not
        // stretch to the 200 of width.
        EXPECT_NEAR(InkBounds().width, 90, 10) << sprite.Name();
        EXPECT_LT((InkBounds().Center() - Middle.Center()).Length(), 3) << sprite.Name();
    }
}

TEST_F(Drawing, EmojiArtAndIconsNewToTheScreenComeClearAndAreFilledByAWorkerWhileWhatIsShownPaintsNewSizesAtOnce)
{
    const auto isClear = [](const Texture& raster) {
        return std::ranges::all_of(raster.ReadPixels().Pixels(), [](Rgba pixel) { return pixel.a == 0; });
    };
    const auto rasters = [this] {
        std::vector<Texture> shown;
        for (const DrawList::Batch& batch : list.Batches())
            shown.push_back(batch.texture);
        return shown;
    };
    Image& emoji = Put<Image>({0, 50, 100, 100}, Sprite::Emoji("🙂"));
    Image& art = Put<Image>({100, 50, 100, 100}, Sprite::Art("coin"));
    Image& icon = Put<Image>({50, 100, 100, 100}, Sprite::Icon("lens"));
    Collect();
    const std::vector<Texture> first = rasters();
    ASSERT_EQ(first.size(), 3u);
    for (const Texture& raster : first)
    {
        // A raster is two pixels wider than its image: 102 for 100, and below 62 for 60 and 82 for
        // 80.
        EXPECT_EQ(raster.Width(), 102);
        EXPECT_TRUE(isClear(raster));
    }

    // An emoji is decoded first, and then fitted.
    for (int round = 0; round < 2; ++round)
    {
        Workers::Drain();
        MainThread::RunPosted();
    }
    // The filled rasters have to ask for a frame themselves, or the screen would go on showing the
    // clear ones.
    EXPECT_TRUE(Stage::Current().TakeChanged());
    // These are the textures collected before, so they were filled in place and not exchanged for
    // others.
    for (const Texture& raster : first)
        EXPECT_FALSE(isClear(raster));

    for (Image* image : {&emoji, &art, &icon})
        image->GetNode().SetSize({60, 60});
    // The raster is kept while the size changes, and made anew once it has settled.
    Collect();
    Collect();
    for (const Texture& raster : rasters())
    {
        EXPECT_EQ(raster.Width(), 62);
        // No worker was drained since the size changed, so these were painted during Collect
        // itself.
        EXPECT_FALSE(isClear(raster));
    }

    // What is new to the screen may wait, even where the same piece was painted before.
    for (const Sprite& sprite : {Sprite::Emoji("🙂"), Sprite::Art("coin"), Sprite::Icon("lens")})
        Put<Image>({120, 120, 80, 80}, sprite);
    Collect();
    const std::vector<Texture> shown = rasters();
    EXPECT_EQ(
        std::ranges::count_if(shown, [&](const Texture& raster) { return raster.Width() == 82 && isClear(raster); }),
        3);
}

TEST_F(Drawing, ManyNewTextsMayComeOverSeveralFramesWhileAStillFrameShowsThemAll)
{
    constexpr size_t Lines = 30;
    // The words differ between the two calls, so the second set consists of new texts and cannot
    // reuse what was painted for the first.
    const auto putLines = [this](std::string_view words) {
        canvas->DestroyChildren();
        for (size_t i = 0; i < Lines; ++i)
            Put<Label>(Screen, fmt::format("{} {}: the quick brown fox jumps over the lazy dog, and then the lazy dog "
                                           "wakes and chases the fox all the way home",
                                           words, i));
        // The old lines go, and a new frame begins.
        Step();
    };
    putLines("Still");
    // Draw asks for still quality, which must not leave any text for later.
    Draw();
    EXPECT_EQ(list.Batches().size(), Lines);

    putLines("Frames");
    for (int frame = 0; frame < 30; ++frame, Step())
    {
        const bool asksForMore = Collect();
        if (list.Batches().size() == Lines)
            break;
        EXPECT_TRUE(asksForMore) << "a frame that leaves texts out asks for the next";
    }
    EXPECT_EQ(list.Batches().size(), Lines);
}

TEST_F(Drawing, AFrameThatHasAlreadyWorkedLongPaintsOneNewTextAndLeavesTheRestToTheNext)
{
    constexpr size_t Lines = 5;
    Collect();
    for (size_t i = 0; i < Lines; ++i)
        Put<Label>(Screen, fmt::format("Line {}", i));
    Step();
    // Building a new screen, say: processor time, which a busy machine does not shorten.
    for (const double start = Clock::ThreadMilliseconds(); Clock::ThreadMilliseconds() - start < 5;)
    {}
    EXPECT_TRUE(Collect()) << "a frame that leaves texts out asks for the next";
    EXPECT_EQ(list.Batches().size(), 1u);

    // A fresh frame paints as many as its budget allows, and always at least one, however slow the build.
    for (size_t shown = 1; shown < Lines; shown = list.Batches().size())
    {
        Step();
        Collect();
        // Stops the test at the first frame without progress; otherwise this loop might never end.
        ASSERT_GT(list.Batches().size(), shown) << "each frame paints at least one of the texts left";
    }
    EXPECT_EQ(list.Batches().size(), Lines);
}

TEST_F(Drawing, ACutoutFollowsItsHoles)
{
    Node& hole = canvas->AddChild("Hole").Place(Anchor::Center, {80, 80});
    Put<Cutout>(Screen, Color::White()).AddHole(hole);
    Draw();
    EXPECT_EQ(At(100, 100), Black);
    // The hole is a circle of radius 40 in its 80 by 80 node, so about 5027 of the 40,000 pixels
    // go dark.
    EXPECT_NEAR(RedArea(), 40000 - Pi * 1600, 200);

    hole.SetX(70);
    // Only the node moved; the cutout reads its place anew at each Draw, without another AddHole.
    Draw();
    EXPECT_EQ(At(100, 100), White);
    EXPECT_EQ(At(170, 100), Black);

    hole.SetActive(false);
    Draw();
    EXPECT_EQ(RedArea(), 40000);
}

TEST_F(Drawing, ParticlesFlyDieAndThenAskForNoFrames)
{
    // Lower and upper bounds are equal, so nothing depends on chance: 100 units a second straight
    // up from the centre at 100 reach y = 150 after half a second.
    Particles& sparks =
        Put<Particles>({90, 90, 20, 20}, ParticleSettings{.burst = 5, .speed = {100, 100}, .direction = {90, 90}});
    sparks.Play();
    Wait(0.5);
    Draw();
    EXPECT_EQ(At(100, 150), White);

    Wait(0.6);
    // By now 1.1 seconds have passed and the sparks are dead. The count has to stand still from
    // here on, as an effect that is over must not keep asking for frames.
    const int frames = GetEngine().ChangedFrames();
    Wait(0.5);
    Draw();
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(GetEngine().ChangedFrames(), frames);
    EXPECT_EQ(RedArea(), 0);
}

} // namespace
} // namespace pelmora::test
