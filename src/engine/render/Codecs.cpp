#include "engine/render/Codecs.h"

#include <png.h>
#include <turbojpeg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pelmora
{
namespace
{

using Codecs::Format;
using Codecs::Header;
using JpegHandle = std::unique_ptr<void, int (*)(tjhandle)>;

struct PngImage : png_image
{
    PngImage() : png_image{.version = PNG_IMAGE_VERSION} {}
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }

    bool Open(ByteView bytes) { return png_image_begin_read_from_memory(this, bytes.data(), bytes.size()); }
};

std::optional<Header> ProbePng(ByteView bytes)
{
    PngImage image;
    if (!image.Open(bytes))
        return std::nullopt;
    return Header{Format::Png, static_cast<int>(image.width), static_cast<int>(image.height)};
}

std::optional<Header> ProbeJpeg(ByteView bytes)
{
    const JpegHandle jpeg(tjInitDecompress(), tjDestroy);
    Header header{Format::Jpeg, 0, 0};
    int subsampling = 0;
    int colourSpace = 0;
    const int result = tjDecompressHeader3(jpeg.get(), bytes.data(), bytes.size(), &header.width, &header.height,
                                           &subsampling, &colourSpace);
    return result == 0 ? std::optional(header) : std::nullopt;
}

bool DecodePng(ByteView bytes, Bitmap& target)
{
    PngImage image;
    if (!image.Open(bytes))
        return false;
    image.format = PNG_FORMAT_RGBA;
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    return png_image_finish_read(&image, nullptr, target.Data(), target.Pitch(), nullptr);
}

bool DecodeJpeg(ByteView bytes, Bitmap& target)
{
    const JpegHandle jpeg(tjInitDecompress(), tjDestroy);
    return tjDecompress2(jpeg.get(), bytes.data(), bytes.size(), target.Data(), target.Width(), target.Pitch(),
                         target.Height(), TJPF_RGBA, TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) == 0;
}

std::uint32_t BigEndian(ByteView bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int index = 0; index < count; ++index)
        value = value << 8 | bytes[at + index];
    return value;
}

std::optional<std::size_t> PngLength(ByteView bytes)
{
    constexpr std::size_t SignatureBytes = 8;
    constexpr std::size_t ChunkFrameBytes = 12;
    for (std::size_t at = SignatureBytes; bytes.size() - at >= ChunkFrameBytes;)
    {
        const std::size_t dataBytes = BigEndian(bytes, at, 4);
        if (dataBytes > bytes.size() - at - ChunkFrameBytes)
            return std::nullopt;
        const bool isLast = AsText(bytes.subspan(at + 4, 4)) == "IEND";
        at += ChunkFrameBytes + dataBytes;
        if (isLast)
            return at;
    }
    return std::nullopt;
}

/// The place of the marker after the entropy-coded data that begins at `at`; stuffed bytes and restarts are data.
std::size_t EndOfScan(ByteView bytes, std::size_t at)
{
    for (; at + 1 < bytes.size(); ++at)
    {
        const unsigned next = bytes[at + 1];
        if (bytes[at] == 0xFF && next != 0 && (next < 0xD0 || next > 0xD7))
            return at;
    }
    return bytes.size();
}

std::optional<std::size_t> JpegLength(ByteView bytes)
{
    constexpr unsigned EndOfImage = 0xD9;
    constexpr unsigned StartOfScan = 0xDA;
    std::size_t at = 2;
    while (at + 1 < bytes.size() && bytes[at] == 0xFF)
    {
        const unsigned marker = bytes[at + 1];
        if (marker == 0xFF)
        {
            ++at;
            continue;
        }
        if (marker == EndOfImage)
            return at + 2;
        if (at + 4 > bytes.size())
            return std::nullopt;
        at += 2 + BigEndian(bytes, at + 2, 2);
        if (marker == StartOfScan)
            at = EndOfScan(bytes, at);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::size_t> Codecs::EncodedLength(ByteView bytes)
{
    if (AsText(bytes).starts_with("\x89PNG\r\n\x1A\n"))
        return PngLength(bytes);
    if (AsText(bytes).starts_with("\xFF\xD8"))
        return JpegLength(bytes);
    return std::nullopt;
}

std::optional<Header> Codecs::Probe(ByteView bytes)
{
    std::optional<Header> header;
    if (AsText(bytes).starts_with("\x89PNG"))
        header = ProbePng(bytes);
    else if (AsText(bytes).starts_with("\xFF\xD8"))
        header = ProbeJpeg(bytes);

    if (!header || std::min(header->width, header->height) < 1 || std::max(header->width, header->height) > MaxSide)
        return std::nullopt;
    return header;
}

std::optional<Bitmap> Codecs::Decode(ByteView bytes)
{
    const std::optional<Header> header = Probe(bytes);
    if (!header)
        return std::nullopt;
    Bitmap bitmap(header->width, header->height);
    if (!(header->format == Format::Png ? DecodePng(bytes, bitmap) : DecodeJpeg(bytes, bitmap)))
        return std::nullopt;
    return bitmap;
}

Bytes Codecs::EncodePng(const Bitmap& bitmap)
{
    PngImage image;
    image.width = bitmap.Width();
    image.height = bitmap.Height();
    image.format = PNG_FORMAT_RGBA;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes bytes(size);
    if (bitmap.IsEmpty() || !png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.Data(), 0, nullptr))
        throw std::runtime_error("could not encode a PNG");
    return {bytes.begin(), bytes.begin() + size};
}

Bytes Codecs::EncodeJpeg(const Bitmap& bitmap, int quality)
{
    // Above this, halving the colour's resolution would lose more than the compression does.
    constexpr int FullColourQuality = 90;

    const JpegHandle jpeg(tjInitCompress(), tjDestroy);
    unsigned char* data = nullptr;
    unsigned long size = 0;
    const int result =
        tjCompress2(jpeg.get(), bitmap.Data(), bitmap.Width(), bitmap.Pitch(), bitmap.Height(), TJPF_RGBA, &data, &size,
                    quality >= FullColourQuality ? TJSAMP_444 : TJSAMP_420, std::clamp(quality, 1, 100), 0);
    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> owner(data, tjFree);
    if (result != 0)
        throw std::runtime_error("could not encode a JPEG");
    return {data, data + size};
}

} // namespace pelmora
