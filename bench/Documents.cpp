#include "content/documents/LibraryPages.h"
#include "engine/io/Json.h"

#include <benchmark/benchmark.h>

namespace pelmora
{
namespace
{

/// A pages index as a server that lists far more pages than any catalogue has would send it.
std::string LargeIndex(int pages)
{
    Json index = Json::object();
    for (int page = 0; page < pages; ++page)
        index[std::to_string(page)] = {{"page", page}, {"modified", 1}};
    return json::Write(index);
}

void ReadPagesIndex(benchmark::State& state)
{
    const std::string text = LargeIndex(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        LibraryPagesInfo index;
        benchmark::DoNotOptimize(index.Parse(text));
    }
}
BENCHMARK(ReadPagesIndex)->Arg(10'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
} // namespace pelmora
