#pragma once

#include "content/documents/LibraryInfo.h"
#include "content/documents/LibraryPages.h"
#include "engine/core/Task.h"

#include <unordered_set>

namespace pelmora
{

class GameConfig;
class IServerDataManager;
class StorageManager;

/// One pass that brings the stored library up to date with the fewest downloads. It stores the pages, then the
/// library, then the index, so that whatever a failure or a quit leaves undone is done by the next pass.
class LibraryPagesUpdate : public Object
{
public:
    LibraryPagesUpdate(const GameConfig& config, const StorageManager& storage, IServerDataManager& servers,
                       CancellationToken token);

    /// The new library; null when nothing changed, no server answered or the pass was cancelled.
    Task<std::shared_ptr<LibraryInfo>> Run();

    /// Whether the pass found the stored pages in an older format.
    bool WasFormatOutdated() const { return _formatOutdated; }
    /// Whether the pass got the server's index and every page that it asked for.
    bool IsComplete() const { return _serverIndex && _failedPages.empty(); }

    /// Records how many days have passed since the first start, for a player whose pictures open day by day. The
    /// stored library keeps the dates of those pictures, so each start counts, with or without a new catalogue.
    static void CountOpenDays();

private:
    /// What the device had before the pass, and what it lacks. The pages that come after the library is full, by
    /// the pictures stored for the pages before them, are neither read nor fetched.
    struct Plan
    {
        std::vector<std::string> pagesToFetch;
        /// For each page to fetch, the pictures of the pages before it that are not fetched, and whether an older
        /// copy of it is stored.
        std::vector<std::size_t> storedBefore;
        std::vector<bool> hasOlderCopy;
        std::unordered_set<std::string> knownPictures;
        /// Pages left stale for want of room. One that is not stored at all is recorded as current: should room
        /// come, a pass finds its file missing and fetches it.
        std::vector<std::string> pagesBeyond;
        bool anyBeyond = false;
    };

    Task<bool> ReadIndexes();
    Task<std::shared_ptr<Plan>> MakePlan();
    /// Several pages at once, as a browser fetches from one host, so that the catalogue takes the time of the
    /// transfers rather than of their round trips.
    Task<> FetchPages();
    /// Fetches the pages of the plan that no other lane has taken, one after the other.
    Task<> FetchLane();
    /// Whether the next page may be asked for while the others are coming. Each is taken to be as large as the
    /// largest so far, or as the whole library before one has come, so that a server whose pages are each a
    /// library's worth has one parsed, not several.
    bool MayFetchNext() const;
    /// Whether the pages before the plan's page at `place` are known to fill the library.
    bool IsBeyond(std::size_t place) const;
    /// Records how many pictures the plan's page at `place` brought.
    void Settle(std::size_t place, std::size_t pictures);
    struct Assembly;
    /// Reads the pages on a worker, and dates, sorts and marks the pictures there.
    Task<std::shared_ptr<Assembly>> AssembleLibrary();
    Task<> Store(std::shared_ptr<LibraryInfo> library);

    const GameConfig& _config;
    const StorageManager& _storage;
    IServerDataManager& _servers;
    CancellationToken _token;

    std::shared_ptr<LibraryPagesInfo> _localIndex;
    std::shared_ptr<LibraryPagesInfo> _serverIndex;
    std::shared_ptr<Plan> _plan;
    std::size_t _nextPage = 0;
    /// The pages being stored, by key.
    std::vector<std::pair<std::string, Task<bool>>> _writings;
    std::vector<std::string> _failedPages;
    /// Per page of the plan, the pictures that it brought, once its fetch has ended.
    std::vector<std::optional<std::size_t>> _fetchedSizes;
    /// The leading pages of the plan whose fetch has ended, and their pictures.
    std::size_t _settled = 0;
    std::size_t _settledPictures = 0;
    std::optional<std::size_t> _largestPage;
    std::size_t _fetching = 0;
    /// Ends when a fetch ends, for the lanes that wait for room.
    TaskSource<> _pageSettled;
    /// Whether pictures that the server lists were left out.
    bool _cut = false;
    bool _formatOutdated = false;
};

} // namespace pelmora
