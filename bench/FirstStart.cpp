#include "app/Game.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/LibraryManager.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Stage.h"
#include "menu/Menu.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "support/GameTest.h"

#include <benchmark/benchmark.h>

namespace pelmora
{
namespace
{

/// Enough for a page's activation, which is spread over frames, and for its previews.
constexpr int FramesOfASwitch = 30;
constexpr double FrameSeconds = 1.0 / 60;
/// Two minutes of frames.
constexpr int FramesOfPatience = 120 * 60;

/// A new player's game, from the consent on, against the sample server with that many pictures.
class FirstStart : public test::GameTest
{
public:
    explicit FirstStart(int pictures)
    {
        pictureCount = pictures;
        settings.start = [] {
            ApplicationData::SetTutorShown(true);
            StartGame();
        };
        Launch();
        WaitUntil("the consent", [](const auto& state) { return state.FindTappable("Accept"); });
    }

    /// The longest main-thread frames of the catalogue's arrival, in milliseconds.
    struct Arrival
    {
        /// While the pages come, from a second after the acceptance, when the library has had its first view.
        double meanwhile = 0;
        /// From the frame that hands the whole catalogue over to the screens, over the frames after it.
        double handover = 0;
    };

    /// Accepts, and steps frames until the whole catalogue is in the library and the screens have taken it up.
    Arrival UntilCatalogued(int pictures)
    {
        Game().Tap("Accept");
        Game().Wait(1);
        // The library's first view, its first drawing included, is no part of the catalogue.
        StepFrame();
        Arrival arrival;
        double last = 0;
        for (int frame = 0; !Catalogued(pictures); ++frame)
        {
            if (frame == FramesOfPatience)
                throw std::runtime_error("the catalogue did not arrive");
            arrival.meanwhile = std::max(arrival.meanwhile, last);
            last = StepFrame();
        }
        arrival.handover = last;
        for (int frame = 0; frame < FramesOfASwitch; ++frame)
            arrival.handover = std::max(arrival.handover, StepFrame());
        return arrival;
    }

    /// The longest frame of the first view of the tab, in milliseconds.
    double FirstView(TabScreen tab)
    {
        const double start = Clock::ThreadMilliseconds();
        Inject<Menu>()->SelectTab(tab, true);
        double longest = Clock::ThreadMilliseconds() - start + StepFrame();
        for (int frame = 1; frame < FramesOfASwitch; ++frame)
            longest = std::max(longest, StepFrame());
        return longest;
    }

private:
    /// Gives the frame's processor time on the main thread, its draw list included, in milliseconds.
    double StepFrame()
    {
        const double start = Clock::ThreadMilliseconds();
        Game().Wait(FrameSeconds);
        _tree.Draw(Stage::Current(), _list);
        return Clock::ThreadMilliseconds() - start;
    }

    /// Half of the sample server's pictures are more than the packaged library has.
    static bool Catalogued(int pictures)
    {
        const auto& progress = MainManager::ProgressManager();
        return progress && progress->GetAllImages().Count() >= pictures / 2;
    }

    void TestBody() override {}

    CanvasTree _tree;
    DrawList _list;
};

/// The longest main-thread frames, in processor time, of a first start's catalogue: while its pages come
/// ("meanwhileMs"), its hand-over to the screens ("handoverMs"), and the daily tab's first view after it
/// ("dailyMs"). Each counter is the longest of the runs.
void FirstStartFrames(benchmark::State& state)
{
    const int pictures = static_cast<int>(state.range(0));
    FirstStart::Arrival longest;
    double daily = 0;
    for (auto _ : state)
    {
        FirstStart game(pictures);
        const FirstStart::Arrival arrival = game.UntilCatalogued(pictures);
        longest.meanwhile = std::max(longest.meanwhile, arrival.meanwhile);
        longest.handover = std::max(longest.handover, arrival.handover);
        daily = std::max(daily, game.FirstView(TabScreen::daily));
    }
    state.counters["meanwhileMs"] = longest.meanwhile;
    state.counters["handoverMs"] = longest.handover;
    state.counters["dailyMs"] = daily;
}

BENCHMARK(FirstStartFrames)->Arg(100'000)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelmora
