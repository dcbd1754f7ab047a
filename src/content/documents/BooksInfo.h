#pragma once

#include "content/documents/BookInfo.h"
#include "content/documents/IVersionedData.h"

namespace pelmora
{

/// Every collection, by key, in the server's order.
class BooksInfo : public IVersionedData
{
public:
    bool Parse(std::string_view text) override;

    static constexpr std::string_view ClassName = "BooksInfo";
    void Describe(nrbf::Members& member);

    std::int64_t Timestamp = 0;
    OrderedMap<std::string, std::shared_ptr<BookInfo>> Books;
};

} // namespace pelmora
