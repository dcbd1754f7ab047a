// Incoming links and push data: what the launcher and the link opener take from them.

#include "FuzzTarget.h"

#include "engine/core/Text.h"
#include "engine/core/Types.h"
#include "engine/io/SafeKey.h"
#include "services/notifications/DeepLinksManager.h"

namespace pelmora::fuzz
{

namespace
{

using Query = DeepLinksManager::Query;

/// The link opener turns the values of a link into file names and addresses.
void UseAsKeys(const Query& query)
{
    for (const auto& [key, value] : query)
    {
        const auto name = SafeKey::FileName("{0}.sfs", value);
        if (name && name->find('/') != std::string::npos)
            Fail("a key from a link names another folder");
        (void)SafeKey::Address("levels/{0}.level", value);
    }
}

/// Push data arrive as pairs, which the input spells as "key=value" lines.
Query PushData(std::string_view text)
{
    Query data;
    for (const std::string& line : Text::Split(text, '\n'))
    {
        const size_t equals = line.find('=');
        data.emplace(line.substr(0, equals), equals == line.npos ? "" : line.substr(equals + 1));
    }
    return data;
}

} // namespace

} // namespace pelmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pelmora;
    fuzz::Prepare();
    const std::string_view link = AsText(ByteView(data, size));

    (void)DeepLinksManager::HostOf(link);
    if (const auto query = DeepLinksManager::ParseQuery(link))
    {
        fuzz::UseAsKeys(*query);
        // What a link says must survive being made into a link again, as push data are.
        const std::string again = DeepLinksManager::MakeLink(DeepLinksManager::HostOf(link), query);
        if (DeepLinksManager::ParseQuery(again) != query)
            fuzz::Fail("a parsed link reads differently once written again");
    }

    const fuzz::Query push = fuzz::PushData(link);
    if (!DeepLinksManager::ParseQuery(DeepLinksManager::MakeLink("notification", push)))
        fuzz::Fail("the link made of push data is not passed on");
    return 0;
}
