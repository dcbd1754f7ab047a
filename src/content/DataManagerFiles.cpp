// The half of DataManager that loads level files and previews.

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/StorageManager.h"
#include "content/documents/LevelInfo.h"
#include "content/network/NetworkConnection.h"
#include "content/network/ServerDataManager.h"
#include "content/textures/TexturesManager.h"
#include "engine/io/SafeKey.h"
#include "engine/render/Codecs.h"
#include "foundation/files/Serializer.h"
#include "play/level/Level.h"

namespace pelmora
{

/// Where one item's file is, on the device and on the servers.
struct DataManager::FilePlace
{
    /// None for a key that must not become part of a path.
    static std::optional<FilePlace> Of(const std::string& key, const std::string& fileFormat,
                                       const std::string& urlFormat)
    {
        // Both names come from the same key and both have to pass. One refusal voids the whole
        // place, so the callers below have a single test to make before they touch a file or an
        // address. `maxBytes` is still 0 here; the level and preview paths set it before they
        // download.
        const std::optional<std::string> fileName = SafeKey::FileName(fileFormat, key);
        const std::optional<std::string> subUrl = SafeKey::Address(urlFormat, key);
        return fileName && subUrl ? std::optional(FilePlace{*fileName, *subUrl}) : std::nullopt;
    }

    // Loading, caching, saving, testing and removing a level all find their file through this, so
    // they agree on one name for a key.
    static std::optional<FilePlace> OfLevel(const std::string& key)
    {
        const GameConfig& config = *MainManager::GameConfig();
        std::optional<FilePlace> place = Of(key, config.ImageFileNameFormat, config.ServerImageSuburlFormat);
        if (place)
            place->maxBytes = MaxLevelBytes;
        return place;
    }

    /// Two pictures, each no larger than its pixels, and the zones.
    static constexpr std::size_t MaxLevelBytes =
        2 * 4 * static_cast<std::size_t>(Level::Resolution.x * Level::Resolution.y) + (1 << 20);

