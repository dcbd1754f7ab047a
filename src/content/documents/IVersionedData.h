#pragma once

#include <cstdint>
#include <string_view>

namespace pelmora
{

namespace nrbf
{
class Members;
}

/// A document that is kept on the device together with the version that it had on the server.
class IVersionedData
{
public:
    virtual ~IVersionedData() = default;

    /// Fills the document from JSON, skipping what cannot be read. After false it is as it was.
    virtual bool Parse(std::string_view text) = 0;

    std::int64_t Version = 0;
};

} // namespace pelmora
