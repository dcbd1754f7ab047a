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

/// One change of a file or folder.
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
};

/// Changes that land together, in order. A change queued outside `OneStep` is a step of its own.
struct Step
{
    std::vector<std::shared_ptr<Change>> changes;
    /// It came from `OneStep`, so it is owed when it fails.
    bool isOwedOnFailure = false;
    /// The journal on the disk is this step's.
    bool isJournaled = false;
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

bool OnlyDeletes(const Step& step)
{
    return std::ranges::all_of(step.changes, [](const auto& change) {
        return change->kind == Change::Kind::Delete || change->kind == Change::Kind::DeleteFolder;
    });
}

/// Keeps the last change of each path, in the order of those last changes: what the disk holds at the end is the same.
void Compact(Step& step)
{
    std::map<Path, std::size_t> last;
    for (std::size_t index = 0; index < step.changes.size(); ++index)
        last[step.changes[index]->path] = index;
    std::vector<std::shared_ptr<Change>> kept;
    for (std::size_t index = 0; index < step.changes.size(); ++index)
    {
        if (last.at(step.changes[index]->path) == index)
            kept.push_back(std::move(step.changes[index]));
    }
    step.changes = std::move(kept);
}

Bytes EncodeJournal(const Step& step, const Path& folder);
std::shared_ptr<Step> DecodeJournal(ByteView bytes, const Path& folder);

/// Applies steps in order, on a thread that lives while there are any. A change stays listed until it is on the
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

    void Add(std::shared_ptr<Step> step)
    {
        for (const auto& change : step->changes)
            change->path = Normal(change->path);
        std::scoped_lock lock(_mutex);
        const bool writes =
            std::ranges::any_of(step->changes, [](const auto& change) { return change->kind == Change::Kind::Write; });
        if (_writesBlocked && writes)
        {
            for (const auto& change : step->changes)
                CallOnce(change->onDone, false);
            return;
        }

        _steps.push_back(std::move(step));
        if (_steps.size() == 1)
            std::thread([this] { Drain(); }).detach();
    }

    /// The queued writes and deletes, oldest first, an owed step's ahead of the rest.
    std::vector<Entry> FileChanges()
    {
        std::scoped_lock lock(_mutex);
        std::vector<Entry> changes;
        if (_owed)
            AddFileChanges(*_owed, changes);
        for (const auto& step : _steps)
            AddFileChanges(*step, changes);
        return changes;
    }

    void Flush()
    {
        std::unique_lock lock(_mutex);
        _emptied.wait(lock, [this] { return _steps.empty(); });
    }

    void SetWritesBlocked(bool blocked)
    {
        std::scoped_lock lock(_mutex);
        _writesBlocked = blocked;
        _owed.reset();
    }

    bool AreWritesBlocked()
    {
        std::scoped_lock lock(_mutex);
        return _writesBlocked;
    }

    void SetJournalFolder(Path folder)
    {
        std::scoped_lock lock(_mutex);
        _journalFolder = std::move(folder);
    }

private:
    static void AddFileChanges(const Step& step, std::vector<Entry>& changes)
    {
        std::ranges::copy_if(step.changes, std::back_inserter(changes),
                             [](const auto& change) { return change->kind != Change::Kind::CreateFolder; });
    }

    void Drain()
    {
        std::unique_lock lock(_mutex);
        while (!_steps.empty())
        {
            const std::shared_ptr<Step> step = _steps.front();
            const std::shared_ptr<Step> owed = _owed;
            const Path journalFolder = _journalFolder;
            lock.unlock();
            const bool caughtUp = !owed || Carry(*owed, journalFolder);
            const bool applied = caughtUp && Carry(*step, journalFolder);
            lock.lock();
            if (caughtUp && _owed == owed)
                _owed.reset();
            if (!applied && step->isOwedOnFailure && !_writesBlocked)
                Owe(*step);
            for (const auto& change : step->changes)
                CallOnce(change->onDone, applied);
            _steps.pop_front();
        }
        _emptied.notify_all();
    }

    /// Joins the owed step, which then has to be journaled anew.
    void Owe(const Step& step)
    {
        if (!_owed)
            _owed = std::make_shared<Step>(Step{.changes = {}, .isOwedOnFailure = true, .isJournaled = false});
        std::ranges::copy(step.changes, std::back_inserter(_owed->changes));
        Compact(*_owed);
        _owed->isJournaled = false;
    }

    /// The journal of a step that makes several changes, all in the folder. A step that changes one thing lands
    /// whole without one, as when a record is saved and the marker that it would delete is not there.
    static std::optional<Path> JournalOf(const Step& step, const Path& folder)
    {
        const bool inFolder = !folder.empty() && std::ranges::all_of(step.changes, [&](const auto& change) {
            const Path relative = change->path.lexically_relative(folder);
            return !relative.empty() && *relative.begin() != "..";
        });
        const auto changing = std::ranges::count_if(step.changes, [](const auto& change) {
            std::error_code ignored;
            const bool isDelete = change->kind == Change::Kind::Delete || change->kind == Change::Kind::DeleteFolder;
            return !isDelete || fs::exists(fs::symlink_status(change->path, ignored));
        });
        return inFolder && changing > 1 ? std::optional(folder / Files::JournalName) : std::nullopt;
    }

    /// Only the drain thread carries steps out, so only it changes `isJournaled`.
    static bool Carry(Step& step, const Path& journalFolder)
    {
        const std::optional<Path> journal =
            step.isJournaled ? std::optional(journalFolder / Files::JournalName) : JournalOf(step, journalFolder);
        if (journal && !step.isJournaled)
        {
            const Change record{Change::Kind::Write, *journal, EncodeJournal(step, journalFolder)};
            step.isJournaled = Apply(record);
            if (!step.isJournaled && !OnlyDeletes(step))
                return false;
            // An erase goes ahead without its journal, since deleting is what makes room, but not with an older one
            // that the next start would carry out.
            if (!step.isJournaled && !Apply({Change::Kind::Delete, *journal}))
                return false;
        }
        for (const auto& change : step.changes)
        {
            if (!Apply(*change))
                return false;
        }
        if (step.isJournaled)
        {
            step.isJournaled = !Apply({Change::Kind::Delete, *journal});
            return !step.isJournaled;
        }
        return true;
    }

    std::mutex _mutex;
    std::condition_variable _emptied;
    std::deque<std::shared_ptr<Step>> _steps;
    /// A step that failed and is carried out again ahead of the next.
    std::shared_ptr<Step> _owed;
    Path _journalFolder;
    bool _writesBlocked = false;
};

// As a new process would, this forgets an owed step too.
const StaticReset reset([] {
    ChangeQueue::Instance().SetWritesBlocked(false);
    ChangeQueue::Instance().SetJournalFolder({});
    KeptFiles::Instance().Clear();
});

/// The step that this thread holds back, if any.
thread_local std::shared_ptr<Step> openStep;

/// The queued changes, oldest first, with those that this thread holds back.
std::vector<ChangeQueue::Entry> ChangesSeenHere()
{
    std::vector<ChangeQueue::Entry> changes = ChangeQueue::Instance().FileChanges();
    if (openStep)
        changes.insert(changes.end(), openStep->changes.begin(), openStep->changes.end());
    return changes;
}

bool Contains(const Path& folder, const Path& path)
{
    const auto [end, inside] = std::ranges::mismatch(folder, path);
    return end == folder.end() && inside != path.end();
}

/// Whether the file will be there, once what is queued has landed; empty when nothing queued concerns it.
std::optional<const Change*> NewestChange(const std::vector<ChangeQueue::Entry>& changes, const Path& file)
{
    std::optional<const Change*> newest;
    for (const ChangeQueue::Entry& change : changes)
    {
        if (change->path == file)
            newest = change.get();
        else if (change->kind == Change::Kind::DeleteFolder && Contains(change->path, file))
            newest = nullptr;
    }
    return newest;
}

void Enqueue(Change change)
{
    auto queued = std::make_shared<Change>(std::move(change));
    if (openStep)
    {
        queued->path = Normal(queued->path);
        return openStep->changes.push_back(std::move(queued));
    }
    auto step = std::make_shared<Step>();
    step->changes.push_back(std::move(queued));
    ChangeQueue::Instance().Add(std::move(step));
}

Task<bool> EnqueueLater(Change change)
{
    TaskSource<bool> source;
    Task<bool> task = source.GetTask();
    change.onDone = [source = std::move(source), job = std::make_shared<BackgroundJob>()](bool applied) mutable {
        job->Finish([source = std::move(source), applied] { source.Complete(applied); });
    };
    Enqueue(std::move(change));
    return task;
}

bool EnqueueAndWait(Change change)
{
    if (openStep)
        throw std::logic_error("A change inside a step cannot be waited for: the step lands when it ends");
    const auto result = std::make_shared<std::promise<bool>>();
    change.onDone = [result](bool applied) { result->set_value(applied); };
    std::future<bool> applied = result->get_future();
    Enqueue(std::move(change));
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

/// The journal: a count of changes, then each change's kind, folders, path under the journal's folder and bytes,
/// then a checksum of all that. Little-endian.
constexpr std::uint32_t JournalMagic = 0x50455453; // "STEP"

std::uint64_t Checksum(ByteView bytes)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

template <class T>
void Put(Bytes& out, T value)
{
    for (std::size_t index = 0; index < sizeof(T); ++index)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * index)));
}

void PutBytes(Bytes& out, ByteView bytes)
{
    Put<std::uint64_t>(out, bytes.size());
    out.insert(out.end(), bytes.begin(), bytes.end());
}

Bytes EncodeJournal(const Step& step, const Path& folder)
{
    Bytes out;
    Put(out, JournalMagic);
    Put<std::uint32_t>(out, step.changes.size());
    for (const auto& change : step.changes)
    {
        Put<std::uint8_t>(out, static_cast<std::uint8_t>(change->kind));
        Put<std::uint8_t>(out, static_cast<std::uint8_t>(change->folders));
        const std::string relative = change->path.lexically_relative(folder).generic_string();
        PutBytes(out, ToBytes(relative));
        PutBytes(out, change->bytes);
    }
    Put(out, Checksum(out));
    return out;
}

/// Reads a journal and throws `std::runtime_error` at anything amiss.
class JournalReader
{
public:
    explicit JournalReader(ByteView bytes) : _bytes(bytes) {}

    template <class T>
    T Get()
    {
        const ByteView taken = Take(sizeof(T));
        std::uint64_t value = 0;
        for (std::size_t index = 0; index < sizeof(T); ++index)
            value |= std::uint64_t(taken[index]) << (8 * index);
        return static_cast<T>(value);
    }

    ByteView Take(std::uint64_t count)
    {
        if (count > _bytes.size() - _position)
            throw std::runtime_error("it ends too soon");
        const ByteView taken = _bytes.subspan(_position, count);
        _position += count;
        return taken;
    }

    ByteView TakeSized() { return Take(Get<std::uint64_t>()); }
    std::size_t Position() const { return _position; }
    bool AtEnd() const { return _position == _bytes.size(); }

private:
    ByteView _bytes;
    std::size_t _position = 0;
};

/// A path of the journal names a file under its folder and nowhere else.
Path JournalPath(ByteView text, const Path& folder)
{
    const Path relative(std::string(reinterpret_cast<const char*>(text.data()), text.size()));
    const bool isPlain = !relative.empty() && relative.is_relative() &&
                         std::ranges::none_of(relative, [](const Path& part) { return part == ".." || part == "."; });
    if (!isPlain)
        throw std::runtime_error("it names a file outside its folder");
    return folder / relative;
}

