/*
 * Times ProgressManager::UpdateLibrary on made-up libraries of 2,500 to 20,000 pictures.
 * MakeLibrary writes the progress files into the engine's data folder and returns the matching
 * pictures; each timed iteration then passes that same list in again, and the results are fitted
 * to a linear cost.
 */
#include "app/MainManager.h"
#include "content/GameConfig.h"
#include "content/documents/LevelInfo.h"
#include "progress/ProgressManager.h"
#include "progress/daily/DailyLibrary.h"
#include "support/EngineTest.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace pelmora
{
namespace
{

struct RunningEngine : test::EngineTest
{
    // The override makes the fixture a concrete type, so a benchmark can create it as a local
    // object without a test runner.
    void TestBody() override {}
};

/// Every second picture is a daily one, and half of each kind have a progress file.
LevelInfoList MakeLibrary(int count, const std::filesystem::path& progressFolder)
{
    LevelInfoList pictures;
    for (int i = 0; i < count; ++i)
    {
        // The multiplier is odd, so the product, which wraps at 64 bits, differs for every index.
        auto picture = std::make_shared<LevelInfo>(fmt::format("picture-{:016x}", i * 0x9E3779B97F4A7C15));
        if (i % 2 == 1)
        {
            picture->type = static_cast<int>(IGameplay::GameType::DAILY);
            picture->dailydate = DailyLibrary::StartDate().AddDays(i / 10).ToString("yyyy-MM-dd");
            // Five daily pictures share a date: 1, 3, 5, 7 and 9 get indexes 1 to 5 on the first
            // day, and 11 starts the next day at 1.
            picture->daily_index = i / 2 % 5 + 1;
        }
        if (i % 4 < 2)
            test::WriteText(progressFolder / (picture->Key() + (i % 3 == 0 ? ".sfs" : ".cfs")), "");
        pictures.push_back(picture);
    }
    return pictures;
}

/// The main thread's time for one rebuild, the folder scan included. 10,000 pictures should fit into a frame.
void RebuildLibraryIndex(benchmark::State& state)
{
    RunningEngine engine;
    MainManager::SetGameConfig(std::make_shared<GameConfig>(GameConfig::Load()));
    const auto progress = ProgressManager::CreateProgressManager().Result();
    const LevelInfoList pictures = MakeLibrary(static_cast<int>(state.range()), engine.DataDir() / "Progress");

    for (auto _ : state)
        progress->UpdateLibrary(pictures);

    // Half the pictures have a file, so 2,500 pictures come with 1,250 to compare this count with.
    state.counters["files"] = progress->GetFinishedImages().Count() + progress->GetInProgressImages().Count();
    state.SetComplexityN(state.range());
}
BENCHMARK(RebuildLibraryIndex)
    ->Arg(2'500)
    ->Arg(5'000)
    ->Arg(10'000)
    ->Arg(20'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
} // namespace pelmora
