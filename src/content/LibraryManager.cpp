#include "content/LibraryManager.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/EventsModel.h"
#include "content/documents/LibraryInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Memory.h"
#include "progress/ProgressManager.h"
#include "progress/pictures/LibraryProgressData.h"

#include <unordered_set>

namespace pelmora
{

namespace
{

/// The reward picture of each event, once.
LevelInfoList RewardsOf(const EventsModel& events)
{
    LevelInfoList rewards;
    std::unordered_set<std::string_view> added;
    for (const auto& [key, event] : events.Events)
    {
        if (event->Reward.empty())
            continue;
        const std::shared_ptr<EventRewardLevelInfo>& reward = event->Reward.begin()->second;
        if (added.insert(reward->key).second)
            rewards.push_back(reward);
    }
    return rewards;
}

} // namespace

/// What a worker makes of the library.
struct LibraryManager::Refresh
{
    /// The held pictures, which the worker only reads.
    std::shared_ptr<const LevelInfoList> held;
    LevelInfoList rewards;
    LevelInfoList pictures;
    LibraryOrder order;
    LibraryBuildInputs inputs;
    std::optional<std::string> anchor;
    LibraryBuild built;
};

LibraryManager::LibraryManager(ProgressManager* progressManager) : _progressManager(progressManager)
{
    _refreshed.Complete();
    MainManager::DataManager()->OnEventsUpdated.Subscribe(this, &LibraryManager::RefreshLibrary);
    RemoteConfigManager::SaveDefaultConfig.Subscribe(this, &LibraryManager::RefreshLibrary);
}

bool LibraryManager::Ready() const
{
    return _libraryInfo && _handedOver && _booksInfo && _progressManager && _progressManager->Ready();
}

void LibraryManager::SetLibrary(std::shared_ptr<LibraryInfo> library)
{
    // Freeing a large library takes milliseconds.
    Workers::Release(std::exchange(_libraryInfo, std::move(library)));
    Workers::Release(std::exchange(_pictures, {_libraryInfo, &_libraryInfo->Images}));
    RefreshLibrary();
}

void LibraryManager::SetBooks(std::shared_ptr<BooksInfo> books)
{
    _booksInfo = std::move(books);
    if (_progressManager)
        _progressManager->UpdateBooks(_booksInfo);
    OnBooksUpdate.Raise();
}

void LibraryManager::RefreshLibrary()
{
    if (!_progressManager || !_libraryInfo)
        return;

    if (_refreshed.GetTask().IsDone())
        _refreshed = {};
    // The worker asks the pictures for their kinds, which read the switch once it has been read here.
    LevelInfo::IsDisableCoinsLevels();
    const auto& events = MainManager::DataManager()->EventsData();
    // A large library is copied on the worker: the held list is never changed, only replaced.
    auto refresh = std::make_shared<Refresh>(Refresh{.held = _pictures,
                                                     .rewards = events ? RewardsOf(*events) : LevelInfoList(),
                                                     .order = LibraryOrder::Read(LibraryInfo::StoredAnchor()),
                                                     .inputs = LibraryBuildInputs::Read()});
    const Task<std::shared_ptr<Refresh>> building = RunOnWorker([refresh] {
        LevelInfoList& pictures = refresh->pictures;
        pictures.reserve(refresh->held->size() + refresh->rewards.size());
        std::ranges::copy_if(*refresh->held, std::back_inserter(pictures),
                             [](const LevelInfoPtr& picture) { return !picture->FromEvent(); });
        std::ranges::move(refresh->rewards, std::back_inserter(pictures));
        refresh->anchor = LibraryInfo::Reorder(pictures, refresh->order);
        if (!Workers::Leaving().IsCancelled())
            refresh->built = LibraryProgressData::Build(pictures, refresh->inputs);
        return refresh;
    });
    building.Then(this, [this, generation = ++_generation](const std::shared_ptr<Refresh>& done) {
        HandOver(generation, *done);
    });
}

void LibraryManager::HandOver(std::uint64_t generation, Refresh& refresh)
{
    if (generation != _generation)
        return Workers::Release(std::move(refresh));
    // A choice that was stored meanwhile stands.
    if (LibraryInfo::StoredAnchor() == refresh.order.preorderKey)
        LibraryInfo::StoreAnchor(refresh.anchor);
    Workers::Release(std::exchange(_pictures, std::make_shared<const LevelInfoList>(std::move(refresh.pictures))));
    _progressManager->UpdateLibrary(std::move(refresh.built));
    // The old library, and the documents that the new one was read from, leave the heap with pages to spare; they go
    // back to the system on the worker that frees the old library, since that takes milliseconds.
    Workers::Run([old = std::make_shared<Refresh>(std::move(refresh))]() mutable {
        old.reset();
        Memory::ReturnFreed();
    });
    _handedOver = true;
    OnUpdate.Raise();
    _refreshed.Complete();
}

void LibraryManager::ReorderLibrary(LevelInfoList& pictures)
{
    LibraryInfo::Reorder(pictures, LibraryInfo::StoredAnchor());
}

void LibraryManager::RemoveProgressFromLibrary(const LevelInfoPtr& picture)
{
    if (!_progressManager || !_libraryInfo)
        return;
    _progressManager->RemoveProgressFromLibrary(picture);
    OnUpdate.Raise();
}

} // namespace pelmora