std::shared_ptr<Step> DecodeJournal(ByteView bytes, const Path& folder)
{
    JournalReader reader(bytes);
    if (reader.Get<std::uint32_t>() != JournalMagic)
        throw std::runtime_error("it is no journal");
    auto step = std::make_shared<Step>(Step{.changes = {}, .isOwedOnFailure = true, .isJournaled = true});
    for (std::uint32_t count = reader.Get<std::uint32_t>(); count > 0; --count)
    {
        const auto kind = reader.Get<std::uint8_t>();
        const auto folders = reader.Get<std::uint8_t>();
        if (kind > static_cast<std::uint8_t>(Change::Kind::DeleteFolder) || folders > 1)
            throw std::runtime_error("it holds an unknown change");
        const Path path = JournalPath(reader.TakeSized(), folder);
        const ByteView content = reader.TakeSized();
        step->changes.push_back(std::make_shared<Change>(Change{static_cast<Change::Kind>(kind), path,
                                                                Bytes(content.begin(), content.end()),
                                                                static_cast<MissingFolders>(folders), nullptr}));
    }
    const std::uint64_t expected = Checksum(bytes.first(reader.Position()));
    if (reader.Get<std::uint64_t>() != expected || !reader.AtEnd())
        throw std::runtime_error("its checksum is wrong");
    return step;
}

} // namespace

std::optional<Bytes> Files::Read(const Path& file)
{
    const auto changes = ChangesSeenHere();
    if (const auto change = NewestChange(changes, Normal(file)))
        return *change && (*change)->kind == Change::Kind::Write ? std::optional((*change)->bytes) : std::nullopt;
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
    const auto changes = ChangesSeenHere();
    if (const auto change = NewestChange(changes, Normal(file)))
        return *change && (*change)->kind == Change::Kind::Write;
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
    const auto queued = ChangesSeenHere();
    const Path parent = Normal(folder);
    std::map<std::string, bool> willExist;
    bool isDeleted = false;
    for (const auto& change : queued)
    {
        if (change->path.parent_path() == parent)
            willExist[change->path.filename()] = change->kind == Change::Kind::Write;
        else if (change->kind == Change::Kind::DeleteFolder &&
                 (change->path == parent || Contains(change->path, parent)))
        {
            isDeleted = true;
            willExist.clear();
        }
    }

    std::vector<std::string> names = isDeleted ? std::vector<std::string>() : NamesOnDisk(parent);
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
    return EnqueueLater({Change::Kind::Write, file, std::move(bytes), folders});
}

Task<bool> Files::WriteInPlaceOf(const Path& oldFile, const Path& file, Bytes bytes)
{
    // In a step of their own unless one is open, so that the delete waits for the write.
    const bool isInStep = bool(openStep);
    if (!isInStep)
        openStep = std::make_shared<Step>();
    const Task<bool> written = EnqueueLater({Change::Kind::Write, file, std::move(bytes)});
    Enqueue({Change::Kind::Delete, oldFile});
    if (!isInStep)
        ChangeQueue::Instance().Add(std::exchange(openStep, nullptr));
    return written;
}

Task<bool> Files::Delete(const Path& file)
{
    return EnqueueLater({Change::Kind::Delete, file});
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

Task<bool> Files::DeleteFolderLater(const Path& folder)
{
    return EnqueueLater({Change::Kind::DeleteFolder, folder});
}

Files::OneStep::OneStep() : _isOutermost(!openStep)
{
    if (_isOutermost)
        openStep = std::make_shared<Step>(Step{.changes = {}, .isOwedOnFailure = true, .isJournaled = false});
}

Files::OneStep::~OneStep()
{
    if (!_isOutermost)
        return;
    std::shared_ptr<Step> step = std::exchange(openStep, nullptr);
    if (!step->changes.empty())
        ChangeQueue::Instance().Add(std::move(step));
}

void Files::KeepJournalIn(const Path& folder)
{
    const Path normal = folder.empty() ? Path() : Normal(folder);
    ChangeQueue::Instance().SetJournalFolder(normal);
    if (normal.empty())
        return;
    const Path journal = normal / JournalName;
    try
    {
        const std::optional<Bytes> bytes = ReadFromDisk(journal);
        if (!bytes)
            return;
        Log::Info("Carrying out the changes that were cut short");
        ChangeQueue::Instance().Add(DecodeJournal(*bytes, normal));
    }
    catch (const std::exception& error)
    {
        // A journal lands whole, so this one was damaged where it lies, and what it held cannot be known.
        Log::Warning("The journal {} cannot be read ({}), so it is set aside", journal.string(), error.what());
        std::error_code ignored;
        fs::rename(journal, Path(journal) += ".damaged", ignored);
    }
    Flush();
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
