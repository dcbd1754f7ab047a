/*
 * Reads the list of content servers from JSON and names its members for storage.
 */
#include "content/documents/ServersInfo.h"

#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/io/nrbf/Nrbf.h"

namespace pelmora
{

bool ServersInfo::Parse(std::string_view text)
{
    const std::optional<Json> value = json::Parse(text);
    if (!value || !json::ReadMember(*value, "servers", Servers))
        return false;
    // If no address passes, the list ends up empty and the document still counts as parsed.
    std::erase_if(Servers, [](const std::string& address) { return !Http::HostOf(address); });
    return true;
}

void ServersInfo::Describe(nrbf::Members& member)
{
    member("Version", Version);
    member("Servers", Servers);
}

} // namespace pelmora
