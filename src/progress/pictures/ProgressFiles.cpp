#include "progress/pictures/ProgressFiles.h"

#include "engine/core/Log.h"
#include "engine/io/SafeKey.h"
#include "foundation/files/LoadingBinary.h"
#include "progress/pictures/LevelProgressData.h"

#include <unordered_map>

namespace pelmora::ProgressFiles
{

namespace
{

/// Relative to the data folder, as `LoadingBinary` takes its paths.
LoadingBinary::Path Folder()
{
    return PROGRESS_FOLDER;
}

/// Empty for a key that cannot be part of a file name.
std::optional<LoadingBinary::Path> PathOf(std::string_view pattern, const std::string& key)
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

/// An in-progress file as the record loader sees it.
struct RecordFile : IBinaryFormatData
{
    explicit RecordFile(std::string key) : key(std::move(key)) {}

    std::uint8_t version() const override { return 0; }
    void Save(BinaryWriter& writer) const override { record->Write(writer); }
    void Load(BinaryReader& reader) override { record = ReadRecord(reader, key); }

    std::string key;
    LevelProgressDataPtr record;
};

/// A key has both files only after a save was cut short. A replay came after the marker; any other record before it.
bool IsMarkerNewer(const std::string& key)
{
    const LevelProgressDataPtr record = Read(key);
    return !record || !record->WasFinished;
}

Task<bool> Refuse(std::string key)
{
    Log::Error("[Progress] The key \"{}\" cannot name a file, so its progress is not saved", key);
    co_return false;
}

Task<bool> Done(bool result)
{
    co_return result;
}

} // namespace

std::vector<Entry> Scan()
{
    const std::vector<std::string> names = LoadingBinary::DirectoryExists(Folder())
                                               ? LoadingBinary::GetFileSaveNames(Folder())
                                               : std::vector<std::string>{};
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
    const auto file = PathOf(IN_PROGRESS_NAME, key);
    RecordFile record(key);
    return file && LoadingBinary::LoadBinary(*file, record) ? record.record : nullptr;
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
        return LoadingBinary::SaveEmpty(*marker, *inProgress);
    if (!record.Started)
    {
        LoadingBinary::Remove(*marker);
        LoadingBinary::Remove(*inProgress);
        return Done(true);
    }
    return LoadingBinary::SaveBinary(
        *inProgress, [&](BinaryWriter& writer) { record.Write(writer); }, *marker);
}

} // namespace pelmora::ProgressFiles
