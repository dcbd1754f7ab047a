#pragma once

#include "content/documents/LevelInfo.h"
#include "engine/core/Event.h"
#include "foundation/prefs/PrefsValue.h"

namespace pelmora
{

class BooksInfo;
class LibraryInfo;
class ProgressManager;

/// Holds the library and the collections that the game works with. It adds the events' reward pictures, puts the
/// pictures in display order, feeds them to the progress service and tells the screens.
class LibraryManager : public virtual Object
{
public:
    static constexpr int LIBRARY_VERSION = 3;

    /// The catalogue service must exist already, and the progress service must outlive this.
    explicit LibraryManager(ProgressManager* progressManager);

    bool Ready() const;
    /// Null until the collections have been read.
    const std::shared_ptr<BooksInfo>& GetBooks() const { return _booksInfo; }

    void SetLibrary(std::shared_ptr<LibraryInfo> library);
    void SetBooks(std::shared_ptr<BooksInfo> books);
    void RefreshLibrary();
    void ReorderLibrary(LevelInfoList& pictures);
    void RemoveProgressFromLibrary(const LevelInfoPtr& picture);

    Event<> OnUpdate;
    Event<> OnBooksUpdate;

    /// The format of the stored pages. Any but `LIBRARY_VERSION` has them all fetched again.
    PrefsInt libraryVersion{"library-version-key", LIBRARY_VERSION};

private:
    ProgressManager* _progressManager;
    std::shared_ptr<LibraryInfo> _libraryInfo;
    std::shared_ptr<BooksInfo> _booksInfo;
};

} // namespace pelmora
