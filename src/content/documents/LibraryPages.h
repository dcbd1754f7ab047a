#pragma once

#include "content/documents/IVersionedData.h"
#include "content/documents/LevelInfo.h"
#include "engine/core/OrderedMap.h"

namespace pelmora
{

/// One entry of the pages index.
struct LibraryPageInfo
{
    static constexpr std::string_view ClassName = "LibraryPageInfo";
    void Describe(nrbf::Members& member);
    friend bool Read(const Json& value, LibraryPageInfo& page);

    int PageIndex = 0;
    /// When the page last changed.
    std::int64_t Timestamp = 0;
};

/// The index of the library's pages. An entry's key is its page number as text.
class LibraryPagesInfo : public IVersionedData
{
public:
    bool Parse(std::string_view text) override;
    std::size_t MaxBytes() const override { return DocumentBytes::Index; }

    /// No page is ever invalid: a stale one is told by its stamp.
    std::vector<LibraryPageInfo> GetInvalidPages(const LibraryPagesInfo&) const { return {}; }

    static constexpr std::string_view ClassName = "LibraryPagesInfo";
    void Describe(nrbf::Members& member);

    OrderedMap<std::string, LibraryPageInfo> Pages;
};

/// The pictures of one page, at most as many as the library holds.
class LibraryPageImageList : public IVersionedData
{
public:
    bool Parse(std::string_view text) override;

    static constexpr std::string_view ClassName = "LibraryPageImageList";
    void Describe(nrbf::Members& member);

    LevelInfoList Items;
    /// Whether the server listed more pictures than the library can hold, of which only the first were read. Not
    /// stored.
    bool Cut = false;
};

} // namespace pelmora
