#pragma once

#include "engine/render/Bitmap.h"

#include <optional>

/// Picture formats. Safe on any thread, and on any bytes.
namespace pelmora::Codecs
{

/// No side of a decoded picture is longer.
constexpr int MaxSide = 4096;

enum class Format
{
    Png,
    Jpeg
};

struct Header
{
    Format format;
    int width;
    int height;
};

/// Reads only the header. Empty for anything but a PNG or JPEG within `MaxSide`.
std::optional<Header> Probe(ByteView bytes);
/// Where a PNG or JPEG ends by its own structure: after its last chunk, or after its end marker. Empty when the
/// bytes hold no such end.
std::optional<std::size_t> EncodedLength(ByteView bytes);
/// Empty for what `Probe` refuses, and for a damaged or truncated picture.
std::optional<Bitmap> Decode(ByteView bytes);

// Both throw `std::runtime_error` for an empty bitmap.
Bytes EncodePng(const Bitmap& bitmap);
/// Ignores alpha. `quality` runs from 1 to 100.
Bytes EncodeJpeg(const Bitmap& bitmap, int quality = 75);

/// How many bytes a picture of that size takes as ETC2 RGB.
std::size_t Etc2Size(int width, int height);
/// Raw ETC2 RGB blocks whose first row is the bottom of the picture, as an upright bitmap. Empty when there are
/// fewer than `Etc2Size` bytes.
std::optional<Bitmap> DecodeEtc2(ByteView blocks, int width, int height);

} // namespace pelmora::Codecs
