/*
 * Keeps downloaded files in one folder and reads them back from there or from the copies embedded
 * in the app. The three public readers of binary files differ only in the copy that they ask of
 * `GetBinaryFile`, which reads on a worker. A missing file, an unreadable download and a cancelled
 * read all end as a result without success.
 */
#include "content/StorageManager.h"

#include "engine/core/Log.h"
#include "foundation/files/LoadingFile.h"
#include "foundation/files/LoadingLocal.h"
#include "foundation/files/LoadingStreaming.h"

namespace pelmora
{

StorageManager::StorageManager()
{
    Files::CreateFolder(PagesPath());
    Files::CreateFolder(ImagesPath());
}

Files::Path StorageManager::DownloadsPath()
{
    return LoadingLocal::LocalPath() / "Downloads";
}

Task<bool> StorageManager::SaveBinaryFile(const std::string& fileName, Bytes bytes)
{
    return Files::Write(DownloadsPath() / fileName, std::move(bytes));
}

// Looks only among the downloads; an embedded copy does not count.
bool StorageManager::HasFile(const std::string& fileName)
{
    return Files::Exists(DownloadsPath() / fileName);
}

Task<bool> StorageManager::DeleteFile(const std::string& fileName)
{
    return Files::Delete(DownloadsPath() / fileName);
}

void StorageManager::SetAside(const std::string& fileName)
{
    // Renaming works even on a file that cannot be read. It is outside the queue, so the queue goes first.
    Files::Flush();
    // With an error code the rename does not throw, so a failure is only logged and the file stays
    // where it was. An earlier file of the same damaged name is replaced.
    std::error_code error;
    std::filesystem::rename(DownloadsPath() / fileName, DownloadsPath() / (fileName + ".damaged"), error);
    Log::Warning("{} cannot be read; {}", fileName, error ? error.message() : "it was set aside");
}

Task<AsyncResult<Bytes>> StorageManager::GetLocalBinaryFile(const std::string& fileName, CancellationToken token) const
{
    return GetBinaryFile(fileName, Copy::Either, token);
}

Task<AsyncResult<Bytes>> StorageManager::GetDownloadedBinaryFile(const std::string& fileName,
                                                                 CancellationToken token) const
{
    return GetBinaryFile(fileName, Copy::Downloaded, token);
}

Task<AsyncResult<Bytes>> StorageManager::GetEmbeddedBinaryFile(const std::string& fileName,
                                                               CancellationToken token) const
{
    return GetBinaryFile(fileName, Copy::Embedded, token);
}

Task<AsyncResult<Bytes>> StorageManager::GetBinaryFile(const std::string& fileName, Copy copy, CancellationToken token)
{
    // The name is copied into the task, as the caller's string may be gone when the worker starts.
    return RunOnWorker([fileName, copy, token] {
        // Copies the viewed bytes into a buffer of its own, which the result can own.
        const auto keep = [](ByteView bytes) { return std::optional(Bytes(bytes.begin(), bytes.end())); };
        std::optional<Bytes> bytes = token.IsCancelled() ? std::nullopt : Read(fileName, keep, copy);
        return bytes ? AsyncResult<Bytes>{true, std::move(*bytes)} : AsyncResult<Bytes>{};
    });
}

// Gives false in each case, so that a failed save can return this call's result directly.
bool StorageManager::Refuse(const std::system_error& error)
{
    Log::Warning("A document is not saved: {}", error.what());
    return false;
}

std::vector<StorageManager::Copy> StorageManager::SourcesOf(Copy copy)
{
    // The download comes first, so it takes precedence over the embedded copy.
    if (copy == Copy::Either)
        return {Copy::Downloaded, Copy::Embedded};
    return {copy};
}

std::optional<Bytes> StorageManager::ReadCopy(const std::string& fileName, Copy copy, std::size_t maxBytes)
{
    // The size limit below applies to downloads only.
    if (copy == Copy::Embedded)
        return LoadingStreaming::LoadFileBytesNow(fileName);
    std::error_code error;
    // If the size cannot be read, the load below is still tried and decides the outcome.
    if (const std::uintmax_t size = std::filesystem::file_size(DownloadsPath() / fileName, error);
        !error && size > maxBytes)
    {
        // The shift gives whole megabytes, rounded down: 5.5 MB is logged as 5.
        Log::Warning("{} is not read: at {} MB it is larger than any catalogue needs", fileName, size >> 20);
        return std::nullopt;
    }
    try
    {
        return LoadingFile::LoadFileBytes(DownloadsPath() / fileName);
    }
    catch (const std::system_error&)
    {
        // Only system errors are turned into a missing copy; other exceptions pass on to the
        // caller.
        return std::nullopt;
    }
}

} // namespace pelmora
