/*
 * Keeps each record as a whole file, with relative paths joined to the local data folder. A record
 * is encoded completely in memory before the file is touched, and decoded from a complete read.
 * Exceptions from encoding and decoding end as false, while the two folder listings throw for a
 * missing folder.
 */
#include "foundation/files/LoadingBinary.h"

#include "engine/io/Files.h"
#include "foundation/files/LoadingLocal.h"

namespace pelmora::LoadingBinary
{

namespace
{

Path FullPath(const Path& path)
{
    // The `/` operator drops its left side when the right side is rooted, so a rooted path passes
    // through unchanged.
    return LoadingLocal::LocalPath() / path;
}

bool Succeeds(const Callback& action)
{
    try
    {
        action();
        return true;
    }
    catch (const std::exception&)
    {
        // Only exceptions derived from `std::exception` become false; others travel on to the
        // caller.
        return false;
    }
}

void RequireFolder(const Path& folder)
{
    if (!DirectoryExists(folder))
        throw std::system_error(std::make_error_code(std::errc::no_such_file_or_directory), folder.string());
}

} // namespace

bool SaveBinary(const Path& path, const IBinaryFormatData& record)
{
    BinaryWriter writer;
    // If `Save` throws, the `&&` skips the write and an existing file keeps its content.
    return Succeeds([&] { record.Save(writer); }) &&
           Files::WriteNow(FullPath(path), writer.Data(), Files::MissingFolders::Fail);
}

Task<bool> SaveBinary(const Path& path, const std::function<void(BinaryWriter&)>& write, const Path& replaces)
{
    BinaryWriter writer;
    // The reference parameters are last used before the `co_await` below, so they need not outlive
    // the call. The writer is a local of the coroutine and stays alive during the wait.
    if (!Succeeds([&] { write(writer); }))
        co_return false;
    const Task<bool> written = replaces.empty()
                                   ? Files::Write(FullPath(path), writer.Data(), Files::MissingFolders::Fail)
                                   : Files::WriteInPlaceOf(FullPath(replaces), FullPath(path), writer.Data());
    co_return co_await written;
}

bool SaveEmpty(const Path& path)
{
    return Files::WriteNow(FullPath(path), {}, Files::MissingFolders::Fail);
}

Task<bool> SaveEmpty(const Path& path, const Path& replaces)
{
    return Files::WriteInPlaceOf(FullPath(replaces), FullPath(path), {});
}

bool LoadBinary(const Path& path, IBinaryFormatData& record)
{
    return Succeeds([&] {
        // For a missing file `value()` throws `std::bad_optional_access`, which `Succeeds` turns
        // into false.
        const Bytes bytes = Files::Read(FullPath(path)).value();
        BinaryReader reader(bytes);
        record.Load(reader);
    });
}

Task<bool> LoadBinary(const Path& path, std::function<void(BinaryReader&)> read)
{
    if (!Exists(path))
        co_return false;
    // The path is used up here, before the wait, so the caller's reference may end while the read
    // is pending.
    const Task<std::optional<Bytes>> reading = Files::ReadAsync(FullPath(path));
    try
    {
        const Bytes bytes = (co_await reading).value();
        BinaryReader reader(bytes);
        // An exception from the callback itself also makes the result false, even though the file
        // was read.
        read(reader);
        co_return true;
    }
    catch (const std::exception&)
    {
        co_return false;
    }
}

bool Exists(const Path& path)
{
    return Files::Exists(FullPath(path));
}

std::vector<Path> GetFileSaves(const Path& folder)
{
    // Checked before the listing, so a missing folder throws an error that names the path as the
    // caller gave it.
    RequireFolder(folder);
    return Files::List(FullPath(folder));
}

std::vector<std::string> GetFileSaveNames(const Path& folder)
{
    RequireFolder(folder);
    return Files::ListNames(FullPath(folder));
}

bool Remove(const Path& path)
{
    // `Exists` is false for a folder, so a folder is left alone and reported as not removed.
    if (!Exists(path))
        return false;
    Files::Delete(FullPath(path));
    return true;
}

bool DirectoryExists(const Path& folder)
{
    return Files::FolderExists(FullPath(folder));
}

void CreateDirectory(const Path& folder)
{
    Files::CreateFolder(FullPath(folder));
}

void DeleteDirectory(const Path& folder)
{
    Files::DeleteFolderLater(FullPath(folder));
}

} // namespace pelmora::LoadingBinary
