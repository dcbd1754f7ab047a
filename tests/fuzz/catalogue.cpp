// Catalogue documents as they come from a content server, and the remote configuration's flat object.

#include "FuzzTarget.h"

#include "content/documents/BooksInfo.h"
#include "content/documents/CategoriesModel.h"
#include "content/documents/EventsModel.h"
#include "content/documents/LibraryInfo.h"
#include "content/documents/LibraryPages.h"
#include "content/documents/MetaInfo.h"
#include "content/documents/ServersInfo.h"
#include "content/remote/RemoteValue.h"
#include "engine/core/Text.h"
#include "engine/io/Paths.h"
#include "engine/io/nrbf/Nrbf.h"

#include <fstream>

namespace pelmora::fuzz
{

namespace
{

/// A parsed document is kept as an object stream, which must read back.
template <class Document>
void ParseDocument(std::string_view text)
{
    Document document;
    if (!document.Parse(text))
        return;
    if (!nrbf::TryRead<Document>(nrbf::Write(document)))
        Fail("a parsed document cannot be read back from its stream");
}

/// The service's answer, as the desktop client keeps it, read through every key's checks.
void ReadRemoteConfig(std::string_view text)
{
    const std::filesystem::path file = Paths::Data() / "remote-config.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    const auto config = platform::RemoteConfig::CreateDesktop();

    const auto last = static_cast<int>(RemoteKey::more_game_ios_url);
    for (int key = 0; key <= last; ++key)
    {
        const auto& value = RemoteConfigManager::RemoteValue::Of(static_cast<RemoteKey>(key));
        const auto raw = config->GetValue(value.Key);
        if (!value.IsValid(raw))
            continue;
        if (value.isInt())
            (void)RemoteConfigManager::RemoteValue::IntOf(raw.text);
        else if (value.isFloat())
            (void)RemoteConfigManager::RemoteValue::FloatOf(raw.text);
    }
}

} // namespace

} // namespace pelmora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pelmora;
    fuzz::Prepare();
    const std::string_view text = AsText(ByteView(data, size));
    fuzz::ParseDocument<LibraryInfo>(text);
    fuzz::ParseDocument<LibraryPagesInfo>(text);
    fuzz::ParseDocument<LibraryPageImageList>(text);
    fuzz::ParseDocument<BooksInfo>(text);
    fuzz::ParseDocument<EventsModel>(text);
    fuzz::ParseDocument<CategoriesModel>(text);
    fuzz::ParseDocument<MetaInfo>(text);
    fuzz::ParseDocument<ServersInfo>(text);
    fuzz::ReadRemoteConfig(text);
    return 0;
}
