/*
 * Fills the table of collections from JSON or its stored form; `Parse` copies `Timestamp` into
 * `Version`, so `Timestamp` must be set first.
 */
#include "content/documents/BooksInfo.h"

#include "content/documents/DocumentParsing.h"
#include "engine/io/nrbf/Nrbf.h"

namespace pelmora
{

bool BooksInfo::Parse(std::string_view text)
{
    return documents::ParseStamped(text, *this, Books);
}

void BooksInfo::Describe(nrbf::Members& member)
{
    member("Timestamp", Timestamp);
    member("Version", Version);
    member("Books", Books);
    documents::DropNulls(Books);
}

} // namespace pelmora
