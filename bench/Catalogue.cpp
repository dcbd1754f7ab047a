#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/LibraryManager.h"
#include "content/network/NetworkConnection.h"
#include "content/textures/TexturesManager.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Threads.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "platform/Platform.h"
#include "progress/ProgressManager.h"
#include "support/LoopbackServer.h"
#include "support/TestFiles.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

namespace pelmora
{
namespace
{

constexpr int PicturesOnAPage = 500;

void Publish(test::LoopbackServer& server, int pictures)
{
    Json index;
    for (int page = 0; page < pictures / PicturesOnAPage; ++page)
    {
        Json items;
        for (std::int64_t number = page * PicturesOnAPage; number < (page + 1) * PicturesOnAPage; ++number)
        {
            const std::int64_t date = 1'600'000'000'000 + number * 7919 % pictures * 1000;
            items.push_back({{"key", fmt::format("picture{}", number)},
                             {"date", date},
                             {"lastupdate", date},
                             {"hard_mode", number % 7 == 0},
                             {"type", number % 10 == 0 ? 3 : 0},
                             {"categories", {"Nature"}}});
        }
        server.ServeJson(fmt::format("/db/pages/{}", page), items.dump());
        index[std::to_string(page)] = {{"page", page}, {"modified", 1}};
    }
    server.ServeJson("/db/pages/index", index.dump());
}

/// The processor time of every thread of the process, in milliseconds.
double ProcessMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

/// The services of one run of the app, against the server.
class App
{
public:
    App(const test::TempFolder& folder, const test::LoopbackServer& server) : _engine({.dataDir = folder / "data"})
    {
        platform::Options().server = server.Url();
        Paths::SetPackaged(folder / "nothing");
        NetworkConnection::IsConnectedNow();
        MainManager::SetGameConfig(std::make_shared<GameConfig>(GameConfig::Load()));
        MainManager::SetDataManager(std::make_shared<DataManager>(_textures));
        MainManager::SetProgressManager(std::make_shared<ProgressManager>());
        MainManager::SetLibraryManager(std::make_shared<LibraryManager>(MainManager::ProgressManager().Get()));
        MainManager::RoutineHost().StartRoutine(MainManager::DataManager()->UpdateDataFromServer());
    }

    /// Runs until the library is up to date. Gives the longest frame, in milliseconds.
    double UntilUpdated()
    {
        double longest = 0;
        while (!MainManager::DataManager()->IsLibraryUpdated())
        {
            BackgroundJob::WaitForAll(std::chrono::seconds(60));
            const double start = Clock::ThreadMilliseconds();
            _engine.Step(1.0 / 60);
            longest = std::max(longest, Clock::ThreadMilliseconds() - start);
        }
        return longest;
    }

private:
    TexturesManager _textures;
    Engine _engine;
};

/// One launch: the processor time of all threads until the library was up to date, and its longest main-thread
/// frame, in milliseconds.
struct Launched
{
    double milliseconds = 0;
    double longestFrame = 0;
    bool complete = false;
};

/// A catalogue of so many pictures on a server of its own, and the launches of the app against it: each of a new
/// player, who fetches, parses and stores every page and builds and stores the library, or each of a returning
/// player, whose stored library is loaded while the server has nothing new.
class Catalogue
{
public:
    Catalogue(int pictures, bool returning) : _pictures(pictures), _returning(returning)
    {
        Publish(_server, pictures);
        if (returning)
            LaunchIn(_returningFolder);
    }

    Launched Launch()
    {
        if (_returning)
            return LaunchIn(_returningFolder);
        const test::TempFolder folder;
        return LaunchIn(folder);
    }

private:
    /// The app's quit is not counted: it is no part of the start.
    Launched LaunchIn(const test::TempFolder& folder)
    {
        const double start = ProcessMilliseconds();
        auto app = std::make_unique<App>(folder, _server);
        Launched launched{.longestFrame = app->UntilUpdated()};
        launched.milliseconds = ProcessMilliseconds() - start;
        launched.complete = MainManager::ProgressManager()->GetAllImages().Count() >= _pictures;
        app.reset();
        // What the run left to the workers, freeing its library, would otherwise count towards the next.
        Workers::Drain();
        return launched;
    }

    int _pictures;
    bool _returning;
    test::LoopbackServer _server;
    test::TempFolder _returningFolder;
};

double Median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// How the work of a launch grows with ten times the pictures. A shared machine's weather moves the work of a launch
/// by a tenth from one minute to the next, more than the ratio's margin, so the larger catalogue is never measured
/// at another time than the smaller: each iteration launches the smaller catalogue as often before one launch of the
/// larger as after it, and gives the ratio of that launch to their mean. The figure is the median of those ratios.
void Scaling(benchmark::State& state, bool returning, int smallAround)
{
    Catalogue small(10'000, returning);
    Catalogue large(100'000, returning);
    std::vector<double> ratios;
    std::vector<double> smallMs;
    std::vector<double> largeMs;
    double longestFrame = 0;
    for (auto _ : state)
    {
        std::vector<Launched> launches;
        for (int i = 0; i < 2 * smallAround + 1; ++i)
            launches.push_back(i == smallAround ? large.Launch() : small.Launch());
        if (!std::ranges::all_of(launches, &Launched::complete))
            return state.SkipWithError("pictures are missing");
        double smallSum = 0;
        for (int i = 0; i < 2 * smallAround + 1; ++i)
        {
            if (i != smallAround)
                smallSum += launches[i].milliseconds, smallMs.push_back(launches[i].milliseconds);
        }
        largeMs.push_back(launches[smallAround].milliseconds);
        ratios.push_back(largeMs.back() / (smallSum / (2 * smallAround)));
        longestFrame = std::max(longestFrame, launches[smallAround].longestFrame);
    }
    state.counters["ratio"] = Median(ratios);
    state.counters["smallMs"] = Median(smallMs);
    state.counters["largeMs"] = Median(largeMs);
    state.counters["largeLaunches"] = static_cast<double>(largeMs.size());
    state.counters["longestFrameMs"] = longestFrame;
}

void FirstUpdate(benchmark::State& state)
{
    Scaling(state, false, 3);
}
BENCHMARK(FirstUpdate)->Iterations(21)->Unit(benchmark::kMillisecond);

/// The smaller start-up takes some tens of milliseconds, so more of them make up its mean.
void ReturningStart(benchmark::State& state)
{
    Scaling(state, true, 5);
}
BENCHMARK(ReturningStart)->Iterations(21)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelmora
