/*
 * Times one picture-making function per benchmark over the same list of catalogue pictures, and
 * reports the mean size of its output.
 */
#include "catalogue/Catalogue.h"
#include "pictures/PictureFiles.h"

#include <benchmark/benchmark.h>

namespace pelmora::sample
{
namespace
{

constexpr int PicturesDrawn = 100;

/// Draws and encodes the first library pictures, which take in every place and every kind.
void Draw(benchmark::State& state, Bytes (*make)(const Recipe&))
{
    const std::vector<Entry> pictures = Catalogue(Catalogue::FirstDay(), PicturesDrawn).pages[0].pictures;
    // Wraps around when the iterations outnumber the pictures, so the first page must hold at
    // least one.
    size_t next = 0;
    double bytes = 0;
    for (auto _ : state)
        bytes += double(make(pictures[next++ % pictures.size()].ToRecipe()).size());
    // The sum is divided by the iterations when reported.
    state.counters["bytes"] = {bytes, benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(Draw, Level, PictureFiles::Level)->Iterations(PicturesDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, BigPreview, PictureFiles::BigPreview)->Iterations(PicturesDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Draw, SmallPreview, PictureFiles::SmallPreview)
    ->Iterations(PicturesDrawn)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelmora::sample
