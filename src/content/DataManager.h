#pragma once

#include "content/GameConfig.h"
#include "content/IDataManager.h"
#include "content/network/Retries.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/AsyncResult.h"

namespace pelmora
{

class CategoriesModel;
class EventsModel;
class IServerDataManager;
class LevelInfo;
class StorageManager;
class TexturesManager;

/// The catalogue service. It serves every document, level and preview from the device first, and from the content
/// servers when that is missing or out of date, so the game starts at once and runs offline.
class DataManager : public IDataManager
{
public:
    explicit DataManager(TexturesManager& texturesManager);
    ~DataManager() override;

    /// Starts the update of each document, spread over ten frames. `onStarted` is called when the last has been
    /// started; the updates go on by themselves and raise the events below.
    Routine UpdateDataFromServer(Callback onStarted = {});
    /// Cancels the updates that are running.
    void Dispose();

    const std::shared_ptr<UserDataModel>& UserData() const override { return _userData; }
    /// In the order of their start dates. Null until a copy has been read.
    const std::shared_ptr<EventsModel>& EventsData() const { return _eventsData; }
    /// In the order of their priorities. Null until a copy has been read.
    const std::shared_ptr<CategoriesModel>& CategoriesData() const { return _categoriesData; }
    /// Whether the library has been read and, if online, compared with the server's.
    bool IsLibraryUpdated() const { return _isLibraryUpdated; }

    /// Once for each update, whether or not the library changed.
    Event<> OnLibraryUpdated;
    // After the local copy, and again after a newer one.
    Event<> OnCategoriesUpdated;
    Event<> OnBooksUpdated;
    Event<> OnEventsUpdated;

    Task<> GetLibraryInfo(LibraryCallback callback, CancellationToken token) override;
    Task<> GetBooksInfo(BooksCallback callback, CancellationToken token) override;
    Task<bool> SaveBooksAsync(std::shared_ptr<BooksInfo> books) override;
    Task<> GetUserData() override;
    void SaveUserData() override;
    /// Saves again a document whose latest save failed.
    void SaveUserDataIfUnsaved();
    /// Fetches the pages that changed and rebuilds the library from them. Null when nothing changed.
    Task<std::shared_ptr<LibraryInfo>> UpdateLibrary(CancellationToken token);
    /// Whether the latest `UpdateLibrary` got all that it asked for.
    bool IsLibraryComplete() const { return _isLibraryComplete; }

    void LoadLevel(std::string key, LevelCallback callback, CancellationToken token = {},
                   ProgressCallback progress = {}) override;
    /// Downloads the level files that are not on the device yet, one after the other.
    void CacheLevels(const std::vector<std::shared_ptr<LevelInfo>>& pictures, CancellationToken token = {});
    /// Whether the level has been downloaded.
    static bool HasLevelFile(const std::string& key);
    Task<bool> SaveImageAsync(std::string key, Bytes bytes) override;
    Task<bool> RemoveImageAsync(std::string key) override;

    Task<> GetImagePreview(std::string key, TextureCallback callback, CancellationToken token = {}) override;
    Task<> GetBookPreview(std::string key, TextureCallback callback, CancellationToken token = {});
    Task<> GetEventPreview(std::string key, TextureCallback callback, CancellationToken token = {});
    Task<> GetEventItemPreview(std::string key, bool completed, TextureCallback callback, CancellationToken token = {});
    Task<> GetCategoryPreview(std::string key, TextureCallback callback, CancellationToken token = {});

private:
    struct FilePlace;
    struct PreviewKind;

    Routine InitializeRoutine();
    void OnUpdateRemoteConfig();

    /// Runs a step's fetch, and again while the game runs for as long as it fails. Ends with the first attempt.
    Task<> FetchAndRetry(std::string step, Retries::Attempt fetch, CancellationToken token);
    Task<> UpdateServers(CancellationToken token);
    Task<bool> FetchServers(CancellationToken token);
    Task<bool> FetchLibrary(LibraryCallback callback, CancellationToken token);
    Task<bool> FetchEvents(CancellationToken token);
    Task<bool> FetchBooks(BooksCallback callback, CancellationToken token);
    void PublishBooks(std::shared_ptr<BooksInfo> books, const BooksCallback& callback);
    Task<bool> FetchCategories(CancellationToken token);
    Task<> LoadUserData();
    void OnUserDataSaved(bool saved);
    Task<> UpdateEvents(CancellationToken token);
    Task<> UpdateCategories(CancellationToken token);
    void SetEvents(std::shared_ptr<EventsModel> events);
    void SetCategories(std::shared_ptr<CategoriesModel> categories);
    template <class T>
    Task<AsyncResult<std::shared_ptr<T>>> FetchIfNewer(std::string subUrl, std::shared_ptr<T> local,
                                                       CancellationToken token);

    template <class T>
    Task<T> LoadFile(FilePlace place, std::function<T(ByteView)> decode, CancellationToken token,
                     ProgressCallback progress);
    template <class T>
    Task<T> DownloadFile(FilePlace place, std::function<T(ByteView)> decode, CancellationToken token,
                         ProgressCallback progress);
    template <class T>
    Task<T> ReplaceDamagedDownload(FilePlace place, std::function<T(ByteView)> decode, CancellationToken token,
                                   ProgressCallback progress);
    Task<> CacheLevelFiles(std::vector<std::string> keys, CancellationToken token);
    Task<> GetPreviewTexture(std::string key, PreviewKind kind, TextureCallback callback, CancellationToken token);
    Task<> GetPreviewImage(std::string key, PreviewKind kind, TextureCallback callback, CancellationToken token);

    std::unique_ptr<StorageManager> _storageManager;
    std::unique_ptr<IServerDataManager> _serverDataManager;
    Ref<TexturesManager> _texturesManager;
    /// Shared by every update, so that a later one leaves an earlier one running and `Dispose` ends both.
    std::optional<CancellationSource> _cancelTokenSource;
    Retries _retries;

    std::shared_ptr<UserDataModel> _userData;
    std::shared_ptr<EventsModel> _eventsData;
    std::shared_ptr<CategoriesModel> _categoriesData;
    /// The collections last handed over.
    std::shared_ptr<BooksInfo> _booksData;
    Task<> _userDataLoad;
    bool _isUserDataUnsaved = false;
    bool _isWaitingToSaveAgain = false;
    PreviewSize _previewSize;
    bool _isLibraryUpdated = false;
    bool _isNeedUpdateLibrary = false;
    bool _isLibraryComplete = false;
};

} // namespace pelmora
