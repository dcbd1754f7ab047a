#include "menu/Menu.h"

#include "engine/canvas/CanvasTree.h"
#include "engine/canvas/input/ScrollView.h"
#include "engine/core/Clock.h"
#include "engine/core/Threads.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "menu/library/CategoriesPanel.h"
#include "menu/library/FilteredTab.h"
#include "support/GameTest.h"
#include "ui/lists/RecyclingList.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace pelmora
{
namespace
{

constexpr int Pictures = 10'000;
/// Enough for a page's activation, which is spread over frames, and for its previews.
constexpr int FramesOfASwitch = 30;

class BigLibrary : public test::GameTest
{
public:
    BigLibrary()
    {
        pictureCount = Pictures;
        LaunchToMenu();
        Game().Wait(10);
    }

    /// Gives the longest of the frames from the change on, in milliseconds, without drawing.
    double LongestFrame(const Callback& change)
    {
        double longest = 0;
        for (int frame = 0; frame < FramesOfASwitch; ++frame)
        {
            const double start = Clock::ThreadMilliseconds();
            if (frame == 0)
                change();
            Game().Wait(1.0 / 60);
            longest = std::max(longest, Clock::ThreadMilliseconds() - start);
        }
        return longest;
    }

private:
    void TestBody() override {}
};

/// The time shown is the longest frame of going `there` and of coming `back`.
void Measure(benchmark::State& state, const Callback& there, const Callback& back)
{
    BigLibrary game;
    const auto roundTrip = [&] {
        const double going = game.LongestFrame(there);
        return std::max(going, game.LongestFrame(back));
    };
    state.counters["first_ms"] = roundTrip();
    for (auto _ : state)
        state.SetIterationTime(roundTrip() / 1e3);
}

void TabSwitch(benchmark::State& state, TabScreen other)
{
    Measure(
        state, [other] { Inject<Menu>()->SelectTab(other, true); },
        [] { Inject<Menu>()->SelectTab(TabScreen::library, true); });
}

void CategoryChange(benchmark::State& state)
{
    Measure(
        state, [] { CategoriesPanel::ChangeCategory("Animals", false); },
        [] { CategoriesPanel::ChangeCategory("All", false); });
}

/// The time shown is the 99th percentile of a frame's update, layout and draw list while the library is flung, in
/// processor time. `wholeWorstMs` is the longest whole frame of three runs, drawn by the software renderer at 450 x
/// 975, in real time.
void LibraryFling(benchmark::State& state)
{
    constexpr int Flings = 10;
    constexpr int FramesOfAFling = 60;
    BigLibrary game;
    ScrollView& library = Stage::Current().Find<FilteredTab>()->GetNode().GetInChildren<RecyclingList>()->Scroll();
    Renderer renderer({.width = 450, .height = 975, .offscreen = true});
    CanvasTree tree;
    DrawList list;
    // The new renderer's first frames take up every texture of the screen and warm its shaders, as the game does
    // behind its splash.
    tree.Draw(Stage::Current(), list);
    for (int frame = 0; frame < FramesOfASwitch; ++frame)
        renderer.Draw(list);
    renderer.Finish();
    std::vector<double> wholeFrames;
    for (auto _ : state)
    {
        std::vector<double> frames;
        for (int frame = 0; frame < Flings * FramesOfAFling; ++frame)
        {
            // The previews that the last frame asked for are drawn by the sample server meanwhile: no part of a frame.
            BackgroundJob::WaitForAll(std::chrono::seconds(10));
            const auto wallStart = std::chrono::steady_clock::now();
            const double start = Clock::ThreadMilliseconds();
            library.Content().SetY(library.Content().Position().y + 2.0f * (FramesOfAFling - frame % FramesOfAFling));
            game.Game().Wait(1.0 / 60);
            tree.Draw(Stage::Current(), list);
            frames.push_back(Clock::ThreadMilliseconds() - start);
            renderer.Draw(list);
            renderer.Finish();
            wholeFrames.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
        }
        std::ranges::sort(frames);
        state.SetIterationTime(frames[frames.size() * 99 / 100] / 1e3);
    }
    std::ranges::sort(wholeFrames);
    state.counters["wholeP99Ms"] = wholeFrames[wholeFrames.size() * 99 / 100];
    state.counters["wholeWorstMs"] = wholeFrames.back();
    state.SetLabel(renderer.DriverName());
}

void TenRoundTrips(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(TabSwitch, Events, TabScreen::current_event)->Apply(TenRoundTrips);
BENCHMARK_CAPTURE(TabSwitch, Daily, TabScreen::daily)->Apply(TenRoundTrips);
BENCHMARK_CAPTURE(TabSwitch, Collections, TabScreen::collections)->Apply(TenRoundTrips);
BENCHMARK_CAPTURE(TabSwitch, Settings, TabScreen::settings)->Apply(TenRoundTrips);
BENCHMARK(CategoryChange)->Apply(TenRoundTrips);
BENCHMARK(LibraryFling)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelmora
