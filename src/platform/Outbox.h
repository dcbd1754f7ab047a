#pragma once

#include "engine/io/JsonFwd.h"

#include <filesystem>

namespace pelmora::platform
{

/// Where a stand-in leaves what a phone would have sent away: Outbox/<name>.jsonl in the data folder, one JSON object
/// a line. A full file becomes <name>.old.jsonl, replacing the one before, so the two never grow past their bound.
class Outbox
{
public:
    static constexpr std::size_t DefaultMaxBytes = 512 << 10;

    explicit Outbox(std::string name, std::size_t maxBytes = DefaultMaxBytes);

    /// Adds `entry`, an object, with the present time in front as "time". A line that cannot be written is dropped.
    void Append(const Json& entry) const;
    /// Deletes both files.
    void Clear() const;

    std::filesystem::path File() const;

private:
    std::filesystem::path OldFile() const;

    std::string _name;
    std::size_t _maxBytes;
};

} // namespace pelmora::platform
