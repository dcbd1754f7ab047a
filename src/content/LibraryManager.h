#pragma once

#include "content/documents/LevelInfo.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "foundation/prefs/PrefsValue.h"

namespace pelmora
{

class BooksInfo;
class LibraryInfo;
class ProgressManager;

/// Holds the library and the collections that the game works with. It adds the events' reward pictures, puts the
/// pictures in display order, feeds them to the progress service and tells the screens.
///
/// Sorting and indexing a large library takes longer than a frame, so a refresh does it on a worker from a copy of
/// the list and what the order depends on, and hands the result over on the main thread, where the events are
/// raised. A refresh that a newer one overtakes is dropped.
class LibraryManager : public virtual Object
{
public:
    static constexpr int LIBRARY_VERSION = 3;

    /// The catalogue service must exist already, and the progress service must outlive this.
    explicit LibraryManager(ProgressManager* progressManager);

    /// Once the first refresh has been handed over.
    bool Ready() const;
    /// Null until the collections have been read.
    const std::shared_ptr<BooksInfo>& GetBooks() const { return _booksInfo; }

    void SetLibrary(std::shared_ptr<LibraryInfo> library);
    void SetBooks(std::shared_ptr<BooksInfo> books);
    void RefreshLibrary();
    /// Ends once every refresh begun so far has been handed over.
    Task<> Refreshed() const { return _refreshed.GetTask(); }
    void ReorderLibrary(LevelInfoList& pictures);
    void RemoveProgressFromLibrary(const LevelInfoPtr& picture);

    Event<> OnUpdate;
    Event<> OnBooksUpdate;

    /// The format of the stored pages. Any but `LIBRARY_VERSION` has them all fetched again.
    PrefsInt libraryVersion{"library-version-key", LIBRARY_VERSION};

private:
    struct Refresh;
    void HandOver(std::uint64_t generation, Refresh& refresh);

    ProgressManager* _progressManager;
    std::shared_ptr<LibraryInfo> _libraryInfo;
    /// The pictures as last handed over, or else those of the library; workers read them meanwhile.
    std::shared_ptr<const LevelInfoList> _pictures;
    std::shared_ptr<BooksInfo> _booksInfo;
    std::uint64_t _generation = 0;
    bool _handedOver = false;
    TaskSource<> _refreshed;
};

} // namespace pelmora
