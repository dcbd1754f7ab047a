#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/LibraryManager.h"
#include "content/network/NetworkConnection.h"
#include "content/textures/TexturesManager.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "platform/Platform.h"
#include "progress/ProgressManager.h"
#include "support/LoopbackServer.h"
#include "support/TestFiles.h"

#include "engine/core/Threads.h"

#include <benchmark/benchmark.h>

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
    double UntilUpdated(benchmark::State& state)
    {
        double longest = 0;
        while (!MainManager::DataManager()->IsLibraryUpdated())
        {
            BackgroundJob::WaitForAll(std::chrono::seconds(60));
            const double start = Clock::ThreadMilliseconds();
            _engine.Step(1.0 / 60);
            longest = std::max(longest, Clock::ThreadMilliseconds() - start);
        }
        if (MainManager::ProgressManager()->GetAllImages().Count() < state.range(0))
            state.SkipWithError("pictures are missing");
        return longest;
    }

private:
    TexturesManager _textures;
    Engine _engine;
};

/// One run of the app until its library is up to date. Gives its longest frame, in milliseconds. The app's quit is
/// not counted: it is no part of the start.
double Launch(const test::TempFolder& folder, const test::LoopbackServer& server, benchmark::State& state)
{
    auto app = std::make_unique<App>(folder, server);
    const double longest = app->UntilUpdated(state);
    state.PauseTiming();
    app.reset();
    // What the run left to the workers, freeing its library, would otherwise count towards the next.
    Workers::Drain();
    state.ResumeTiming();
    return longest;
}

/// The longest main-thread frame of all the runs, in processor time.
void ReportLongestFrame(benchmark::State& state, double longest)
{
    state.counters["longest_frame_ms"] = longest;
}

/// Every page is fetched, parsed and stored, and the library is built and stored.
void FirstUpdate(benchmark::State& state)
{
    test::LoopbackServer server;
    Publish(server, static_cast<int>(state.range(0)));
    double longestFrames = 0;
    for (auto _ : state)
    {
        auto folder = std::make_unique<test::TempFolder>();
        longestFrames = std::max(longestFrames, Launch(*folder, server, state));
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    ReportLongestFrame(state, longestFrames);
}

/// The stored library is loaded, and the server has nothing new.
void ReturningStart(benchmark::State& state)
{
    test::LoopbackServer server;
    Publish(server, static_cast<int>(state.range(0)));
    const test::TempFolder folder;
    App(folder, server).UntilUpdated(state);
    double longestFrames = 0;
    for (auto _ : state)
        longestFrames = std::max(longestFrames, Launch(folder, server, state));
    ReportLongestFrame(state, longestFrames);
}

/// The CPU column counts every thread. The smaller catalogue runs more often, so that both sizes measure some
/// hundreds of milliseconds a repetition and a moment of the machine's weather weighs little in their ratio.
void Register(const char* name, void (*function)(benchmark::State&), int smallRuns)
{
    for (const auto& [pictures, runs] : {std::pair{10'000, smallRuns}, std::pair{100'000, 5}})
        benchmark::RegisterBenchmark(name, function)
            ->Arg(pictures)
            ->Iterations(runs)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
}

[[maybe_unused]] const bool Registered = [] {
    Register("FirstUpdate", FirstUpdate, 10);
    Register("ReturningStart", ReturningStart, 40);
    return true;
}();

} // namespace
} // namespace pelmora
