#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pelmora
{

namespace nrbf
{
class Members;
}

/// The most that a download of a document may bring; a larger one is refused unread. The largest catalogue that the
/// game is made for, 100,000 pictures, takes about 12 MB as one document, and each bound leaves room for longer keys
/// and texts.
struct DocumentBytes
{
    /// A version stamp, or a list of server addresses.
    static constexpr std::size_t Stamp = 64 << 10;
    /// An index of pages, even one page for each picture.
    static constexpr std::size_t Index = 8 << 20;
    /// Any document that may list pictures, every picture of the library at once among them.
    static constexpr std::size_t Pictures = 32 << 20;
    /// A document as the device stores it: the whole library, at the most pictures that it holds, takes about half.
    /// A larger one comes from a catalogue that was never bounded, and is not read.
    static constexpr std::size_t Stored = 48 << 20;
};

/// A document that is kept on the device together with the version that it had on the server.
class IVersionedData
{
public:
    virtual ~IVersionedData() = default;

    /// Fills the document from JSON, skipping what cannot be read. After false it is as it was.
    virtual bool Parse(std::string_view text) = 0;
    /// One of `DocumentBytes`.
    virtual std::size_t MaxBytes() const { return DocumentBytes::Pictures; }

    std::int64_t Version = 0;
};

} // namespace pelmora
