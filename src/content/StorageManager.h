#pragma once

#include "content/documents/IVersionedData.h"
#include "foundation/AsyncResult.h"
#include "foundation/files/Serialization.h"
#include "foundation/files/SerializerAsync.h"

namespace pelmora
{

/// Reads files from the device. Its counterpart for documents is a template, and so only `StorageManager` has it.
class IStorageManager
{
public:
    virtual ~IStorageManager() = default;
    virtual Task<AsyncResult<Bytes>> GetLocalBinaryFile(const std::string& fileName,
                                                        CancellationToken token = {}) const = 0;
};

/// Finds documents and files on the device: the downloaded copy if it is there and sound, else the one packaged with
/// the game. File names are relative to both folders; build them with `SafeKey`. Reads fail rather than throw.
class StorageManager : public IStorageManager
{
public:
    template <class T>
    using Document = AsyncResult<std::shared_ptr<T>>;

    enum class Copy
    {
        Downloaded,
        Embedded,
        Either
    };

    /// Creates the folders.
    StorageManager();

    static Files::Path DownloadsPath();
    static Files::Path PagesPath() { return DownloadsPath() / "Pages"; }
    static Files::Path ImagesPath() { return DownloadsPath() / "Levels"; }

    /// Stores the document as it is now, so the caller may go on changing it. Saves of one file land in order.
    /// Unlike a raw file, a document is not saved into a folder that has gone.
    template <class T>
    static Task<bool> SaveVersion(std::string fileName, const T& document)
    {
        const Task<bool> writing = SerializerAsync::Serialize(DownloadsPath() / fileName, document);
        try
        {
            co_return co_await writing;
        }
        catch (const std::system_error& error)
        {
            co_return Refuse(error);
        }
    }

    /// For large documents: encodes on a worker, so nobody may change the document until the task has ended.
    template <class T>
    static Task<bool> SaveVersionOnWorker(const std::string& fileName, std::shared_ptr<T> document)
    {
        return RunOnWorker([file = DownloadsPath() / fileName, document = std::move(document)] {
            try
            {
                return IO::Serializer::Serialize(file, *document);
            }
            catch (const std::system_error& error)
            {
                return Refuse(error);
            }
        });
    }

    static Task<bool> SaveBinaryFile(const std::string& fileName, Bytes bytes);

    /// Whether there is a downloaded copy.
    static bool HasFile(const std::string& fileName);
    static Task<bool> DeleteFile(const std::string& fileName);
    /// Renames a downloaded copy to "<name>.damaged", so that saving the file again does not destroy it.
    static void SetAside(const std::string& fileName);

    template <class T>
    Task<Document<T>> GetLocalVersion(const std::string& fileName, CancellationToken token = {}) const
    {
        return GetVersion<T>(fileName, Copy::Either, token);
    }

    /// Takes the one copy as it is, without falling back to the other.
    template <class T>
    Task<Document<T>> GetDownloadedVersion(const std::string& fileName) const
    {
        return GetStrictVersion<T>(fileName, Copy::Downloaded);
    }

    template <class T>
    Task<Document<T>> GetEmbeddedVersion(const std::string& fileName) const
    {
        return GetStrictVersion<T>(fileName, Copy::Embedded);
    }

    Task<AsyncResult<Bytes>> GetLocalBinaryFile(const std::string& fileName,
                                                CancellationToken token = {}) const override;
    Task<AsyncResult<Bytes>> GetDownloadedBinaryFile(const std::string& fileName, CancellationToken token = {}) const;
    Task<AsyncResult<Bytes>> GetEmbeddedBinaryFile(const std::string& fileName, CancellationToken token = {}) const;

    /// What `decode` makes of the first copy that it accepts; it refuses one by giving an empty result.
    /// Blocks on the disk, so it belongs on a worker.
    template <class Decode>
    static auto Read(const std::string& fileName, Decode decode, Copy copy = Copy::Either,
                     std::size_t maxBytes = SIZE_MAX)
    {
        std::invoke_result_t<Decode&, ByteView> result{};
        for (const Copy source : SourcesOf(copy))
        {
            const std::optional<Bytes> bytes = ReadCopy(fileName, source, maxBytes);
            if (bytes && (result = decode(*bytes)))
                break;
        }
        return result;
    }

    /// The same for a document; null when there is none.
    template <class T>
    static std::shared_ptr<T> ReadVersion(const std::string& fileName, Copy copy = Copy::Either)
    {
        return Read(
            fileName, [](ByteView bytes) { return Serializer::Deserialize<std::shared_ptr<T>>(bytes); }, copy,
            DocumentBytes::Stored);
    }

private:
    template <class T>
    static Task<Document<T>> GetVersion(const std::string& fileName, Copy copy, CancellationToken token)
    {
        return RunOnWorker([fileName, copy, token] {
            std::shared_ptr<T> document = token.IsCancelled() ? nullptr : ReadVersion<T>(fileName, copy);
            return Document<T>{document != nullptr, document};
        });
    }

    /// Any error of the stream's reader counts as no document.
    template <class T>
    static Task<Document<T>> GetStrictVersion(const std::string& fileName, Copy copy)
    {
        return RunOnWorker([fileName, copy] {
            try
            {
                const std::optional<Bytes> bytes = ReadCopy(fileName, copy, DocumentBytes::Stored);
                auto document = bytes ? Serialization::Serializer::LoadFromStream<std::shared_ptr<T>>(*bytes) : nullptr;
                return Document<T>{document != nullptr, document};
            }
            catch (const std::exception&)
            {
                return Document<T>{};
            }
        });
    }

    static Task<AsyncResult<Bytes>> GetBinaryFile(const std::string& fileName, Copy copy, CancellationToken token);
    /// Logs why a document was not saved, and answers false.
    static bool Refuse(const std::system_error& error);
    /// The downloaded copy first.
    static std::vector<Copy> SourcesOf(Copy copy);
    /// The downloaded copy through the file loader, the packaged one through the loader of packaged content. A
    /// downloaded copy larger than `maxBytes` is not read.
    static std::optional<Bytes> ReadCopy(const std::string& fileName, Copy copy, std::size_t maxBytes = SIZE_MAX);
};

} // namespace pelmora
