/*
 * Times writing and reading a list of 10,000 small objects with nrbf. Both directions start from
 * the same generated library.
 */
#include "engine/io/nrbf/Nrbf.h"

#include <benchmark/benchmark.h>

namespace pelmora
{
namespace
{

/// About as much as a picture of the catalogue stores.
struct Picture
{
    static constexpr std::string_view ClassName = "Picture";
    // Pairs each stored name with its field, so a new field is left out of the measured data until
    // it is listed here.
    void Describe(nrbf::Members& member)
    {
        member("key", key);
        member("date", date);
        member("modified", modified);
        member("price", price);
        member("premium", premium);
        member("categories", categories);
    }

    std::string key = "daily-2026-12-26-3";
    std::string date = "2026-12-26";
    std::int64_t modified = 0;
    int price = 0;
    bool premium = false;
    std::vector<std::string> categories{"animals", "winter"};
};

using Library = std::vector<std::shared_ptr<Picture>>;

Library TenThousandPictures()
{
    Library library(10'000);
    // Makes a separate object for each element; filling with one pointer would store the same
    // picture 10,000 times over.
    std::ranges::generate(library, [] { return std::make_shared<Picture>(); });
    return library;
}

void WriteLibrary(benchmark::State& state)
{
    const Library library = TenThousandPictures();
    for (auto _ : state)
        benchmark::DoNotOptimize(nrbf::Write(library));
}

void ReadLibrary(benchmark::State& state)
{
    // Written once before the loop, so just the reading is timed, along with freeing each result.
    const Bytes bytes = nrbf::Write(TenThousandPictures());
    for (auto _ : state)
        benchmark::DoNotOptimize(nrbf::Read<Library>(bytes));
}

BENCHMARK(WriteLibrary)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadLibrary)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace pelmora
