#pragma once

#include "content/documents/IVersionedData.h"

#include <string>
#include <vector>

namespace pelmora
{

/// The base addresses of the content servers.
class ServersInfo : public IVersionedData
{
public:
    /// Refuses a document without a list, and drops addresses that are not http or https.
    bool Parse(std::string_view text) override;
    std::size_t MaxBytes() const override { return DocumentBytes::Stamp; }

    static constexpr std::string_view ClassName = "ServersInfo";
    void Describe(nrbf::Members& member);

    std::vector<std::string> Servers;
};

} // namespace pelmora
