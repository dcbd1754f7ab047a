#include "platform/Outbox.h"

#include "engine/core/DateTime.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"

#include <fstream>

namespace pelmora::platform
{

Outbox::Outbox(std::string name, std::size_t maxBytes) : _name(std::move(name)), _maxBytes(maxBytes) {}

// Lines are appended in place. The file queue would rewrite and sync the whole file for each, and losing the last
// lines in a crash costs nothing.
void Outbox::Append(const Json& entry) const
{
    Json stamped = {{"time", DateTime::UtcNow().ToIsoString()}};
    stamped.update(entry);
    const std::string line = json::Write(stamped) + '\n';
    if (Files::AreWritesBlocked() || line.size() > _maxBytes)
        return;

    const std::filesystem::path file = File();
    std::error_code missing;
    std::error_code ignored;
    const std::uintmax_t size = std::filesystem::file_size(file, missing);
    if (missing)
        std::filesystem::create_directories(file.parent_path(), ignored);
    else if (size + line.size() > _maxBytes)
        std::filesystem::rename(file, OldFile(), ignored);
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}

void Outbox::Clear() const
{
    std::error_code ignored;
    std::filesystem::remove(File(), ignored);
    std::filesystem::remove(OldFile(), ignored);
}

std::filesystem::path Outbox::File() const
{
    return Paths::Data() / "Outbox" / (_name + ".jsonl");
}

std::filesystem::path Outbox::OldFile() const
{
    return File().replace_extension(".old.jsonl");
}

} // namespace pelmora::platform
