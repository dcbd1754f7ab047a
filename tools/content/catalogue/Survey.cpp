#include "catalogue/Survey.h"

#include <atomic>
#include <thread>

namespace pelmora::sample
{

std::vector<Entry> EveryPicture(const Catalogue& catalogue)
{
    std::vector<Entry> pictures;
    for (const Page& page : catalogue.pages)
        pictures.insert(pictures.end(), page.pictures.begin(), page.pictures.end());
    for (const Collection& collection : catalogue.collections)
    {
        pictures.insert(pictures.end(), collection.pictures.begin(), collection.pictures.end());
        pictures.push_back(collection.reward);
    }
    for (const MonthlyEvent& event : catalogue.events)
        pictures.push_back(event.reward);
    return pictures;
}

std::vector<Drawn> DrawAll(const std::vector<Entry>& pictures, int threads)
{
    std::vector<Drawn> drawn(pictures.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i; (i = next++) < pictures.size();)
            drawn[i] = {pictures[i], DrawPuzzle(pictures[i].ToRecipe()).differences};
    };
    std::vector<std::jthread> workers;
    for (int i = 1; i < threads; ++i)
        workers.emplace_back(work);
    work();
    return drawn;
}

} // namespace pelmora::sample
