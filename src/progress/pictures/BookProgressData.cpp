/*
 * Sums up a collection from its pictures' records at each call; `List` must hold no null, which
 * `BooksProgressData::GetBookProgressData` sees to.
 */
#include "progress/pictures/BookProgressData.h"

#include "content/documents/BookInfo.h"
#include "progress/pictures/LevelProgressData.h"

#include <algorithm>

namespace pelmora
{

int BookProgressData::Started() const
{
    return static_cast<int>(std::ranges::count(List, true, &LevelProgressData::Started));
}

int BookProgressData::Finished() const
{
    return static_cast<int>(std::ranges::count(List, true, &LevelProgressData::Finished));
}

DateTime BookProgressData::DateChange() const
{
    // Without records, this default date is the result.
    DateTime latest;
    for (const LevelProgressDataPtr& record : List)
        latest = std::max(latest, record->DateChange);
    return latest;
}

LevelInfoPtr BookProgressData::GetActualImage() const
{
    if (List.empty() || !BookInfo)
        return nullptr;
    const auto unfinished = std::ranges::find(List, false, &LevelProgressData::Finished);
    // With `Finished` at true, false, false, the second record is taken, and its key leads to the
    // picture in the collection.
    return BookInfo->Images.GetOr((unfinished == List.end() ? List.front() : *unfinished)->Key);
}

} // namespace pelmora
