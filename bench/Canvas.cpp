/*
 * Times a scrolling canvas in three ways: update, layout and draw list alone, the same with the
 * renderer's drawing added, and frames in which nothing is scrolled. Each run builds its own
 * Gallery before its timed loop, so setting up the scene is not measured. The two scrolling runs
 * step the engine through Scroll and then turn its stage into a draw list themselves, while the
 * idle run hands a renderer to the engine and just steps it.
 */
#include "engine/canvas/Canvas.h"
#include "engine/Engine.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/input/ScrollView.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>

namespace pelmora
{
namespace
{

constexpr double FrameSeconds = 1.0 / 60;
constexpr int Cards = 72;

/// A scrolling grid of picture cards, seven nodes each: a little over 500 nodes on a screen of 450 x 975.
class Gallery
{
public:
    Gallery() : engine({.dataDir = _folder.Path()})
    {
        Node& root =
            engine.GetStage().PersistentScene().Root().AddChild<Canvas>("Canvas").ExpandFrom({1125, 2436}).GetNode();
        root.Add<Image>(Sprite(), Color::Hex(0xF6F5FB));
        Node& viewport = root.AddChild<Mask>("Viewport").GetNode().Fill(Insets::Symmetric(33, 100));
        Node& content = viewport.AddChild("Content").DockTop(0);
        content.Add<GridLayout>(GridSettings{.columns = 2, .spacing = {33, 33}});
        content.Add<SizeFitter>(SizeFitter::Axes::Height);
        _scroll = viewport.Add<ScrollView>(ScrollView::Settings{}).SetContent(content);
        for (int card = 0; card < Cards; ++card)
            AddCard(content.AddChild("Card"), card);
        engine.Step(FrameSeconds);
    }

    /// One frame of flinging up and down the grid.
    void Scroll()
    {
        const float place = _scroll->NormalizedPosition().y;
        // The sign changes only near the ends and is kept in between: at 0.97 the speed becomes
        // 3000 and stays so until the position drops below 0.05, where it becomes -3000. Taking
        // std::abs first lets several frames in a row fall inside an end zone, where a plain
        // negation would flip the direction each time.
        _speed = place > 0.95f ? std::abs(_speed) : place < 0.05f ? -std::abs(_speed) : _speed;
        _scroll->SetVelocity({0, _speed});
        engine.Step(FrameSeconds);
    }

private:
    static void AddCard(Node& card, int number)
    {
        // Card 71, the last, gives 213. With more than 86 cards the byte would wrap: card 86 would
        // get 258 - 256 = 2.
        const auto shade = static_cast<std::uint8_t>(number * 3);
        card.AddChild<Image>("Shadow", Sprite::Shadow(44, 24), Color::Black().WithAlpha(0.2f));
        card.AddChild<RawImage>("Picture", RawImage::Fit::Cover, 44)
            .SetTexture(Texture(Bitmap(400, 400, {shade, 160, 90, 255})));
        Node& badge =
            card.AddChild<Image>("Badge", Sprite::Pill()).GetNode().Place(Anchor::BottomLeft, {170, 80}, {24, 24});
        badge.AddChild<Label>("Count", fmt::format("{} / {}", number, Cards), TextStyle{.size = 38});
        Node& mark = card.AddChild<Image>("Mark", Sprite::Pill(), Color::Hex(0x2FC07A)).GetNode();
        mark.Place(Anchor::TopRight, {90, 90}, {-24, -24}).AddChild<Image>("Icon", Sprite::Icon("check"));
    }

    // Must stay declared before the engine, which takes its path on construction; destruction runs
    // in reverse, so the folder also outlives the engine.
    test::TempFolder _folder;
    Ref<ScrollView> _scroll;
    float _speed = 3000;

public:
    Engine engine;
};

void ScrollUpdateLayoutAndDrawList(benchmark::State& state)
{
    Gallery gallery;
    CanvasTree tree;
    DrawList list;
    for (auto _ : state)
    {
        gallery.Scroll();
        tree.Draw(gallery.engine.GetStage(), list);
    }
    // Counted after the loop and so untimed; the batches are those of the last frame's list.
    state.counters["nodes"] = tree.Collect(gallery.engine.GetStage()).size();
    state.counters["batches"] = list.Batches().size();
}
BENCHMARK(ScrollUpdateLayoutAndDrawList)->Unit(benchmark::kMillisecond);

void ScrollWholeFrame(benchmark::State& state)
{
    Renderer renderer({.offscreen = true});
    Gallery gallery;
    CanvasTree tree;
    DrawList list;
    const auto frame = [&] {
        gallery.Scroll();
        tree.Draw(gallery.engine.GetStage(), list);
        renderer.Draw(list);
        renderer.Finish();
    };
    // The first drawing happens here, outside the timed loop.
    frame();
    for (auto _ : state)
        frame();
}
BENCHMARK(ScrollWholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(300);

void Idle(benchmark::State& state)
{
    Gallery gallery;
    gallery.engine.SetRenderer(std::make_unique<Renderer>(WindowSettings{.offscreen = true}));
    for (int frame = 0; frame < 10; ++frame)
        gallery.engine.Step(FrameSeconds);
    const int before = gallery.engine.ChangedFrames();
    for (auto _ : state)
        gallery.engine.Step(FrameSeconds);
    // A total over all timed steps, not an average; the ten frames before the loop are subtracted.
    state.counters["framesDrawn"] = gallery.engine.ChangedFrames() - before;
}
BENCHMARK(Idle)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace pelmora