    // Names the downloaded copy and the packaged one alike; `StorageManager::Copy` tells a read
    // which of the two is meant.
    std::string fileName;
    std::string subUrl;
    /// The most that a download of this kind of file may bring.
    std::size_t maxBytes = 0;
};

// Handed on by value, because the loading coroutine outlives the local that its caller built and
// `GetPreviewTexture` changes its own copy.
struct DataManager::PreviewKind
{
    std::string fileFormat;
    std::string urlFormat;
    /// Everything but the bytes.
    TexturesManager::Source source;
};

namespace
{

using Preview = std::shared_ptr<TexturesManager::Source>;

/// The object stream that fills `file` to its end, or else an empty T.
template <class T>
T ReadWhole(ByteView file)
{
    MemoryStream stream(Bytes(file.begin(), file.end()));
    T value = Serializer::Deserialize<T>(stream);
    // Bytes left over after the object mark the file as damaged: an object that ends at byte 900
    // of a 1000-byte file is dropped. The empty T is a null pointer for a level and a zero-length
    // array for pixels.
    return stream.Position() == file.size() ? std::move(value) : T{};
}

// The soundness test for a level. A file that reads well but holds a level that is not playable
// gives null too, so `LoadFile` treats it like a damaged one.
std::shared_ptr<Level> DecodeLevel(ByteView bytes)
{
    std::shared_ptr<Level> level = ReadWhole<std::shared_ptr<Level>>(bytes);
    return level && level->IsPlayable() ? level : nullptr;
}

/// For play, with its pictures decoded too.
std::shared_ptr<Level> DecodeLevelToPlay(ByteView bytes)
{
    // Runs on a worker as the `decode` of `LoadFile`, which keeps the decoding of pictures off the
    // thread that asked for the level.
    std::shared_ptr<Level> level = DecodeLevel(bytes);
    if (level)
        level->PreparePictures();
    return level;
}

/// The packed pixels of exactly the kind's size, or the image that ends where the file does; else none.
std::optional<Bytes> PreviewBytes(ByteView file, const TexturesManager::Source& source)
{
    if (!source.IsRawTexture)
        return Codecs::EncodedLength(file) == file.size() ? std::optional(Bytes(file.begin(), file.end()))
                                                          : std::nullopt;
    Bytes pixels = ReadWhole<Bytes>(file);
    // A damaged stream comes back from `ReadWhole` as zero bytes, so this one comparison turns
    // away both a broken file and pixels packed for another preview size.
    if (pixels.size() != Codecs::Etc2Size(source.Size.width, source.Size.height))
        return std::nullopt;
    return pixels;
}

/// The most that a preview of that kind may take as a file.
std::size_t MaxPreviewBytes(const TexturesManager::Source& source)
{
    // The frame of the object stream around packed pixels; an encoded image may be larger than the kind.
    constexpr std::size_t FrameBytes = 1 << 10;
    // A 512 by 512 encoded preview has 262144 pixels, so it may take 16 * 262144 + 65536 = 4259840
    // bytes. The casts come before the multiplication so that it is not done in int.
    constexpr std::size_t HeadersBytes = 64 << 10;
    const auto pixels = static_cast<std::size_t>(source.Size.width) * static_cast<std::size_t>(source.Size.height);
    return source.IsRawTexture ? Codecs::Etc2Size(source.Size.width, source.Size.height) + FrameBytes
                               : 4 * 4 * pixels + HeadersBytes;
}

/// What the device holds of a file. A download that cannot be decoded leaves the packaged copy unread.
template <class T>
struct LocalCopy
{
    T copy;
    bool isDownloadDamaged = false;
};

// T has to be a pointer type, since null is what tells "nothing usable" from a decoded value. The
// lambda owns its file name, decoder and token, and so depends on nothing of the caller while it
// waits for a worker.
template <class T>
Task<LocalCopy<T>> ReadLocalCopy(std::string fileName, std::function<T(ByteView)> decode, CancellationToken token)
{
    return RunOnWorker([fileName = std::move(fileName), decode = std::move(decode), token] {
        using Copy = StorageManager::Copy;
        // Work cancelled while it was queued ends before it reads the disk. The empty result looks
        // like a missing file, so `LoadFile` tests the token before it looks at the copy.
        if (token.IsCancelled())
            return LocalCopy<T>{};
        if (T downloaded = StorageManager::Read(fileName, decode, Copy::Downloaded))
            return LocalCopy<T>{std::move(downloaded)};
        // Reached only when the download gave nothing. If the file is there all the same, it could
        // not be decoded, and the flag sends `LoadFile` to fetch a new one.
        if (StorageManager::HasFile(fileName))
            return LocalCopy<T>{nullptr, true};
        return LocalCopy<T>{StorageManager::Read(fileName, decode, Copy::Embedded)};
    });
}

/// Null when the file is damaged. `pixelsWanted` is false when the texture exists already.
Preview DecodePreview(ByteView file, TexturesManager::Source source, bool pixelsWanted)
{
    source.Bytes = PreviewBytes(file, source);
    // The bytes are checked in either case; only `Prepare` is left out when the texture exists.
    if (!source.Bytes || (pixelsWanted && !source.Prepare()))
        return nullptr;
    return std::make_shared<TexturesManager::Source>(std::move(source));
}

} // namespace

/// The local copy, else the servers' copy, which is then stored. `decode` runs on a worker and gives null for a
/// damaged file, which counts as missing and is never stored.
template <class T>
Task<T> DataManager::LoadFile(FilePlace place, std::function<T(ByteView)> decode, CancellationToken token,
                              ProgressCallback progress)
{
    // The name and decoder are copied, not moved, because a download further down needs both
    // again.
    const Task<LocalCopy<T>> reading = ReadLocalCopy(place.fileName, decode, token);
    const LocalCopy<T> local = co_await reading;
    // The token is tested after each wait, as it can be cancelled meanwhile. Here it also stops an
    // empty copy from a cancelled read being taken for a missing file and downloaded.
    if (token.IsCancelled())
        co_return nullptr;
    if (local.isDownloadDamaged)
    {
        const Task<T> replacing = ReplaceDamagedDownload(place, decode, token, progress);
        const T replaced = co_await replacing;
        co_return token.IsCancelled() ? nullptr : replaced;
    }
    if (local.copy)
    {
        // No download will report progress for a local copy, so it is set to the end here.
        Call(progress, 1.0f);
        co_return local.copy;
    }
    if (!NetworkConnection::IsConnected())
        co_return nullptr;

    const Task<T> downloading = DownloadFile(place, decode, token, progress);
    const T downloaded = co_await downloading;
    // Cancelling withholds the result but undoes nothing: `DownloadFile` may have begun storing
    // the file by then, and a later load can use it.
    co_return token.IsCancelled() ? nullptr : downloaded;
}

/// The servers' copy, which takes the damaged one's place; else, offline or when no server has a sound one, the
/// packaged copy. A packaged copy alone would stand in at every load and the download would never be mended.
template <class T>
Task<T> DataManager::ReplaceDamagedDownload(FilePlace place, std::function<T(ByteView)> decode, CancellationToken token,
                                            ProgressCallback progress)
{
    if (NetworkConnection::IsConnected())
    {
        const Task<T> downloading = DownloadFile(place, decode, token, progress);
        // A failed fetch and an undecodable answer are both null and fall through to the packaged
        // copy. The damaged file stays where it is, so the next load comes back here and tries
        // again.
        if (T downloaded = co_await downloading)
            co_return downloaded;
    }
    const Task<T> reading = RunOnWorker([fileName = place.fileName, decode] {
        return StorageManager::Read(fileName, decode, StorageManager::Copy::Embedded);
    });
    T packaged = co_await reading;
    if (packaged)
        Call(progress, 1.0f);
    co_return packaged;
}

// Fetches, decodes, and only then stores, so bytes that `decode` refuses never replace what the
// device holds. It does not look at the device itself; callers decide whether a download is
// needed.
template <class T>
Task<T> DataManager::DownloadFile(FilePlace place, std::function<T(ByteView)> decode, CancellationToken token,
                                  ProgressCallback progress)
{
    const auto fetching = _serverDataManager->GetServerBinaryFile(place.subUrl, token, progress, place.maxBytes);
    AsyncResult<Bytes> fetched = co_await fetching;
    if (!fetched.Success)
        co_return nullptr;

    // Shared between this coroutine and the worker's lambda, so the buffer lives as long as either
    // needs it and is not copied for decoding.
    const auto bytes = std::make_shared<Bytes>(std::move(fetched.Data));
    const Task<T> decoding = RunOnWorker([bytes, decode] { return decode(*bytes); });
    const T decoded = co_await decoding;
    // Moving the buffer out is possible only because decoding has finished. The write is started
    // but not awaited, so the caller gets its result without waiting for the disk and does not
    // learn whether the write succeeded.
    if (decoded)
        StorageManager::SaveBinaryFile(place.fileName, std::move(*bytes));
    co_return decoded;
}

void DataManager::LoadLevel(std::string key, LevelCallback callback, CancellationToken token, ProgressCallback progress)
{
    const std::optional<FilePlace> place = FilePlace::OfLevel(key);
    // Null is the answer for a refused key as well as for a load that finds nothing, so the
    // callback cannot tell them apart.
    if (!place || token.IsCancelled())
        return Call(callback, nullptr);
    LoadFile<std::shared_ptr<Level>>(*place, DecodeLevelToPlay, token, std::move(progress))
        .Then(this, std::move(callback));
}

void DataManager::CacheLevels(const std::vector<std::shared_ptr<LevelInfo>>& pictures, CancellationToken token)
{
    // Only the keys are taken along, by value, because the downloads run on after this method has
    // returned and the caller's list may be gone.
    std::vector<std::string> keys;
    for (const LevelInfoPtr& picture : pictures)
    {
        if (picture)
            keys.push_back(picture->key);
    }
    CacheLevelFiles(std::move(keys), token);
}

Task<> DataManager::CacheLevelFiles(std::vector<std::string> keys, CancellationToken token)
{
    for (const std::string& key : keys)
    {
        const std::optional<FilePlace> place = FilePlace::OfLevel(key);
        // Tested anew for each key, so a lost connection skips levels rather than ending the run,
        // and those after its return are still fetched. A file that is present counts as done even
        // if damaged; `LoadLevel` is what replaces it.
        if (!place || StorageManager::HasFile(place->fileName) || !NetworkConnection::IsConnected())
            continue;
        // `DecodeLevel` is enough here, since the level is only checked and stored; preparing
        // pictures would be wasted. Awaiting inside the loop keeps it to one download at a time.
        const auto downloading = DownloadFile<std::shared_ptr<Level>>(*place, DecodeLevel, token, nullptr);
        co_await downloading;
    }
}

Task<bool> DataManager::SaveImageAsync(std::string key, Bytes bytes)
{
    const std::optional<FilePlace> place = FilePlace::OfLevel(key);
    if (!place)
        co_return false;
    // The bytes are written as given, without the decoding check that downloads pass, under the
    // name a download of this key would use. The result is that of the write.
    const Task<bool> writing = StorageManager::SaveBinaryFile(place->fileName, std::move(bytes));
    co_return co_await writing;
}

bool DataManager::HasLevelFile(const std::string& key)
{
    const std::optional<FilePlace> place = FilePlace::OfLevel(key);
    // Tells that a file exists, not that it can be decoded. A refused key counts as not
    // downloaded.
    return place && StorageManager::HasFile(place->fileName);
}

Task<bool> DataManager::RemoveImageAsync(std::string key)
{
    const std::optional<FilePlace> place = FilePlace::OfLevel(key);
    if (!place)
        co_return false;
    // After this, `LoadLevel` finds no download and falls back to the packaged copy, or else to
    // the servers.
    const Task<bool> deleting = StorageManager::DeleteFile(place->fileName);
    co_return co_await deleting;
}

Task<> DataManager::GetImagePreview(std::string key, TextureCallback callback, CancellationToken token)
{
    const GameConfig& config = *MainManager::GameConfig();
    // `_previewSize` has to match the formats chosen in `GameConfig::OnUpdateRemoteConfig`,
    // because `PreviewBytes` refuses packed pixels of any other size.
    const PreviewKind kind{config.ImagePreviewFileNameFormat, config.ServerPrevieSuburlFormat, {.Size = _previewSize}};
    return GetPreviewTexture(std::move(key), kind, std::move(callback), token);
}

Task<> DataManager::GetBookPreview(std::string key, TextureCallback callback, CancellationToken token)
{
    const GameConfig& config = *MainManager::GameConfig();
    const PreviewKind kind{
        config.BooksPreviewFileName, config.ServerBooksPreviewSuburl, {.Size = config.BooksPreviewSize}};
    return GetPreviewImage(std::move(key), kind, std::move(callback), token);
}

Task<> DataManager::GetEventPreview(std::string key, TextureCallback callback, CancellationToken token)
{
    const GameConfig& config = *MainManager::GameConfig();
    const PreviewKind kind{
        config.EventPreviewFileName, config.ServerEventPreviewSuburl, {.Size = config.EventPreviewSize}};
    return GetPreviewImage(std::move(key), kind, std::move(callback), token);
}

Task<> DataManager::GetEventItemPreview(std::string key, bool completed, TextureCallback callback,
                                        CancellationToken token)
{
    const GameConfig& config = *MainManager::GameConfig();
    // One key has two pictures, hidden and completed. They differ in file, address and variant;
    // without the variant, `ContainsTexture` would take one for the other.
    const PreviewKind kind{completed ? config.EventItemCompletedPreviewFileName : config.EventItemHiddenPreviewFileName,
                           completed ? config.ServerEventItemCompletedPreviewSuburl
                                     : config.ServerEventItemHiddenPreviewSuburl,
                           {.Size = config.EventItemPreviewSize, .Variant = completed ? 1 : 0}};
    return GetPreviewImage(std::move(key), kind, std::move(callback), token);
}

Task<> DataManager::GetCategoryPreview(std::string key, TextureCallback callback, CancellationToken token)
{
    const GameConfig& config = *MainManager::GameConfig();
    const PreviewKind kind{config.CategoriesPreviewFileName,
                           config.ServerCategoriesPreviewSuburl,
                           {.Size = config.CategoryPreviewSize, .Filter = TexturesManager::FilterMode::Point}};
    return GetPreviewImage(std::move(key), kind, std::move(callback), token);
}

Task<> DataManager::GetPreviewTexture(std::string key, PreviewKind kind, TextureCallback callback,
                                      CancellationToken token)
{
    // This flag changes both how the file is read, as packed pixels in an object stream instead of
    // an encoded image, and how large it may be, so it is set before the loading starts.
    kind.source.IsRawTexture = true;
    return GetPreviewImage(std::move(key), std::move(kind), std::move(callback), token);
}

Task<> DataManager::GetPreviewImage(std::string key, PreviewKind kind, TextureCallback callback,
                                    CancellationToken token)
{
    Preview preview;
    std::optional<FilePlace> place = FilePlace::Of(key, kind.fileFormat, kind.urlFormat);
    if (place && !token.IsCancelled())
    {
        place->maxBytes = MaxPreviewBytes(kind.source);
        // Asked before the load and captured as a plain bool, so the worker never touches the
        // texture manager.
        const bool pixelsWanted = !_texturesManager->ContainsTexture(key, kind.source.Variant);
        const auto decode = [source = kind.source, pixelsWanted](ByteView file) {
            return DecodePreview(file, source, pixelsWanted);
        };
        const Task<Preview> loading = LoadFile<Preview>(*place, decode, token, nullptr);
        preview = co_await loading;
    }

    // A refused key, a cancelled load and a missing or damaged file all arrive here as a null
    // preview, and the callback then gets an empty texture. The manager is tested as well, after
    // the wait.
    if (preview && _texturesManager)
        _texturesManager->LoadTextureFromBytes(key, std::move(*preview), std::move(callback));
    else
        callback({});
}

} // namespace pelmora
