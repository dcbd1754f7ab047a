#pragma once

#include "engine/core/OrderedMap.h"
#include "progress/pictures/BookProgressData.h"
#include "progress/pictures/ProgressIndex.h"

namespace pelmora
{

/// The index of the collections' pictures and rewards. A collection or a picture without a key is left out, and of
/// two with the same key the one of higher priority counts.
class BooksProgressData : public ProgressIndex
{
public:
    /// Rebuilds everything but the cached records, and leaves the document sorted by priority for everyone.
    void UpdateBooks(const std::shared_ptr<pelmora::BooksInfo>& document);

    /// The collection's pictures in its order, without its rewards.
    static std::vector<BookImageInfoPtr> PicturesOf(const BookInfo& book);

    /// Every picture and reward of every collection.
    const PictureMap& ImageInfos() const { return _pictures; }
    const PictureSet& ImageInfosInProgressList() const { return _inProgress; }
    const PictureSet& ImageInfosFinishedList() const { return _finished; }

    // Null when there is none.
    BookInfoPtr FindBook(const std::string& key) const { return BooksInfo.GetOr(key); }
    BookInfoPtr BookOf(const LevelInfoPtr& picture) const;

    Task<BookProgressData> GetBookProgressData(BookInfoPtr book);
    Task<std::vector<BookProgressData>> GetBooks(std::vector<BookInfoPtr> books);

    /// Rewards do not count, and a collection without pictures is finished.
    bool IsBookFinished(const BookInfo& book) const;
    std::vector<BookInfoPtr> GetFinishedBooks() const;
    /// The rewards of the finished collections.
    std::vector<BookImageInfoPtr> GetOpenRewardLevels() const;
    /// All unfinished pictures of the same collection, provided that `count` is positive.
    LevelInfoList GetNextImages(const LevelInfoPtr& previous, int count) const;
    std::vector<std::string> GetNewImagesList() const;

    /// For testing builds: finishes all but the first picture, so that one win completes the collection.
    void CompleteBook(const std::string& key);

protected:
    void OnDamagedRecord(const LevelInfoPtr& picture) override { RemoveFromLists(picture); }
    DateTime MarkerDate() const override { return DateTime::Now(); }

private:
    void AddBook(const BookInfoPtr& book);

    /// The highest priority first.
    OrderedMap<std::string, BookInfoPtr> BooksInfo;
    /// By picture key.
    std::unordered_map<std::string, BookInfoPtr> LinkImagesToBooks;
    PictureSet ImageInfosList;
};

} // namespace pelmora
