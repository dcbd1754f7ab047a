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

} // namespace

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
