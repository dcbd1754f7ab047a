#include "engine/io/Files.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Text.h"
#include "engine/io/FileDescriptor.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <set>
#include <thread>

namespace pelmora
{
namespace
{

namespace fs = std::filesystem;
using Files::MissingFolders;
using Files::Path;

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::string_view PreviousCopySuffix = ".previous";

/// One step of the queue.
struct Change
{
    enum class Kind
    {
        Write,
        Delete,
        CreateFolder,
        DeleteFolder
    };

    Kind kind;
    Path path;
    Bytes bytes;
    MissingFolders folders = MissingFolders::Create;
    std::function<void(bool)> onDone;
    /// Changes that share this are one step: after one of them has failed, the rest are skipped.
    std::shared_ptr<std::atomic<bool>> stepFailed = std::make_shared<std::atomic<bool>>();
};

/// One spelling for each file, so that the queue can compare paths.
Path Normal(const Path& path)
{
    std::error_code ignored;
    const Path normal = fs::absolute(path, ignored).lexically_normal();
    return normal.has_filename() ? normal : normal.parent_path();
}

void Check(bool succeeded)
{
    if (!succeeded)
        throw std::system_error(errno, std::generic_category());
}

void WriteAndSync(const Path& path, ByteView bytes)
{
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    Check(bool(file));
    while (!bytes.empty())
    {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        Check(written >= 0 || errno == EINTR);
        bytes = bytes.subspan(std::max<ssize_t>(written, 0));
    }
    Check(fdatasync(file.Number()) == 0);
}

/// The files that keep their previous content beside them. Never destroyed, like the queue that reads it.
class KeptFiles
{
public:
    static KeptFiles& Instance()
    {
        static auto& kept = *new KeptFiles;
        return kept;
    }

    void Add(Path file)
    {
        std::scoped_lock lock(_mutex);
        _files.insert(std::move(file));
    }

    bool Contains(const Path& file)
    {
        std::scoped_lock lock(_mutex);
        return _files.contains(file);
    }

    /// True the first time for each file, so that a copy that fails at every save is told of once.
    bool IsFirstFailure(const Path& file)
    {
        std::scoped_lock lock(_mutex);
        return _failed.insert(file).second;
    }

    void Clear()
    {
        std::scoped_lock lock(_mutex);
        _files.clear();
        _failed.clear();
    }

private:
    std::mutex _mutex;
    std::set<Path> _files;
    std::set<Path> _failed;
};

/// Makes the previous copy the file's present content in one step: a second name for it, or else a copy.
/// The copy is only a spare, so a failure here, say a folder in its place, never stops the file itself being saved.
void KeepPresentContent(const Path& path)
{
    const Path copy = Files::PreviousCopyOf(path);
    const Path temporary = Path(copy) += TemporarySuffix;
    try
    {
        unlink(temporary.c_str());
        if (link(path.c_str(), temporary.c_str()) != 0)
        {
            if (errno == ENOENT)
                return;
            fs::copy_file(path, temporary);
        }
        fs::rename(temporary, copy);
    }
    catch (const std::system_error& error)
    {
        unlink(temporary.c_str());
        if (KeptFiles::Instance().IsFirstFailure(path))
            Log::Warning("The previous copy of {} cannot be kept: {}", path.string(), error.code().message());
    }
}

void Replace(const Path& path, ByteView bytes)
{
    const Path temporary = Path(path) += TemporarySuffix;
    try
    {
        WriteAndSync(temporary, bytes);
        if (KeptFiles::Instance().Contains(path))
            KeepPresentContent(path);
        fs::rename(temporary, path);
    }
    catch (const std::system_error&)
    {
        unlink(temporary.c_str());
        throw;
    }
}

bool Apply(const Change& change)
{
    try
    {
        switch (change.kind)
        {
        case Change::Kind::Write:
            if (change.folders == MissingFolders::Create)
                fs::create_directories(change.path.parent_path());
            Replace(change.path, change.bytes);
            break;
        case Change::Kind::Delete:
            Check(unlink(change.path.c_str()) == 0 || errno == ENOENT);
            if (KeptFiles::Instance().Contains(change.path))
                Check(unlink(Files::PreviousCopyOf(change.path).c_str()) == 0 || errno == ENOENT);
            break;
        case Change::Kind::CreateFolder:
            fs::create_directories(change.path);
            break;
        case Change::Kind::DeleteFolder:
            fs::remove_all(change.path);
            break;
        }
        return true;
    }
    catch (const std::system_error& error)
    {
        Log::Warning("Could not change {}: {}", change.path.string(), error.code().message());
        return false;
    }
}

/// Applies changes in order, on a thread that lives while there are any. A change stays listed until it is on the
/// disk, so a reader finds it in one place or the other.
class ChangeQueue
{
public:
    using Entry = std::shared_ptr<const Change>;

