/*
 * Reads the index of the library's pages and the pictures of a single page from JSON, and names
 * their members for storage. The index tells by its stamps which pages changed; a page's pictures
 * are bounded by the same limit as the whole library.
 */
#include "content/documents/LibraryPages.h"

#include "content/documents/DocumentParsing.h"
#include "content/documents/LibraryInfo.h"
#include "engine/io/nrbf/Nrbf.h"

namespace pelmora
{

void LibraryPageInfo::Describe(nrbf::Members& member)
{
    member("PageIndex", PageIndex);
    member("Timestamp", Timestamp);
}

bool Read(const Json& value, LibraryPageInfo& page)
{
    // The results are ignored: an object that lacks either member still counts as an entry.
    json::ReadMember(value, "page", page.PageIndex);
    json::ReadMember(value, "modified", page.Timestamp);
    return value.is_object();
}

bool LibraryPagesInfo::Parse(std::string_view text)
{
    return documents::ParseInto(text, Pages);
}

void LibraryPagesInfo::Describe(nrbf::Members& member)
{
    member("Version", Version);
    member("Pages", Pages);
}

bool LibraryPageImageList::Parse(std::string_view text)
{
    return documents::ParseFirst(text, LibraryInfo::MaxPictures, Items, Cut);
}

void LibraryPageImageList::Describe(nrbf::Members& member)
{
    member("Version", Version);
    member("Items", Items);
    documents::DropNulls(Items);
}

} // namespace pelmora
