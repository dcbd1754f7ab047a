/*
 * Fills a collection's record from JSON through `Read` and lists its stored fields in `Describe`.
 * Priority and start date stay as text and are parsed at every call, so unreadable text fails only
 * in the getter, which then gives its default.
 */
#include "content/documents/BookInfo.h"

#include "content/documents/DocumentParsing.h"
#include "engine/core/Text.h"
#include "engine/io/nrbf/Nrbf.h"
#include "ui/localization/LocalizationManager.h"

namespace pelmora
{

int BookInfo::Priority() const
{
    return Text::ParseInt(_priority).value_or(0);
}

DateTime BookInfo::StartDate() const
{
    return DateTime::Parse(startDate).value_or(DateTime::MaxValue());
}

std::string BookInfo::Title() const
{
    return LocalizationManager::TranslateKey(Localization, "title", "");
}

void BookInfo::Describe(nrbf::Members& member)
{
    member("Key", key);
    member("_priority", _priority);
    member("startDate", startDate);
    member("NewBook", NewBook);
    member("Localization", Localization);
    member("Images", Images);
    member("Reward", Reward);
    // Comes after the members have been filled, since nulls can only be found in a loaded table.
    documents::DropNulls(Images);
    documents::DropNulls(Reward);
}

bool Read(const Json& value, BookInfo& book)
{
    json::ReadMember(value, "key", book.key);
    json::ReadMember(value, "priority", book._priority);
    json::ReadMember(value, "startDate", book.startDate);
    json::ReadMember(value, "localization", book.Localization);
    json::ReadMember(value, "images", book.Images);
    json::ReadMember(value, "reward", book.Reward);
    // Only a value that is not an object gives false; what became of the single members does not
    // count.
    return value.is_object();
}

} // namespace pelmora