    /// Never destroyed, because its thread may still be leaving when the process exits.
    static ChangeQueue& Instance()
    {
        static auto& queue = *new ChangeQueue;
        [[maybe_unused]] static const int flushesAtExit = std::atexit(Files::Flush);
        return queue;
    }

    void Add(Change change)
    {
        change.path = Normal(change.path);
        std::scoped_lock lock(_mutex);
        if (_writesBlocked && change.kind == Change::Kind::Write)
        {
            *change.stepFailed = true;
            return change.onDone(false);
        }

        _changes.push_back(std::make_shared<Change>(std::move(change)));
        if (_changes.size() == 1)
            std::thread([this] { Drain(); }).detach();
    }

    /// The queued writes and deletes of files, oldest first.
    std::vector<Entry> FileChanges()
    {
        std::scoped_lock lock(_mutex);
        std::vector<Entry> changes;
        std::ranges::copy_if(_changes, std::back_inserter(changes), [](const Entry& change) {
            return change->kind == Change::Kind::Write || change->kind == Change::Kind::Delete;
        });
        return changes;
    }

    void Flush()
    {
        std::unique_lock lock(_mutex);
        _emptied.wait(lock, [this] { return _changes.empty(); });
    }

    void SetWritesBlocked(bool blocked)
    {
        std::scoped_lock lock(_mutex);
        _writesBlocked = blocked;
    }

    bool AreWritesBlocked()
    {
        std::scoped_lock lock(_mutex);
        return _writesBlocked;
    }

private:
    void Drain()
    {
        std::unique_lock lock(_mutex);
        while (!_changes.empty())
        {
            Change& change = *_changes.front();
            lock.unlock();
            const bool applied = !*change.stepFailed && Apply(change);
            *change.stepFailed = !applied;
            lock.lock();
            CallOnce(change.onDone, applied);
            _changes.pop_front();
        }
        _emptied.notify_all();
    }

    std::mutex _mutex;
    std::condition_variable _emptied;
    std::deque<std::shared_ptr<Change>> _changes;
    bool _writesBlocked = false;
};

const StaticReset reset([] {
    ChangeQueue::Instance().SetWritesBlocked(false);
    KeptFiles::Instance().Clear();
});

/// The failure flag of the step that this thread has open, if any.
thread_local std::shared_ptr<std::atomic<bool>> openStep;

ChangeQueue::Entry NewestChange(const Path& file)
{
    ChangeQueue::Entry newest;
    for (const ChangeQueue::Entry& change : ChangeQueue::Instance().FileChanges())
    {
        if (change->path == Normal(file))
            newest = change;
    }
    return newest;
}

Task<bool> Enqueue(Change change)
{
    if (openStep)
        change.stepFailed = openStep;
    TaskSource<bool> source;
    Task<bool> task = source.GetTask();
    change.onDone = [source = std::move(source), job = std::make_shared<BackgroundJob>()](bool applied) mutable {
        job->Finish([source = std::move(source), applied] { source.Complete(applied); });
    };
    ChangeQueue::Instance().Add(std::move(change));
    return task;
}

bool EnqueueAndWait(Change change)
{
    if (openStep)
        change.stepFailed = openStep;
    const auto result = std::make_shared<std::promise<bool>>();
    change.onDone = [result](bool applied) { result->set_value(applied); };
    std::future<bool> applied = result->get_future();
    ChangeQueue::Instance().Add(std::move(change));
    return applied.get();
}

std::optional<Bytes> ReadFromDisk(const Path& path)
{
    // Without blocking, or a named pipe in the file's place would hang the reader.
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file && (errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG))
        return std::nullopt;
    struct stat status = {};
    Check(file && fstat(file.Number(), &status) == 0);
    if (!S_ISREG(status.st_mode))
        return std::nullopt;

