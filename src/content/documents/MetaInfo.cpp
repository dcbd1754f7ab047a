/*
 * Reads a document's change stamp from JSON and names its members for storage.
 */
#include "content/documents/MetaInfo.h"

#include "engine/io/Json.h"
#include "engine/io/nrbf/Nrbf.h"

namespace pelmora
{

bool MetaInfo::Parse(std::string_view text)
{
    const std::optional<Json> value = json::Parse(text);
    if (!value || !value->is_object())
        return false;
    // One stamp fills both members, so the version of this document is its own timestamp.
    Version = Timestamp = json::Get<std::int64_t>(*value, "lastupdate");
    return true;
}

void MetaInfo::Describe(nrbf::Members& member)
{
    member("Version", Version);
    member("Timestamp", Timestamp);
}

} // namespace pelmora
