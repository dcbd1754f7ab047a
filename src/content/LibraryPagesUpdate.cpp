/*
 * Brings the stored catalogue pages up to the server's index and rebuilds the library from the
 * page files on disk. `Run` goes through fixed steps: read both indexes, plan on a worker what is
 * missing or stale, fetch that in several lanes, assemble the library on a worker, then store it.
 * The plan is shared by the later steps: the lanes work through its list of pages, the assembly
 * uses its known pictures, and `Store` reads its skipped pages. The lanes also share plain
 * counters without a lock, so they must all resume on the same thread.
 */
#include "content/LibraryPagesUpdate.h"

#include "app/MainManager.h"
#include "content/GameConfig.h"
#include "content/LibraryManager.h"
#include "content/StorageManager.h"
#include "content/network/NetworkConnection.h"
#include "content/network/ServerDataManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Log.h"
#include "engine/core/Reversed.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/io/SafeKey.h"
#include "foundation/utilities/DateTimeExtensions.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"

#include <ranges>
#include <unordered_map>

namespace pelmora
{

namespace
{

constexpr std::string_view LastUnblockedDayKey = "last_unblocked_day";
constexpr int PagesAtOnce = 6;
/// Late in its day, so that a planned picture sorts above the others of that day.
constexpr TimeSpan PlannedTimeOfDay = TimeSpan::FromHours(23) + TimeSpan::FromMinutes(55);

/// Null when it is missing or damaged. For workers.
std::shared_ptr<LibraryPageImageList> ReadPage(const std::string& fileFormat, const std::string& key)
{
    const std::optional<std::string> fileName = SafeKey::FileName(fileFormat, key);
    return fileName ? StorageManager::ReadVersion<LibraryPageImageList>(*fileName) : nullptr;
}

// Only asks whether the file exists, which spares parsing pages that would find no room in the
// library anyway.
bool HasPage(const std::string& fileFormat, const std::string& key)
{
    const std::optional<std::string> fileName = SafeKey::FileName(fileFormat, key);
    return fileName && StorageManager::HasFile(*fileName);
}

// A page is stale when the local index lacks it or holds an older stamp. With 100 stored, a server
// stamp of 120 is stale, while 100 or 90 is not. A null index makes every page stale, which
// `MakePlan` uses to fetch everything again after a format change.
bool IsStale(const LibraryPagesInfo* localIndex, const std::string& key, const LibraryPageInfo& serverPage)
{
    const LibraryPageInfo* localPage = localIndex ? localIndex->Pages.TryGet(key) : nullptr;
    return !localPage || localPage->Timestamp < serverPage.Timestamp;
}

} // namespace

/// What the assembly of the library reads, taken on the main thread, and what it gives.
struct LibraryPagesUpdate::Assembly
{
    // In the order of the server's index, which decides the pages that are kept when the library
    // fills up.
    std::vector<std::string> pageKeys;
    std::string fileFormat;
    CancellationToken token;
    std::optional<DayPlan> dayPlan;
    DateTime firstOpen;
    LibraryOrder order;
    /// On a first install there is nothing that a picture could be newer than.
    bool marksNew = false;
    std::int64_t minDateToNew = 0;
    // Shared with the pass. The worker removes planned pictures from its `knownPictures` while
    // `Run` waits.
    std::shared_ptr<Plan> plan;

