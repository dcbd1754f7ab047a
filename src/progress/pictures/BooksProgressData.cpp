/*
 * Keeps the collections' pictures and rewards in lookup tables and works out what is finished,
 * open or next. `UpdateBooks` empties the tables, sorts the document, refills them through
 * `AddBook` and then calls `ScanFiles`. The first entry of a key wins in `AddBook`, which is why
 * the sorting comes before it. Questions about a collection take its pictures from the document
 * through `WithKeys` and their state from the inherited progress index.
 */
#include "progress/pictures/BooksProgressData.h"

#include "content/documents/BooksInfo.h"

namespace pelmora
{

namespace
{

std::vector<BookImageInfoPtr> WithKeys(const auto& picturesByKey)
{
    std::vector<BookImageInfoPtr> pictures;
    for (const auto& [name, picture] : picturesByKey)
    {
        if (picture && !picture->Key().empty())
            pictures.push_back(picture);
    }
    return pictures;
}

void SortByPriority(BooksInfo& document)
{
    std::vector<std::pair<std::string, BookInfoPtr>> books(document.Books.begin(), document.Books.end());
    // Must come before the sort, which dereferences each book; `AddBook` relies on it too.
    std::erase_if(books, [](const auto& entry) { return !entry.second; });
    // Stable, so books of equal priority keep the document's order: priorities 1, 3, 3 become 3,
    // 3, 1 with the two 3s as they stood.
    std::ranges::stable_sort(books, std::greater(), [](const auto& entry) { return entry.second->Priority(); });
    document.Books.clear();
    for (const auto& [name, book] : books)
        document.Books.emplace(name, book);
}

} // namespace

void BooksProgressData::UpdateBooks(const std::shared_ptr<pelmora::BooksInfo>& document)
{
    _pictures.Clear();
    BooksInfo.clear();
    LinkImagesToBooks.clear();
    ImageInfosList.Clear();
    if (document)
    {
        SortByPriority(*document);
        for (const BookInfoPtr& book : document->Books.Values())
            AddBook(book);
    }
    ScanFiles();
}

void BooksProgressData::AddBook(const BookInfoPtr& book)
{
    if (book->Key().empty())
        return;
    BooksInfo.emplace(book->Key(), book);
    for (const auto& pictures : {WithKeys(book->Images), WithKeys(book->Reward)})
    {
        for (const BookImageInfoPtr& picture : pictures)
        {
            _pictures.Emplace(picture->Key(), picture);
            LinkImagesToBooks.emplace(picture->Key(), book);
            ImageInfosList.Add(picture);
        }
    }
}

std::vector<BookImageInfoPtr> BooksProgressData::PicturesOf(const BookInfo& book)
{
    return WithKeys(book.Images);
}

BookInfoPtr BooksProgressData::BookOf(const LevelInfoPtr& picture) const
{
    // `AddBook` links each picture that it lists, so `at` finds the key.
    return ImageInfosList.Contains(picture) ? LinkImagesToBooks.at(picture->Key()) : nullptr;
}

// `book` is taken by value, so the coroutine owns a share of it while it waits for the records.
Task<BookProgressData> BooksProgressData::GetBookProgressData(BookInfoPtr book)
{
    if (!book)
        co_return BookProgressData();

    // All reads start at once, so that a collection takes one frame and not one for each picture.
    std::vector<Task<LevelProgressDataPtr>> loads;
    for (const BookImageInfoPtr& picture : PicturesOf(*book))
        loads.push_back(LoadImageProgressDataAsync(picture->Key()));

    std::vector<LevelProgressDataPtr> records;
    for (const Task<LevelProgressDataPtr>& loading : loads)
        records.push_back(co_await loading);
    // A picture whose load gives no record is dropped, so the view may count fewer pictures than
    // the collection has.
    std::erase(records, nullptr);
    co_return BookProgressData(book, std::move(records));
}

Task<std::vector<BookProgressData>> BooksProgressData::GetBooks(std::vector<BookInfoPtr> books)
{
    std::vector<BookProgressData> views;
    for (const BookInfoPtr& book : books)
    {
        // Takes one collection after the other, so the views keep the order of `books`; a null
        // entry yields an empty view in its place.
        const Task<BookProgressData> loading = GetBookProgressData(book);
        views.push_back(co_await loading);
    }
    co_return views;
}

bool BooksProgressData::IsBookFinished(const BookInfo& book) const
{
    return std::ranges::all_of(PicturesOf(book), [this](const LevelInfoPtr& picture) { return IsFinished(picture); });
}

std::vector<BookInfoPtr> BooksProgressData::GetFinishedBooks() const
{
    std::vector<BookInfoPtr> books = BooksInfo.Values();
    std::erase_if(books, [this](const BookInfoPtr& book) { return !IsBookFinished(*book); });
    return books;
}

std::vector<BookImageInfoPtr> BooksProgressData::GetOpenRewardLevels() const
{
    std::vector<BookImageInfoPtr> rewards;
    for (const BookInfoPtr& book : GetFinishedBooks())
        std::ranges::copy(WithKeys(book->Reward), std::back_inserter(rewards));
    return rewards;
}

LevelInfoList BooksProgressData::GetNextImages(const LevelInfoPtr& previous, int count) const
{
    LevelInfoList next;
    const BookInfoPtr book = BookOf(previous);
    if (count <= 0 || !book)
        return next;

    // Nothing follows a reward picture.
    const std::vector<BookImageInfoPtr> pictures = PicturesOf(*book);
    // The copy runs over the whole collection, so unfinished pictures before `previous`, and
    // `previous` itself, are in the result too.
    if (std::ranges::count(pictures, previous->Key(), &LevelInfo::Key) > 0)
        std::ranges::copy_if(pictures, std::back_inserter(next),
                             [this](const LevelInfoPtr& picture) { return !IsFinished(picture); });
    return next;
}

std::vector<std::string> BooksProgressData::GetNewImagesList() const
{
    std::vector<std::string> keys;
    for (const LevelInfoPtr& picture : ImageInfosList)
    {
        if (picture->NewImage && !IsFinished(picture) && !IsInProgress(picture))
            keys.push_back(picture->Key());
    }
    return keys;
}

void BooksProgressData::CompleteBook(const std::string& key)
{
    const BookInfoPtr book = FindBook(key);
    if (!book)
        return;
    const std::vector<BookImageInfoPtr> pictures = PicturesOf(*book);
    // Starts at the second picture: of a, b and c, it completes b and c. A collection of one
    // picture is left as it is.
    for (size_t i = 1; i < pictures.size(); ++i)
        CompleteLevel(pictures[i]->Key());
}

} // namespace pelmora
