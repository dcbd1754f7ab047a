#include "progress/pictures/ProgressFiles.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SafeKey.h"
#include "foundation/files/LoadingBinary.h"
#include "foundation/files/LoadingLocal.h"
#include "progress/pictures/LevelProgressData.h"

#include <unordered_map>

namespace pelmora::ProgressFiles
{

namespace
{

Files::Path Folder()
{
    return LoadingLocal::LocalPath() / PROGRESS_FOLDER;
}

/// Empty for a key that cannot be part of a file name.
std::optional<Files::Path> PathOf(std::string_view pattern, const std::string& key)
{
    const auto name = SafeKey::FileName(pattern, key);
    return name ? std::optional(Folder() / *name) : std::nullopt;
}

/// Splits at the last dot, since a key may have dots of its own.
std::optional<Entry> ParseName(std::string_view name)
{
    const size_t dot = name.rfind('.');
    const std::string_view extension = dot == name.npos ? "" : name.substr(dot);
    if (extension != ".sfs" && extension != ".cfs")
        return std::nullopt;
    return Entry{std::string(name.substr(0, dot)), extension == ".cfs"};
}

LevelProgressDataPtr ReadRecord(BinaryReader& reader, const std::string& key)
{
    auto record = std::make_shared<LevelProgressData>(LevelProgressData::Read(reader));
    // The file's name says whose record it is; what is written inside must not steer later saves elsewhere.
    record->Key = key;
    return record;
}

/// A key has both files only after a save was cut short. A replay came after the marker; any other record before it.
bool IsMarkerNewer(const std::string& key)
{
    const LevelProgressDataPtr record = Read(key);
    return !record || !record->WasFinished;
}

Task<bool> DeleteBoth(Files::Path first, Files::Path second)
{
    const Task<bool> deletingFirst = Files::Delete(first);
    const Task<bool> deletingSecond = Files::Delete(second);
    const bool firstDeleted = co_await deletingFirst;
    const bool secondDeleted = co_await deletingSecond;
    co_return firstDeleted&& secondDeleted;
}

Task<bool> Refuse(std::string key)
{
    Log::Error("[Progress] The key \"{}\" cannot name a file, so its progress is not saved", key);
    co_return false;
}

} // namespace

std::vector<Entry> Scan()
{
    const std::vector<std::string> names = Files::ListNames(Folder());
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> positions(names.size());
    for (const std::string& name : names)
    {
        std::optional<Entry> entry = ParseName(name);
        if (!entry)
            continue;
        const auto [position, isFirst] = positions.emplace(entry->key, entries.size());
        if (isFirst)
            entries.push_back(std::move(*entry));
        else
            entries[position->second].finished = IsMarkerNewer(entry->key);
    }
    return entries;
}

bool HasFinishedMarker(const std::string& key)
{
    const auto marker = PathOf(COMPLETE_NAME, key);
    return marker && LoadingBinary::Exists(*marker);
}

LevelProgressDataPtr Read(const std::string& key)
{
    try
    {
        const Bytes bytes = Files::Read(PathOf(IN_PROGRESS_NAME, key).value()).value();
        BinaryReader reader(bytes);
        return ReadRecord(reader, key);
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
}

Task<LevelProgressDataPtr> ReadAsync(std::string key)
{
    LevelProgressDataPtr record;
    if (const auto file = PathOf(IN_PROGRESS_NAME, key))
    {
        const Task<bool> loading =
            LoadingBinary::LoadBinary(*file, [&](BinaryReader& reader) { record = ReadRecord(reader, key); });
        co_await loading;
    }
    co_return record;
}

Task<bool> Save(const LevelProgressData& record)
{
    const auto inProgress = PathOf(IN_PROGRESS_NAME, record.Key);
    const auto marker = PathOf(COMPLETE_NAME, record.Key);
    if (!inProgress || !marker)
        return Refuse(record.Key);

    // Finished is asked first: a record that came from a marker is finished without being started.
    if (record.Finished)
        return Files::WriteInPlaceOf(*inProgress, *marker, {});
    if (!record.Started)
        return DeleteBoth(*marker, *inProgress);

    BinaryWriter writer;
    record.Write(writer);
    return Files::WriteInPlaceOf(*marker, *inProgress, writer.Data());
}

} // namespace pelmora::ProgressFiles
