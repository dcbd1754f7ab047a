/*
 * Finds the game's folders and holds the one lock that keeps a second process off the data folder.
 * The data folder, its lock and the packaged override share one mutex, which the public functions
 * take themselves, so none of those may be called while it is held. Data() works only between
 * OpenData() and CloseData(). Program() and Assets() are worked out at the first call and then
 * kept.
 */
#include "engine/io/Paths.h"

#include "engine/core/Statics.h"
#include "engine/io/FileDescriptor.h"

#include <fmt/format.h>
#include <glib.h>
#include <sys/file.h>

#include <cstring>
#include <mutex>

namespace pelmora
{
namespace
{

namespace fs = std::filesystem;

struct Folders
{
    std::mutex mutex;
    fs::path data;
    fs::path packaged;
    std::unique_ptr<FileDescriptor> dataLock;
};

/// Never destroyed, like every path below, since work that a quit has left behind may still ask for them while the
/// process exits.
Folders& TheFolders()
{
    static auto& folders = *new Folders;
    return folders;
}

// An empty path brings back the shipped folder; the data folder and its lock stay as they are.
const StaticReset reset([] { Paths::SetPackaged({}); });

fs::path Shipped(std::string_view name)
{
    std::error_code ignored;
    const fs::path beside = Paths::Program() / name;
    const fs::path installed = Paths::Program().parent_path() / "share/pelmora" / name;
    // For a program in /usr/bin, "assets" is sought in /usr/bin/assets, then in
    // /usr/share/pelmora/assets. When neither exists, the first is returned.
    return !fs::exists(beside, ignored) && fs::exists(installed, ignored) ? installed : beside;
}

std::runtime_error Unwritable(const fs::path& folder, std::string_view reason)
{
    return std::runtime_error(fmt::format("The data folder {} cannot be written: {}.", folder.string(), reason));
}

/// The system drops the lock when the process ends, however it ends.
std::unique_ptr<FileDescriptor> Lock(const fs::path& folder)
{
    auto file = std::make_unique<FileDescriptor>(folder / ".lock", O_RDWR | O_CREAT);
    if (!*file || access(folder.c_str(), W_OK) != 0)
        throw Unwritable(folder, std::strerror(errno));
    // LOCK_NB makes a held lock fail at once instead of waiting for the other game to quit.
    if (flock(file->Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("Pelmora is already running on the data folder {}.", folder.string()));
    return file;
}

} // namespace

fs::path Paths::DefaultData()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute())
        return fs::path(dataHome) / "pelmora";
    return fs::path(g_get_home_dir()) / ".local/share/pelmora";
}

void Paths::OpenData(const fs::path& folder)
{
    // Must come before the mutex is taken, since it locks the same one. It also frees the old
    // lock, which would otherwise refuse reopening the same folder even within this process.
    CloseData();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        throw Unwritable(folder, error.message());

    Folders& folders = TheFolders();
    std::scoped_lock lock(folders.mutex);
    // This throws before `data` is set, so after a failure no folder counts as open.
    folders.dataLock = Lock(folder);
    // The added empty part ends the path in a slash, which parent_path() then strips: "/a/b" and
    // "/a/b/" both give "/a/b".
    folders.data = (fs::absolute(folder) / "").lexically_normal().parent_path();
}

void Paths::CloseData()
{
    Folders& folders = TheFolders();
    std::scoped_lock lock(folders.mutex);
    folders.dataLock.reset();
    folders.data.clear();
}

fs::path Paths::Data()
{
    Folders& folders = TheFolders();
    std::scoped_lock lock(folders.mutex);
    if (folders.data.empty())
        throw std::logic_error("no data folder is open");
    return folders.data;
}

fs::path Paths::Assets()
{
    static const auto& folder = *new fs::path(Shipped("assets"));
    return folder;
}

fs::path Paths::Packaged()
{
    Folders& folders = TheFolders();
    std::scoped_lock lock(folders.mutex);
    return folders.packaged.empty() ? Shipped("packaged") : folders.packaged;
}

void Paths::SetPackaged(const fs::path& folder)
{
    Folders& folders = TheFolders();
    std::scoped_lock lock(folders.mutex);
    folders.packaged = folder;
}

fs::path Paths::Program()
{
    static const auto& folder = *new fs::path(fs::read_symlink("/proc/self/exe").parent_path());
    return folder;
}

} // namespace pelmora
