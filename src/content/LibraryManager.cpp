#include "content/LibraryManager.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/documents/EventsModel.h"
#include "content/documents/LibraryInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "progress/ProgressManager.h"

#include <unordered_set>

namespace pelmora
{

namespace
{

void AppendRewards(const EventsModel& events, LevelInfoList& pictures)
{
    std::unordered_set<std::string_view> added;
    for (const auto& [key, event] : events.Events)
    {
        if (event->Reward.empty())
            continue;
        const std::shared_ptr<EventRewardLevelInfo>& reward = event->Reward.begin()->second;
        if (added.insert(reward->key).second)
            pictures.push_back(reward);
    }
}

} // namespace

LibraryManager::LibraryManager(ProgressManager* progressManager) : _progressManager(progressManager)
{
    MainManager::DataManager()->OnEventsUpdated.Subscribe(this, &LibraryManager::RefreshLibrary);
    RemoteConfigManager::SaveDefaultConfig.Subscribe(this, &LibraryManager::RefreshLibrary);
}

bool LibraryManager::Ready() const
{
    return _libraryInfo && _booksInfo && _progressManager && _progressManager->Ready();
}

void LibraryManager::SetLibrary(std::shared_ptr<LibraryInfo> library)
{
    _libraryInfo = std::move(library);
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

    LevelInfoList& pictures = _libraryInfo->Images;
    std::erase_if(pictures, [](const LevelInfoPtr& picture) { return picture->FromEvent(); });
    if (const auto& events = MainManager::DataManager()->EventsData())
        AppendRewards(*events, pictures);
    ReorderLibrary(pictures);

    _progressManager->UpdateLibrary(pictures);
    OnUpdate.Raise();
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