    std::shared_ptr<LibraryInfo> library = std::make_shared<LibraryInfo>();
    // What `Reorder` gave back. `Run` stores it only if the stored anchor has not changed since
    // `order` was read.
    std::optional<std::string> anchor;
    /// Whether pictures of the stored pages were left out.
    bool cut = false;
};

namespace
{

/// Dates each planned picture to its day after the first start, and lets it count as new.
void ApplyDayPlan(const DayPlan& dayPlan, DateTime firstOpen, LibraryInfo& library,
                  std::unordered_set<std::string>& knownPictures)
{
    // The keys are views into `dayPlan`, which must outlive this map. A value stays null when the
    // library lacks the picture.
    std::unordered_map<std::string_view, LevelInfo*> planned;
    for (const auto& [day, keys] : dayPlan)
    {
        for (const std::string& key : keys)
            planned[key] = nullptr;
    }
    // Walking backwards lets the first of several pictures with the same key win, since it is
    // written last.
    for (const LevelInfoPtr& picture : Reversed(library.Images))
    {
        if (const auto entry = planned.find(picture->key); entry != planned.end())
            entry->second = picture.get();
    }

    for (const auto& [day, keys] : dayPlan)
    {
        // Pictures of day 0 keep their own dates and stay known if they were.
        if (day == 0)
            continue;
        // The time of day of the first start is dropped, so the stamp depends on the calendar day
        // alone.
        std::int64_t stamp = DateTimeExtensions::Timestamp(firstOpen.AddDays(day).Date() + PlannedTimeOfDay);
        // Going backwards gives the first key the highest stamp: for A, B, C starting at s, C gets
        // s, B gets s+1 and A gets s+2. A picture that is missing from the library uses up no
        // stamp.
        for (const std::string& key : Reversed(keys))
        {
            if (LevelInfo* picture = planned[key])
            {
                picture->ChangeDate(stamp);
                picture->ChangeLastUpdate(stamp++);
                // `MarkNewPictures` skips known pictures, so this must run before it.
                knownPictures.erase(key);
            }
        }
    }
}

/// Marks what was published today and is neither known from before nor pre-ordered.
void MarkNewPictures(LibraryInfo& library, std::int64_t minDateToNew, DateTime firstOpen,
                     const std::unordered_set<std::string>& knownPictures, const HashList<std::string>& preordered)
{
    const std::int64_t firstOpenTime = DateTimeExtensions::Timestamp(firstOpen);
    for (const LevelInfoPtr& picture : library.Images)
    {
        // The second test matters on the day of the first start: for a start at 15:00, a picture
        // dated and last updated at 09:00 is from today but older than the start, and is not
        // marked.
        if (picture->date >= minDateToNew && picture->lastupdate >= firstOpenTime &&
            !knownPictures.contains(picture->key) && !preordered.Contains(picture->key))
            picture->SetNew(true);
    }
}

} // namespace

// The configuration, storage and servers are held by reference, so they must outlive the pass, as
// the pass itself must outlive its running tasks.
LibraryPagesUpdate::LibraryPagesUpdate(const GameConfig& config, const StorageManager& storage,
                                       IServerDataManager& servers, CancellationToken token)
    : _config(config), _storage(storage), _servers(servers), _token(std::move(token))
{}

Task<std::shared_ptr<LibraryInfo>> LibraryPagesUpdate::Run()
{
    const bool hasServerIndex = co_await ReadIndexes();
    if (!hasServerIndex)
        co_return nullptr;
    // Must be known before `MakePlan`, which ignores the local index when the format is outdated.
    _formatOutdated = MainManager::LibraryManager()->libraryVersion.Value() != LibraryManager::LIBRARY_VERSION;

    _plan = co_await MakePlan();
    if (_token.IsCancelled())
        co_return nullptr;
    // Nothing is rebuilt or written here, even if the plan lists stale pages beyond a full
    // library.
    if (_plan->pagesToFetch.empty())
    {
        ApplicationData::PreorderedPackTimestampActive().Set(true);
        co_return nullptr;
    }
    co_await FetchPages();

    const std::shared_ptr<Assembly> assembly = co_await AssembleLibrary();
    const std::shared_ptr<LibraryInfo> library = assembly->library;
    // An empty library counts as a failed pass only if some page failed; otherwise the catalogue
    // is taken to be empty. If pages failed but pictures were found, the library is still used,
    // with the older stored copies of failed pages where they exist.
    if (_token.IsCancelled() || (library->Images.empty() && !_failedPages.empty()))
        co_return nullptr;
    if (_cut || assembly->cut || _plan->anyBeyond)
        Log::Warning("[Library] The catalogue lists more pictures than the library holds: it keeps the first {}",
                     LibraryInfo::MaxPictures);
    CountOpenDays();
    ApplicationData::PreorderedPackTimestampActive().Set(true);
    // A choice that was stored meanwhile stands.
    if (LibraryInfo::StoredAnchor() == assembly->order.preorderKey)
        LibraryInfo::StoreAnchor(assembly->anchor);

    // The new library is returned even if writing it fails. The index then stays as it was, so the
    // next pass finds the same pages stale.
    const Task<> storing = Store(library);
    co_await storing;
    co_return library;
}

Task<bool> LibraryPagesUpdate::ReadIndexes()
{
    const auto reading = _storage.GetLocalVersion<LibraryPagesInfo>(_config.PagesFileName, _token);
    const auto local = co_await reading;
    _localIndex = local.Data;
    if (!NetworkConnection::IsConnected())
        co_return false;

    const auto fetching = _servers.GetServerVersion<LibraryPagesInfo>(_config.ServerPagesSuburl, 0, _token);
    const auto fetched = co_await fetching;
    _serverIndex = fetched.Data;
    co_return fetched.Success;
}

Task<std::shared_ptr<LibraryPagesUpdate::Plan>> LibraryPagesUpdate::MakePlan()
{
    // The worker gets its own copies and shared pointers, so it never touches the members of the
    // pass.
    return RunOnWorker([local = _formatOutdated ? nullptr : _localIndex, server = _serverIndex,
                        fileFormat = _config.PageFileNameFormat, token = _token] {
        auto plan = std::make_shared<Plan>();
        const auto isStale = [&](const auto& entry) { return IsStale(local.get(), entry.first, entry.second); };
        // With every page current, no page file is opened and the empty plan ends the pass.
        if (std::ranges::none_of(server->Pages, isStale))
            return plan;

        // A stale page is taken to keep its size, and a missing one to be empty: the fetches then tell.
        std::size_t stored = 0;
        // Counts only the pages that stay as they are, whereas `stored` includes stale ones too.
        // With a current page of 40, a stale one of 30 and then a missing one, both pages to fetch
        // get 40 in `storedBefore`, since the size of the stale one is only known after its fetch.
        std::size_t storedUnfetched = 0;
        for (const auto& entry : server->Pages)
        {
            // A long index must not hold up a quit.
            if (token.IsCancelled())
                break;
            const bool stale = isStale(entry);
            if (stored >= LibraryInfo::MaxPictures)
            {
                plan->anyBeyond = true;
                if (stale && HasPage(fileFormat, entry.first))
                    plan->pagesBeyond.push_back(entry.first);
                continue;
            }
            const std::shared_ptr<LibraryPageImageList> page = ReadPage(fileFormat, entry.first);
            // The library is about to be rebuilt, and would lose the pictures of a page whose file is gone.
            if (!page || stale)
            {
                // These three lists grow together: the same place in each belongs to the same
                // page.
                plan->pagesToFetch.push_back(entry.first);
                plan->storedBefore.push_back(storedUnfetched);
                plan->hasOlderCopy.push_back(page != nullptr);
            }
            if (!page)
                continue;
            stored += page->Items.size();
            if (!stale)
                storedUnfetched += page->Items.size();
            // The page is discarded after this, so its keys can be moved out. Stale pages count as
            // well, because their pictures were already on the device.
            for (const LevelInfoPtr& picture : page->Items)
                plan->knownPictures.insert(std::move(picture->key));
        }
        return plan;
    });
}

Task<> LibraryPagesUpdate::FetchPages()
{
    // An empty entry means that the fetch has not ended, which differs from a page that brought 0
    // pictures.
    _fetchedSizes.assign(_plan->pagesToFetch.size(), std::nullopt);
    std::vector<Task<>> lanes;
    for (int lane = 0; lane < PagesAtOnce; ++lane)
        lanes.push_back(FetchLane());
    for (const Task<>& lane : lanes)
        co_await lane;
    // The library is read from the stored pages.
    for (auto& [key, writing] : _writings)
    {
        // A page that could not be written counts as failed, so that `Store` does not record it as
        // current.
        if (!co_await writing)
            _failedPages.push_back(key);
    }
    _writings.clear();
}

Task<> LibraryPagesUpdate::FetchLane()
{
    while (_nextPage < _plan->pagesToFetch.size())
    {
        if (!MayFetchNext())
        {
            // Taken before the wait, because `Settle` puts a fresh source in place before it
            // completes this one.
            const Task<> settled = _pageSettled.GetTask();
            co_await settled;
            // Back to the loop's own test: another lane may have taken the last page meanwhile,
            // and `MayFetchNext` looks up the plan at `_nextPage`.
            continue;
        }
        // Nothing is awaited between the test above and this step, so no two lanes take the same
        // page.
        const std::size_t place = _nextPage++;
        const std::string& key = _plan->pagesToFetch[place];
        if (IsBeyond(place))
        {
            _plan->anyBeyond = true;
            if (_plan->hasOlderCopy[place])
                _plan->pagesBeyond.push_back(key);
            // A skipped page must settle too, or the run of leading settled pages would stop at
            // it.
            Settle(place, 0);
            continue;
        }
        const LibraryPageInfo& page = _serverIndex->Pages.at(key);
        const std::string number = std::to_string(page.PageIndex);
        ++_fetching;
        const auto fetching = _servers.GetServerVersion<LibraryPageImageList>(
            Text::Fill(_config.ServerPageSuburlFormat, {number}), page.Timestamp, _token);
        const auto fetched = co_await fetching;
        // Must come before `Settle`, which resumes waiting lanes at once. They would otherwise
        // count this fetch as still running, and could all go on waiting with none left to wake
        // them.
        --_fetching;
        if (!fetched.Success)
        {
            _failedPages.push_back(key);
            Settle(place, 0);
            continue;
        }
        _cut = _cut || fetched.Data->Cut;
        _largestPage = std::max(_largestPage.value_or(0), fetched.Data->Items.size());
        // The lane asks for its next page while a worker stores this one.
        _writings.emplace_back(
            key, StorageManager::SaveVersionOnWorker(Text::Fill(_config.PageFileNameFormat, {number}), fetched.Data));
        Settle(place, fetched.Data->Items.size());
    }
}

// The settled sum is used only while the leading run has not passed `place`; after that it would
// include the page itself and perhaps later ones.
bool LibraryPagesUpdate::IsBeyond(std::size_t place) const
{
    // The pages whose fetch ended after the leading ones are not counted, so the library may turn out fuller.
    return _plan->storedBefore[place] + (_settled <= place ? _settledPictures : 0) >= LibraryInfo::MaxPictures;
}

bool LibraryPagesUpdate::MayFetchNext() const
{
    // With no fetch running, nothing would wake a waiting lane, so one may go on regardless of the
    // estimate.
    if (_fetching == 0)
        return true;
    // For a limit of 1000, with 200 stored before, 300 settled and a largest page of 150, two
    // running fetches give 800 and allow another, while four give 1100 and do not. Before any page
    // has arrived, one running fetch already fills the estimate, so the others wait.
    const std::size_t expected = _fetching * _largestPage.value_or(LibraryInfo::MaxPictures);
    return _plan->storedBefore[_nextPage] + _settledPictures + expected < LibraryInfo::MaxPictures;
}

void LibraryPagesUpdate::Settle(std::size_t place, std::size_t pictures)
{
    _fetchedSizes[place] = pictures;
    // Advances over the unbroken run of ended fetches. For sizes 30, none, 20 it stops at one page
    // and 30 pictures; once the second brings 10, it reaches three pages and 60.
    while (_settled < _fetchedSizes.size() && _fetchedSizes[_settled])
        _settledPictures += *_fetchedSizes[_settled++];
    // The lanes that wait go on within this call.
    std::exchange(_pageSettled, {}).Complete();
}

Task<std::shared_ptr<LibraryPagesUpdate::Assembly>> LibraryPagesUpdate::AssembleLibrary()
{
    auto assembly = std::make_shared<Assembly>(
        Assembly{.pageKeys = _serverIndex->Pages.Keys(),
                 .fileFormat = _config.PageFileNameFormat,
                 .token = _token,
                 .dayPlan = RemoteConfigManager::GetLocalClass<DayPlan>(RemoteKey::picture_order_for_premium_levels),
                 .firstOpen = ApplicationData::FirstOpenTime(),
                 .order = LibraryOrder::Read(LibraryInfo::StoredAnchor()),
                 .marksNew = _localIndex && !LibraryInfo::StoredAnchor().empty(),
                 .minDateToNew = DateTimeExtensions::Timestamp(DateTime::Today()),
                 .plan = _plan});
    // The update keeps the anchor that it chooses.
    assembly->order.mayStoreAnchor = true;
    // The pictures' kinds read the switch once it has been read here.
    LevelInfo::IsDisableCoinsLevels();
    // The worker holds only the assembly, which also carries the results back to `Run`.
    return RunOnWorker([assembly] {
        LibraryInfo& library = *assembly->library;
        for (const std::string& key : assembly->pageKeys)
        {
            if (library.Images.size() == LibraryInfo::MaxPictures)
            {
                assembly->cut = true;
                break;
            }
            const auto page = assembly->token.IsCancelled() ? nullptr : ReadPage(assembly->fileFormat, key);
            if (!page)
                continue;
            // The exact limit is applied here, since the lanes work with estimates. With a limit
            // of 1000 and 970 pictures held, a page of 50 is cut to its first 30.
            const std::size_t room = LibraryInfo::MaxPictures - library.Images.size();
            if (page->Items.size() > room)
            {
                page->Items.resize(room);
                assembly->cut = true;
            }
            std::ranges::move(page->Items, std::back_inserter(library.Images));
        }
        // The library is incomplete after a cancel; `Run` checks the same token and drops it.
        if (assembly->token.IsCancelled())
            return assembly;
        if (assembly->dayPlan)
            ApplyDayPlan(*assembly->dayPlan, assembly->firstOpen, library, assembly->plan->knownPictures);
        assembly->anchor = LibraryInfo::Reorder(library.Images, assembly->order);
        if (assembly->marksNew)
            MarkNewPictures(library, assembly->minDateToNew, assembly->firstOpen, assembly->plan->knownPictures,
                            assembly->order.preordered);
        return assembly;
    });
}

void LibraryPagesUpdate::CountOpenDays()
{
    // Without a day plan, the number stored earlier is left alone.
    if (RemoteConfigManager::GetLocalClass<DayPlan>(RemoteKey::picture_order_for_premium_levels))
        Preferences::SetInt(LastUnblockedDayKey, (DateTime::Now() - ApplicationData::FirstOpenTime()).Days());
}

Task<> LibraryPagesUpdate::Store(std::shared_ptr<LibraryInfo> library)
{
    const Task<bool> writingLibrary = StorageManager::SaveVersionOnWorker(_config.LibraryFileName, library);
    // The index must not name pages as current that the stored library does not contain, so it is
    // not written after a failure here.
    const bool hasLibrary = co_await writingLibrary;
    if (!hasLibrary)
        co_return;

    // A page that did not arrive, or found no room, must not be recorded as current.
    LibraryPagesInfo index = *_serverIndex;
    std::vector<std::string> notStored = _failedPages;
    std::ranges::copy(_plan->pagesBeyond, std::back_inserter(notStored));
    for (const std::string& key : notStored)
    {
        // Keeps the old entry only if it still reads as stale: with 100 stored and 120 on the
        // server, 100 is recorded and the next pass tries again. After a format change both stamps
        // may be equal, and the old entry would pass for current, so it is erased instead.
        if (_localIndex && _localIndex->Pages.contains(key) && IsStale(_localIndex.get(), key, index.Pages.at(key)))
            index.Pages.at(key) = _localIndex->Pages.at(key);
        else
            index.Pages.erase(key);
    }
    for (const auto& [key, page] : index.Pages)
        index.Version = std::max(index.Version, page.Timestamp);

    const Task<bool> writingIndex = StorageManager::SaveVersion(_config.PagesFileName, index);
    const bool hasIndex = co_await writingIndex;
    // Until this is set, each pass treats all stored pages as outdated, so one failed page has
    // them all considered again.
    if (hasIndex && _failedPages.empty())
        MainManager::LibraryManager()->libraryVersion.Set(LibraryManager::LIBRARY_VERSION);
}

} // namespace pelmora
