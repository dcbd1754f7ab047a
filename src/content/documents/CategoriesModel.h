/*
 * Holds the table of categories and the record for one of them. A record keeps its color twice, as
 * the text it was read with and as a value worked out from that text on demand. The table
 * remembers its server timestamp, which `Parse` turns into the version.
 */
#pragma once

#include "content/documents/IVersionedData.h"
#include "content/documents/LocalizationTable.h"
#include "engine/core/Color.h"
#include "engine/io/JsonFwd.h"
#include "ui/lists/iInfoForDynamicLibrary.h"

#include <memory>

namespace pelmora
{

/// The categories by which the library can be filtered, by key.
class CategoriesModel : public IVersionedData
{
public:
    class CategoryItemModel : public iInfoForDynamicLibrary
    {
    public:
        const std::string& Key() const override { return key; }
        /// Clear when the category names none.
        pelmora::Color Color() const;
        // Call it after changing `color`, because `Color()` keeps a value once it has one. Empty
        // text leaves the old value.
        void UpdateColor() const;

        static constexpr std::string_view ClassName = "CategoriesModel+CategoryItemModel";
        void Describe(nrbf::Members& member);
        friend bool Read(const Json& value, CategoryItemModel& category);

        std::string key;
        int Priority = 0;
        std::string color;
        LocalizationTable Localization;

    private:
        // Written by const calls without a lock, so threads must not share a record's first
        // `Color()` call.
        mutable pelmora::Color _color = pelmora::Color::Clear();
    };

    bool Parse(std::string_view text) override;
    // Categories list no pictures, so 8 MiB replaces the default bound of 32 MiB.
    std::size_t MaxBytes() const override { return DocumentBytes::Index; }
    void SortByPriority();

    static constexpr std::string_view ClassName = "CategoriesModel";
    void Describe(nrbf::Members& member);

    std::int64_t Timestamp = 0;
    OrderedMap<std::string, std::shared_ptr<CategoryItemModel>> Items;
};

using CategoryItemModel = CategoriesModel::CategoryItemModel;

} // namespace pelmora
