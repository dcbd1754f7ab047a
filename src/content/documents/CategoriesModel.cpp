/*
 * Reads the categories from JSON or their stored form, orders them, and turns a category's color
 * text into a color when it is first asked for. `Parse` takes `Version` from `Timestamp`, which
 * must therefore be set before.
 */
#include "content/documents/CategoriesModel.h"

#include "content/documents/DocumentParsing.h"
#include "engine/io/nrbf/Nrbf.h"
#include "foundation/utilities/StringExtensions.h"

namespace pelmora
{

Color CategoryItemModel::Color() const
{
    // Clear doubles as "not worked out yet", so a category without a color comes through here at
    // every call.
    if (_color == pelmora::Color::Clear())
        UpdateColor();
    return _color;
}

void CategoryItemModel::UpdateColor() const
{
    if (!color.empty())
        _color = StringExtensions::ToColor32(color);
}

void CategoryItemModel::Describe(nrbf::Members& member)
{
    member("key", key);
    member("Priority", Priority);
    member("color", color);
    member("Localization", Localization);
}

bool Read(const Json& value, CategoryItemModel& category)
{
    json::ReadMember(value, "key", category.key);
    json::ReadMember(value, "prior", category.Priority);
    json::ReadMember(value, "color", category.color);
    json::ReadMember(value, "localization", category.Localization);
    return value.is_object();
}

bool CategoriesModel::Parse(std::string_view text)
{
    return documents::ParseStamped(text, *this, Items);
}

void CategoriesModel::SortByPriority()
{
    // Lowest number first: priorities 3, 1, 3 for a, b, c give b, a, c. Each record is
    // dereferenced, so none may be null.
    documents::SortBy(Items, &CategoryItemModel::Priority);
}

void CategoriesModel::Describe(nrbf::Members& member)
{
    member("Timestamp", Timestamp);
    member("Items", Items);
    member("Version", Version);
    documents::DropNulls(Items);
}

} // namespace pelmora
