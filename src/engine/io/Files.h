#pragma once

#include "engine/core/Task.h"

#include <atomic>
#include <filesystem>
#include <memory>

/// Whole files. Every write and delete goes through one queue, in order, and a write replaces its file in one step,
/// so that a crash leaves the old content or the new. Reads and listings see what is still queued.
///
/// Calls that return a task belong to the main thread, and the task ends in a later frame. The rest are safe on any
/// thread.
namespace pelmora::Files
{

using Path = std::filesystem::path;

/// Empty when there is no such file. Throws `std::system_error` when there is one that cannot be read.
std::optional<Bytes> Read(const Path& file);
/// The same through `Text::Decode`.
std::optional<std::string> ReadText(const Path& file);
Task<std::optional<Bytes>> ReadAsync(Path file);
Task<std::optional<std::string>> ReadTextAsync(Path file);

/// False for a folder.
bool Exists(const Path& file);
bool FolderExists(const Path& folder);
/// The full paths of the plain files directly in the folder, sorted; none when it is missing.
std::vector<Path> List(const Path& folder);
/// The same files by their names alone, which is several times faster.
std::vector<std::string> ListNames(const Path& folder);

enum class MissingFolders
{
    Create,
    Fail
};

// These queue the change and say whether it was made; a failure is logged, so nobody has to wait.
Task<bool> Write(const Path& file, Bytes bytes, MissingFolders folders = MissingFolders::Create);
/// Writes `file` and, only once that has succeeded, deletes `oldFile`: at no moment is there neither.
Task<bool> WriteInPlaceOf(const Path& oldFile, const Path& file, Bytes bytes);
/// A missing file counts as deleted.
Task<bool> Delete(const Path& file);

// These wait for their turn in the queue and for the disk.
bool WriteNow(const Path& file, Bytes bytes, MissingFolders folders = MissingFolders::Create);
bool CreateFolder(const Path& folder);
/// With everything in it.
bool DeleteFolder(const Path& folder);
/// The same, queued.
Task<bool> DeleteFolderLater(const Path& folder);

/// While one lives, the changes that this thread queues are held back, and when the outermost one ends they are
/// queued as one step, which lands whole or not at all: with a journal (`KeepJournalIn`) at whatever moment a kill
/// comes. A step that fails, on a full disk say, is owed: it is carried out again ahead of every later change, and a
/// later change waits for it, failing while it does, so that nothing is on the disk without what came before it.
/// Reads on this thread see the changes held back. The calls that wait cannot be made inside a step.
class OneStep
{
public:
    OneStep();
    ~OneStep();
    OneStep(const OneStep&) = delete;
    OneStep& operator=(const OneStep&) = delete;

private:
    bool _isOutermost;
};

/// A step that changes several files under `folder` is first written whole to a journal there, which goes once the
/// step has landed; a step of deletes alone goes ahead without one when there is no room for it. A journal that a
/// kill left there is carried out here, before anything is read, and one that cannot be read is set aside. An empty
/// path stops journaling.
void KeepJournalIn(const Path& folder);
/// The journal's name in its folder.
inline constexpr std::string_view JournalName = "steps.journal";

/// From now on each write of `file` first makes its present content the previous copy, and a delete removes both.
/// For the few files whose loss would cost the player progress: a damaged one can then be recovered.
void KeepPreviousCopy(const Path& file);
/// Where that copy is.
Path PreviousCopyOf(const Path& file);

/// Blocks until the queue is empty.
void Flush();

/// Refuses every later write until `ResetStatics`, so that nothing brings back data that the player has erased, and
/// forgets an owed step. Deleting still works.
void BlockWrites();
bool AreWritesBlocked();

} // namespace pelmora::Files
