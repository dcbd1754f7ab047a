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

    /// Records how many days have passed since the first start, for a player whose pictures open day by day. The
    /// stored library keeps the dates of those pictures, so each start counts, with or without a new catalogue.
    static void CountOpenDays();

private:
    /// What the device had before the pass, and what it lacks.
    struct Plan
    {
        std::vector<std::string> pagesToFetch;
        std::unordered_set<std::string> knownPictures;
    };

    Task<bool> ReadIndexes();
    Task<std::shared_ptr<Plan>> MakePlan();
    /// Several pages at once, as a browser fetches from one host, so that the catalogue takes the time of the
    /// transfers rather than of their round trips.
    Task<> FetchPages();
    /// Fetches the pages of the plan that no other lane has taken, one after the other.
    Task<> FetchLane();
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
    bool _formatOutdated = false;
};

} // namespace pelmora
