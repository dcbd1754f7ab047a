#pragma once

#include "engine/core/DateTime.h"
#include "progress/ProgressTypes.h"

namespace pelmora
{

/// How far the player is with one collection. It shares the pictures' records, so it follows their changes.
class BookProgressData
{
public:
    BookProgressData() = default;
    BookProgressData(BookInfoPtr book, std::vector<LevelProgressDataPtr> records)
        : BookInfo(std::move(book)), List(std::move(records))
    {}

    int Started() const;
    int Finished() const;
    int ImagesCount() const { return static_cast<int>(List.size()); }
    /// The latest change of any picture.
    DateTime DateChange() const;
    /// The first unfinished picture, or the very first when all are finished; null when there are none.
    LevelInfoPtr GetActualImage() const;

    BookInfoPtr BookInfo;
    /// The records of the collection's pictures in its order, without its rewards.
    std::vector<LevelProgressDataPtr> List;
};

} // namespace pelmora
