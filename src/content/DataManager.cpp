/*
 * Brings in the content documents and the player's own data, from the device first and then, when
 * connected, from the server. A content document is put to use from its local copy, fetched
 * through FetchAndRetry, and replaced and stored when something newer arrives.
 * UpdateDataFromServer starts these steps some frames apart, with one cancellation token for all
 * the fetches. The player's data is loaded once, never fetched, and written whenever SaveUserData
 * is called.
 */
#include "content/DataManager.h"

#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/LibraryPagesUpdate.h"
#include "content/StorageManager.h"
#include "content/documents/BooksInfo.h"
#include "content/documents/CategoriesModel.h"
#include "content/documents/EventsModel.h"
#include "content/documents/MetaInfo.h"
#include "content/documents/ServersInfo.h"
#include "content/network/NetworkConnection.h"
#include "content/network/ServerDataManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "content/textures/TexturesManager.h"
#include "engine/scene/Stage.h"
#include "foundation/DataLoss.h"
#include "menu/library/CategoriesPanel.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"

namespace pelmora
{

namespace
{

constexpr int CategoriesFormat = 1;

const GameConfig& Config()
{
    return *MainManager::GameConfig();
}

std::string Join(const std::string& folder, const std::string& name)
{
    return (std::filesystem::path(folder) / name).string();
}

bool CanFetch(const CancellationToken& token)
{
    return NetworkConnection::IsConnected() && !token.IsCancelled();
}

/// Encodes a new document while nobody else holds it yet, then publishes it and stores it.
template <class T>
Task<> PublishAndStore(const Object&, std::shared_ptr<T> document, std::string fileName, Callback publish)
{
    // The closure shares the document, which keeps it alive while the worker reads it. Nothing may
    // change it in that time, so `publish`, after which others can sort or edit it, has to wait
    // for the bytes.
    const Task<Bytes> encoding = RunOnWorker([document] {
        MemoryStream stream;
        IO::Serializer::Serialize(stream, *document);
        return stream.Data();
    });
    Bytes bytes = co_await encoding;
    publish();
    const Task<bool> writing = StorageManager::SaveBinaryFile(fileName, std::move(bytes));
    co_await writing;
}

} // namespace

DataManager::DataManager(TexturesManager& texturesManager)
    : _storageManager(std::make_unique<StorageManager>()),
      _serverDataManager(std::make_unique<ServerDataManager>(Config())), _texturesManager(texturesManager)
{
    // The routine begins by waiting a frame, so none of its work runs while this object is still
    // being constructed.
    MainManager::RoutineHost().StartRoutine(InitializeRoutine());
}

DataManager::~DataManager() = default;

Routine DataManager::InitializeRoutine()
{
    co_await NextFrame();
    OnUpdateRemoteConfig();
    // If the default config is not saved yet, the update just made is repeated when that event
    // comes.
    if (!RemoteConfigManager::SavedDefaultConfig())
        RemoteConfigManager::SaveDefaultConfig.Subscribe(this, &DataManager::OnUpdateRemoteConfig);
}

void DataManager::OnUpdateRemoteConfig()
{
    // The configuration takes in the remote values first, because both preview sizes are read from
    // it below. A remote value of 0 picks the small one, any other value the big one.
    MainManager::GameConfig()->OnUpdateRemoteConfig();
    const bool small = RemoteConfigManager::GetInt(RemoteKey::image_preview_type) == 0;
    _previewSize = small ? Config().SmallPreviewSize : Config().BigPreviewSize;
}

void DataManager::Dispose()
{
    // With the source gone, the next UpdateDataFromServer makes a new one. The waiting retries
    // hold the old token, so they are dropped with it.
    _cancelTokenSource.reset();
    _retries.Clear();
}

Routine DataManager::UpdateDataFromServer(Callback onStarted)
{
    // A second run before Dispose shares the token of the first.
    if (!_cancelTokenSource)
        _cancelTokenSource.emplace();
    const CancellationToken token = _cancelTokenSource->Token();

    // No step is awaited; the frames in between only spread out the starts. `onStarted` therefore
    // comes nine frames later and means that every step has begun, not that its content has
    // arrived. The servers go first to give their list a head start on the fetches that follow.
    UpdateServers(token);
    co_await NextFrame();
    co_await NextFrame();
    // Following an empty service throws, so the library manager has to be set before the routine
    // gets here. The same holds for the books below.
    GetLibraryInfo(Guard(&*MainManager::LibraryManager(), &LibraryManager::SetLibrary), token);
    co_await NextFrame();
    GetUserData();
    co_await NextFrame();
    UpdateEvents(token);
    co_await NextFrame();
    co_await NextFrame();
    GetBooksInfo(Guard(&*MainManager::LibraryManager(), &LibraryManager::SetBooks), token);
    co_await NextFrame();
    UpdateCategories(token);
    co_await NextFrame();
    co_await NextFrame();
    Call(onStarted);
}

/// A server that fails once, or a connection that drops for a while, must not leave the player without content
/// until the next start. The device's copies stay in force meanwhile.
Task<> DataManager::FetchAndRetry(std::string step, Retries::Attempt fetch, CancellationToken token)
{
    // `fetch` is moved into the retries only after its task has ended. Entries go by the step's
    // name: a failed "books" is added under that name, and a success removes it. After a
    // cancellation a failure adds nothing.
    const Task<bool> fetching = fetch();
    const bool fetched = co_await fetching;
    if (fetched)
        _retries.Remove(step);
    else if (!token.IsCancelled())
        _retries.Add(std::move(step), std::move(fetch));
}

Task<> DataManager::UpdateServers(CancellationToken token)
{
    const auto reading = _storageManager->GetLocalVersion<ServersInfo>(Config().ServersFileName, token);
    const auto local = co_await reading;
    if (local.Success)
        _serverDataManager->SetServers(local.Data->Servers);
    // Offline, the step ends here with the stored list in force. FetchAndRetry is not reached, so
    // no retry is queued either. The events, books and categories behave alike.
    if (!CanFetch(token))
        co_return;
    const Task<> fetching = FetchAndRetry(
        "servers", [this, token] { return FetchServers(token); }, token);
    co_await fetching;
}

Task<bool> DataManager::FetchServers(CancellationToken token)
{
    const auto fetching = _serverDataManager->GetServerVersion<ServersInfo>(Config().ServerServersSuburl, 0, token);
    const auto fetched = co_await fetching;
    if (!fetched.Success)
        co_return false;
    _serverDataManager->SetServers(fetched.Data->Servers);
    StorageManager::SaveVersion(Config().ServersFileName, *fetched.Data);
    co_return true;
}

// Takes the downloaded library, or else the one packaged with the app, and then asks the server.
// The callback can run twice, first with the device's copy and then with the updated one. If
// neither copy can be read, the server's library is the first it gets.
Task<> DataManager::GetLibraryInfo(LibraryCallback callback, CancellationToken token)
{
    LibraryPagesUpdate::CountOpenDays();
    const auto reading = _storageManager->GetDownloadedVersion<LibraryInfo>(Config().LibraryFileName);
    auto local = co_await reading;
    if (!local.Success)
    {
        // The stored index vouches for the stored library. Left alone, it would keep a lost one from being rebuilt.
        if (StorageManager::HasFile(Config().PagesFileName))
            StorageManager::DeleteFile(Config().PagesFileName);
        const auto readingPackaged = _storageManager->GetEmbeddedVersion<LibraryInfo>(Config().LibraryFileName);
        local = co_await readingPackaged;
    }
    if (local.Success)
        Call(callback, local.Data);

    if (CanFetch(token))
    {
        const Task<> fetching = FetchAndRetry(
            "library", [this, callback, token] { return FetchLibrary(callback, token); }, token);
        co_await fetching;
    }
    // Tested first, because following an empty service throws. The wait makes sure that listeners
    // hear of the update only after the library manager has finished refreshing.
    if (const auto library = MainManager::LibraryManager())
    {
        const Task<> refreshing = library->Refreshed();
        co_await refreshing;
    }
    // Set before the event, so that a listener that checks the flag finds it true. Both happen
    // offline too, when nothing was fetched.
    _isLibraryUpdated = true;
    OnLibraryUpdated.Raise();
}

Task<bool> DataManager::FetchLibrary(LibraryCallback callback, CancellationToken token)
{
    const auto updating = UpdateLibrary(token);
    const std::shared_ptr<LibraryInfo> updated = co_await updating;
    // Completeness decides about a retry, not the arrival of a library. An incomplete update can
    // still hand its library to the callback, and returns false so that FetchAndRetry queues the
    // step.
    const bool complete = _isLibraryComplete;
    if (updated)
    {
        Call(callback, updated);
        // Progress is brought over only if this update found an outdated format, and only after
        // the callback has passed the new library on.
        if (_isNeedUpdateLibrary)
            ProgressManager::UpdateProgressForOldUsers();
    }
    co_return complete;
}

Task<std::shared_ptr<LibraryInfo>> DataManager::UpdateLibrary(CancellationToken token)
{
    // Lives in this coroutine until the run has ended, since its two answers are read only then.
    LibraryPagesUpdate update(Config(), *_storageManager, *_serverDataManager, token);
    const auto running = update.Run();
    std::shared_ptr<LibraryInfo> library = co_await running;
    _isNeedUpdateLibrary = update.WasFormatOutdated();
    _isLibraryComplete = update.IsComplete();
    co_return library;
}

Task<> DataManager::GetUserData()
{
    // Reading it again would replace the live document by an older one.
    if (!_userDataLoad)
        _userDataLoad = LoadUserData();
    // Callers before, during and after the load share this one task; a late one simply finds it
    // finished.
    return _userDataLoad;
}

/// A damaged document is set aside, and its previous copy stands in. When that fails too, the player is told, and
/// the fresh document is stored at once, so that the next start does not find the same damage and tell again.
Task<> DataManager::LoadUserData()
{
    const std::string& fileName = Config().UserDataFileName;
    Files::KeepPreviousCopy(StorageManager::DownloadsPath() / fileName);
    const auto reading = _storageManager->GetLocalVersion<UserDataModel>(fileName);
    const auto stored = co_await reading;
    if (stored.Success)
    {
        _userData = stored.Data;
        co_return;
    }

    const std::string previous = Files::PreviousCopyOf(fileName).string();
    // Asked before the file is set aside. A file that exists but could not be read is damaged; no
    // file at all may just be a first start.
    const bool damaged = StorageManager::HasFile(fileName);
    if (damaged)
        StorageManager::SetAside(fileName);
    const auto recovering = _storageManager->GetDownloadedVersion<UserDataModel>(previous);
    const auto recovered = co_await recovering;
    _userData = recovered.Success ? recovered.Data : std::make_shared<UserDataModel>();
    // On a first start there is neither a file nor a previous copy: the document is fresh, and
    // nothing is stored or reported. A damaged file with a readable copy is replaced by that copy,
    // without a report. If the copy cannot be read or is gone as well, the loss is stored over and
    // reported. An unreadable copy counts as a loss even when the main file is missing.
    const bool lost = !recovered.Success && (damaged || StorageManager::HasFile(previous));
    if (recovered.Success || lost)
        SaveUserData();
    if (lost)
        DataLoss::Report();
}

void DataManager::SaveUserData()
{
    // Before the load has ended there is no document, and a call does nothing, so an early save
    // cannot put an empty document over the stored one.
    if (_userData)
        StorageManager::SaveVersion(Config().UserDataFileName, *_userData).Then(this, &DataManager::OnUserDataSaved);
}

/// A save that failed, on a full disk say, is made again when the game goes to the background or quits, unless a
/// later one has succeeded by then. Saves end in their order.
void DataManager::OnUserDataSaved(bool saved)
{
    _isUserDataUnsaved = !saved;
    // The first failure finds the flag false, sets it and goes on to register the handler. A
    // second one finds it true and stops here, so the handler is registered once.
    if (saved || std::exchange(_isWaitingToSaveAgain, true))
        return;
    Stage::Current().WhenLeaving(this, &DataManager::SaveUserDataIfUnsaved);
}

void DataManager::SaveUserDataIfUnsaved()
{
    if (_isUserDataUnsaved)
        SaveUserData();
}

/// Fails when the server did not answer; the document is null unless the server has a newer one than `local`, which
/// may be null itself.
template <class T>
Task<AsyncResult<std::shared_ptr<T>>> DataManager::FetchIfNewer(std::string subUrl, std::shared_ptr<T> local,
                                                                CancellationToken token)
{
    // An empty result counts as a failure, so a connection lost since the caller's own check leads
    // to a retry.
    if (!CanFetch(token))
        co_return {};
    const auto asking =
        _serverDataManager->GetServerVersion<MetaInfo>(Join(subUrl, Config().ServerMetaSuburl), 0, token);
    const auto meta = co_await asking;
    if (!meta.Success)
        co_return {};
    // With a local version of 120, a server timestamp of 120 or less ends here as a success
    // without a document, while 121 leads to the download. Without a local document there is
    // nothing to compare, and the download always follows.
    if (local && local->Version >= meta.Data->Timestamp)
        co_return {true, nullptr};

    // The document lies in a folder of its own name: for a suburl `x` it is asked for at `x/x`,
    // beside the meta document.
    const auto fetching = _serverDataManager->GetServerVersion<T>(Join(subUrl, subUrl), meta.Data->Timestamp, token);
    co_return co_await fetching;
}

Task<> DataManager::UpdateEvents(CancellationToken token)
{
    // The local copy has to be in place before the fetch, because FetchEvents compares the
    // server's timestamp with `_eventsData`. Without it the whole document would be downloaded
    // again.
    const auto reading = _storageManager->GetLocalVersion<EventsModel>(Config().EventsFileName, token);
    const auto local = co_await reading;
    if (local.Success)
        SetEvents(local.Data);
    if (!CanFetch(token))
        co_return;
    const Task<> fetching = FetchAndRetry(
        "events", [this, token] { return FetchEvents(token); }, token);
    co_await fetching;
}

Task<bool> DataManager::FetchEvents(CancellationToken token)
{
    const auto fetching = FetchIfNewer(Config().ServerEventsSuburl, _eventsData, token);
    const auto fetched = co_await fetching;
    // Not awaited: the step counts as done once the document has arrived, while encoding,
    // publishing and storing go on by themselves.
    if (const std::shared_ptr<EventsModel> events = fetched.Data)
        PublishAndStore(*this, events, Config().EventsFileName, [this, events] { SetEvents(events); });
    co_return fetched.Success;
}

void DataManager::SetEvents(std::shared_ptr<EventsModel> events)
{
    _eventsData = std::move(events);
    // Sorting changes the document in place, so a fetched one may come here only after the worker
    // has encoded it. Listeners are told last and find it sorted.
    _eventsData->SortByStartDate();
    OnEventsUpdated.Raise();
}

Task<> DataManager::GetBooksInfo(BooksCallback callback, CancellationToken token)
{
    const auto reading = _storageManager->GetLocalVersion<BooksInfo>(Config().BooksFileName, token);
    const auto local = co_await reading;
    if (local.Success)
        PublishBooks(local.Data, callback);
    if (!CanFetch(token))
        co_return;
    const Task<> fetching = FetchAndRetry(
        "books", [this, callback, token] { return FetchBooks(callback, token); }, token);
    co_await fetching;
}

Task<bool> DataManager::FetchBooks(BooksCallback callback, CancellationToken token)
{
    // Kept apart from the field, which may be replaced during the wait. The new books are then
    // judged against the same document whose version was compared.
    const std::shared_ptr<BooksInfo> local = _booksData;
    const auto fetching = FetchIfNewer(Config().ServerBooksSuburl, local, token);
    const auto fetched = co_await fetching;
    const std::shared_ptr<BooksInfo> books = fetched.Data;
    // No document means either that the local one is current, which returns true, or that the
    // fetch failed, which returns false and brings a retry.
    if (!books)
        co_return fetched.Success;
    // Marked before the encoding, so that the stored copy carries the flags too. If the local
    // document has the keys a and b and the new one a, b and c, only c is new; without a local
    // document every book is.
    for (const auto& [key, book] : books->Books)
        book->NewBook = !local || !local->Books.contains(key);
    const Task<> storing = PublishAndStore(*this, books, Config().BooksFileName,
                                           [this, books, callback] { PublishBooks(books, callback); });
    co_await storing;
    co_return true;
}

void DataManager::PublishBooks(std::shared_ptr<BooksInfo> books, const BooksCallback& callback)
{
    // The field is set first, so that the callback and the listeners already find the new books in
    // it.
    _booksData = books;
    Call(callback, std::move(books));
    OnBooksUpdated.Raise();
}

Task<bool> DataManager::SaveBooksAsync(std::shared_ptr<BooksInfo> books)
{
    // Stores the books only: `_booksData` stays as it is and no event is raised.
    return StorageManager::SaveVersion(Config().BooksFileName, *books);
}

Task<> DataManager::UpdateCategories(CancellationToken token)
{
    const auto reading = _storageManager->GetLocalVersion<CategoriesModel>(Config().CategoriesFileName, token);
    const auto local = co_await reading;
    if (local.Success)
        SetCategories(local.Data);
    if (!CanFetch(token))
        co_return;
    const Task<> fetching = FetchAndRetry(
        "categories", [this, token] { return FetchCategories(token); }, token);
    co_await fetching;
}

Task<bool> DataManager::FetchCategories(CancellationToken token)
{
    // If the recorded format differs, null goes in as the local document. That skips the
    // comparison of timestamps, so the categories are downloaded even when the stored copy is as
    // new as the server's.
    const bool isCurrentFormat = CategoriesPanel::CategoriesVersion.Value() == CategoriesFormat;
    const auto fetching =
        FetchIfNewer(Config().ServerCategoriesSuburl, isCurrentFormat ? _categoriesData : nullptr, token);
    const auto fetched = co_await fetching;
    if (const std::shared_ptr<CategoriesModel> categories = fetched.Data)
    {
        // The format is recorded only together with the new document. After a failed fetch the old
        // value remains, and the next attempt again downloads without comparing.
        PublishAndStore(*this, categories, Config().CategoriesFileName, [this, categories] {
            SetCategories(categories);
            CategoriesPanel::CategoriesVersion.Set(CategoriesFormat);
        });
    }
    co_return fetched.Success;
}

void DataManager::SetCategories(std::shared_ptr<CategoriesModel> categories)
{
    _categoriesData = std::move(categories);
    // Sorted before the event, so that listeners find the categories in their final order.
    _categoriesData->SortByPriority();
    OnCategoriesUpdated.Raise();
}

} // namespace pelmora
