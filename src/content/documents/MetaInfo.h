#pragma once

#include "content/documents/IVersionedData.h"

namespace pelmora
{

/// Tells when a document last changed on the server, so that an unchanged one need not be fetched.
class MetaInfo : public IVersionedData
{
public:
    bool Parse(std::string_view text) override;
    std::size_t MaxBytes() const override { return DocumentBytes::Stamp; }

    static constexpr std::string_view ClassName = "MetaInfo";
    void Describe(nrbf::Members& member);

    std::int64_t Timestamp = 0;
};

} // namespace pelmora