    Bytes bytes(status.st_size);
    for (std::size_t filled = 0; filled < bytes.size();)
    {
        const ssize_t count = read(file.Number(), bytes.data() + filled, bytes.size() - filled);
        Check(count >= 0 || errno == EINTR);
        if (count == 0)
            bytes.resize(filled);
        filled += std::max<ssize_t>(count, 0);
    }
    return bytes;
}

/// Without `std::filesystem`, whose paths cost more than the listing itself in a folder of thousands.
std::vector<std::string> NamesOnDisk(const Path& folder)
{
    std::vector<std::string> names;
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(folder.c_str()), closedir);
    while (const dirent* entry = listing ? readdir(listing.get()) : nullptr)
    {
        const std::string_view name = entry->d_name;
        const bool typeIsOpen = entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK;
        std::error_code ignored;
        const bool isFile = typeIsOpen ? fs::is_regular_file(folder / name, ignored) : entry->d_type == DT_REG;
        if (isFile && !name.ends_with(TemporarySuffix))
            names.emplace_back(name);
    }
    return names;
}

} // namespace

std::optional<Bytes> Files::Read(const Path& file)
{
    if (const auto change = NewestChange(file))
        return change->kind == Change::Kind::Write ? std::optional(change->bytes) : std::nullopt;
    return ReadFromDisk(file);
}

std::optional<std::string> Files::ReadText(const Path& file)
{
    const std::optional<Bytes> bytes = Read(file);
    return bytes ? std::optional(Text::Decode(*bytes)) : std::nullopt;
}

Task<std::optional<Bytes>> Files::ReadAsync(Path file)
{
    return RunOnWorker([file = std::move(file)] { return Read(file); });
}

Task<std::optional<std::string>> Files::ReadTextAsync(Path file)
{
    return RunOnWorker([file = std::move(file)] { return ReadText(file); });
}

bool Files::Exists(const Path& file)
{
    if (const auto change = NewestChange(file))
        return change->kind == Change::Kind::Write;
    std::error_code ignored;
    return fs::is_regular_file(file, ignored);
}

bool Files::FolderExists(const Path& folder)
{
    std::error_code ignored;
    return fs::is_directory(folder, ignored);
}

std::vector<std::string> Files::ListNames(const Path& folder)
{
    // Taken before the disk is read, so that a change that lands meanwhile is not missed.
    const auto queued = ChangeQueue::Instance().FileChanges();
    const Path parent = Normal(folder);
    std::map<std::string, bool> willExist;
    for (const auto& change : queued)
    {
        if (change->path.parent_path() == parent)
            willExist[change->path.filename()] = change->kind == Change::Kind::Write;
    }

    std::vector<std::string> names = NamesOnDisk(parent);
    std::erase_if(names, [&](const std::string& name) { return willExist.contains(name); });
    for (const auto& [name, exists] : willExist)
    {
        if (exists)
            names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

std::vector<Path> Files::List(const Path& folder)
{
    const Path parent = Normal(folder);
    std::vector<Path> files;
    for (const std::string& name : ListNames(parent))
        files.push_back(parent / name);
    return files;
}

Task<bool> Files::Write(const Path& file, Bytes bytes, MissingFolders folders)
{
    return Enqueue({Change::Kind::Write, file, std::move(bytes), folders});
}

Task<bool> Files::WriteInPlaceOf(const Path& oldFile, const Path& file, Bytes bytes)
{
    Change write{Change::Kind::Write, file, std::move(bytes)};
    Change removal{Change::Kind::Delete, oldFile};
    removal.stepFailed = write.stepFailed;
    const Task<bool> written = Enqueue(std::move(write));
    Enqueue(std::move(removal));
    return written;
}

Task<bool> Files::Delete(const Path& file)
{
    return Enqueue({Change::Kind::Delete, file});
}

bool Files::WriteNow(const Path& file, Bytes bytes, MissingFolders folders)
{
    return EnqueueAndWait({Change::Kind::Write, file, std::move(bytes), folders});
}

bool Files::CreateFolder(const Path& folder)
{
    return EnqueueAndWait({Change::Kind::CreateFolder, folder});
}

bool Files::DeleteFolder(const Path& folder)
{
    return EnqueueAndWait({Change::Kind::DeleteFolder, folder});
}

Files::OneStep::OneStep() : _outer(openStep)
{
    if (!openStep)
        openStep = std::make_shared<std::atomic<bool>>();
}

Files::OneStep::~OneStep()
{
    openStep = _outer;
}

void Files::KeepPreviousCopy(const Path& file)
{
    KeptFiles::Instance().Add(Normal(file));
}

Files::Path Files::PreviousCopyOf(const Path& file)
{
    return Path(file) += PreviousCopySuffix;
}

void Files::Flush()
{
    ChangeQueue::Instance().Flush();
}

bool Files::AreWritesBlocked()
{
    return ChangeQueue::Instance().AreWritesBlocked();
}

void Files::BlockWrites()
{
    ChangeQueue::Instance().SetWritesBlocked(true);
}

} // namespace pelmora
