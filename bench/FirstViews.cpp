#include "drive/Driver.h"
#include "engine/canvas/input/Input.h"
#include "engine/core/Clock.h"
#include "engine/core/Threads.h"
#include "engine/render/Renderer.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace pelmora
{
namespace
{

/// The longest frame of one view: the main thread's processor time, and the whole frame in real time.
struct View
{
    std::string name;
    double mainThreadMs = 0;
    double wholeMs = 0;
    int frames = 0;
};

/// Steps the engine's frames as the window's host does, each drawn and finished by the renderer, and keeps the
/// longest. What the workers do meanwhile is no part of a frame, so that runs repeat.
class Frames
{
public:
    explicit Frames(drive::Driver& game) : _game(game)
    {
        // The window is open before the first frame, as the host opens it.
        auto renderer = std::make_unique<Renderer>(WindowSettings{.width = 450, .height = 975, .offscreen = true});
        renderer->Open();
        _game.GetEngine().SetRenderer(std::move(renderer));
    }

    void Step(View& view)
    {
        BackgroundJob::WaitForAll(std::chrono::seconds(10));
        const auto wallStart = std::chrono::steady_clock::now();
        const double start = Clock::ThreadMilliseconds();
        _game.GetEngine().Step(1.0 / 60);
        view.mainThreadMs = std::max(view.mainThreadMs, Clock::ThreadMilliseconds() - start);
        view.wholeMs =
            std::max(view.wholeMs,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
        ++view.frames;
    }

    /// Returns whether the condition came to hold within that many seconds of frames.
    bool StepUntil(View& view, const drive::Driver::Condition& condition, double seconds)
    {
        for (int frame = 0; frame < seconds * 60; ++frame)
        {
            if (condition(_game.State()))
                return true;
            Step(view);
        }
        return condition(_game.State());
    }

    void StepFor(View& view, double seconds)
    {
        (void)StepUntil(
            view, [](const auto&) { return false; }, seconds);
    }

    /// Taps the node once it can be tapped, and watches what comes for that long. False if it never could be.
    bool TapAndWatch(View& view, std::string_view name, double seconds)
    {
        View waiting;
        if (!StepUntil(
                waiting, [name](const auto& state) { return state.FindTappable(name) != nullptr; }, 10))
            return false;
        Input::Current().Press(0, drive::FlipY(_game.State().FindTappable(name)->rect.Center()));
        Step(view);
        Input::Current().Release(0);
        StepFor(view, seconds);
        return true;
    }

private:
    drive::Driver& _game;
};

class FirstSession : public test::GameTest
{
private:
    void TestBody() override {}
};

/// Closes the explanation that a page shows on its first visit, if it does.
void CloseAnyWindow(Frames& frames, FirstSession& session, View& view)
{
    for (const char* close : {"Close", "Ok"})
    {
        if (session.State().FindTappable(close))
        {
            frames.TapAndWatch(view, close, 1);
            return;
        }
    }
}

/// A new player's first session: every screen and dialog on the way is seen for the first time in the run. The time
/// shown is the longest frame of all in the main thread's processor time; the label names its view.
void FirstViews(benchmark::State& state)
{
    std::vector<View> views;
    for (auto _ : state)
    {
        FirstSession session;
        session.Launch();
        Frames frames(session.Game());
        const auto watch = [&](std::string name, const std::function<bool(View&)>& how) {
            View view{std::move(name)};
            if (how(view))
                views.push_back(view);
        };
        watch("the splash and the consent", [&](View& view) {
            return frames.StepUntil(
                view, [](const auto& s) { return s.FindTappable("Accept") != nullptr; }, 10);
        });
        watch("accepting the consent", [&](View& view) { return frames.TapAndWatch(view, "Accept", 3); });
        watch("leaving how to play", [&](View& view) { return frames.TapAndWatch(view, "Back", 3); });
        for (const char* tab : {"Tab.Events", "Tab.Daily", "Subtab.Trophies", "PreviousYear", "Tab.Collections",
                                "Tab.Settings", "Appearance", "Tab.Library"})
        {
            watch(tab, [&](View& view) {
                if (!frames.TapAndWatch(view, tab, 2))
                    return false;
                CloseAnyWindow(frames, session, view);
                return true;
            });
        }
    }
    const View* worst = &views.front();
    for (const View& view : views)
    {
        std::fprintf(stderr, "%-28s %5.1f ms main thread, %5.1f ms whole, of %d frames\n", view.name.c_str(),
                     view.mainThreadMs, view.wholeMs, view.frames);
        worst = view.mainThreadMs > worst->mainThreadMs ? &view : worst;
    }
    state.counters["worstMainThreadMs"] = worst->mainThreadMs;
    state.counters["views"] = static_cast<double>(views.size());
    state.SetLabel(worst->name);
}
BENCHMARK(FirstViews)->Unit(benchmark::kMillisecond)->Iterations(1);

/// A returning player's start, from the first frame until the splash has gone, with the data folder that
/// `BENCH_DATA` names and the server that `BENCH_SERVER` names. The time shown is the longest whole frame in real
/// time.
void SplashAnimation(benchmark::State& state)
{
    const char* data = std::getenv("BENCH_DATA");
    const char* server = std::getenv("BENCH_SERVER");
    if (!data || !server)
        return state.SkipWithError("BENCH_DATA and BENCH_SERVER name no returning player and no server");
    View splash{"splash"};
    for (auto _ : state)
    {
        test::TempFolder folder;
        std::filesystem::copy(data, folder.Path(), std::filesystem::copy_options::recursive);
        drive::Driver::Settings settings;
        settings.launch.dataDir = folder.Path();
        settings.launch.server = server;
        drive::Driver game(settings);
        Frames frames(game);
        if (!frames.StepUntil(
                splash, [](const auto& s) { return s.screen != "Splash"; }, 10))
            return state.SkipWithError("the splash did not go");
        state.SetIterationTime(splash.wholeMs / 1e3);
    }
    state.counters["wholeWorstMs"] = splash.wholeMs;
    state.counters["mainThreadWorstMs"] = splash.mainThreadMs;
    state.counters["frames"] = splash.frames;
}
BENCHMARK(SplashAnimation)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace
} // namespace pelmora
