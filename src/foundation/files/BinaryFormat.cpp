/*
 * Turns numbers and text into bytes and back. Multi-byte numbers pass through one pair of
 * little-endian loops, and a float travels as the bits of a 32-bit integer. Reading cuts each
 * field from the front of the remaining bytes, so fields must be read in the order in which they
 * were written.
 */
#include "foundation/files/BinaryFormat.h"

#include <bit>
#include <stdexcept>

namespace pelmora
{

namespace
{
constexpr int GroupBits = 7;
constexpr std::uint8_t GroupMask = 0x7F;
constexpr std::uint8_t MoreGroups = 0x80;
// Five groups of 7 bits hold 35 bits, which is enough for any 32-bit length.
constexpr int MaxGroups = 5;
} // namespace

void BinaryWriter::WriteInt32(std::int32_t value)
{
    // The conversion sign-extends a negative value to 64 bits, but only the low four bytes are
    // written: -2 becomes FE FF FF FF.
    WriteLittleEndian(value, sizeof value);
}

void BinaryWriter::WriteInt64(std::int64_t value)
{
    WriteLittleEndian(value, sizeof value);
}

void BinaryWriter::WriteSingle(float value)
{
    WriteInt32(std::bit_cast<std::int32_t>(value));
}

void BinaryWriter::WriteString(std::string_view value)
{
    size_t length = value.size();
    // The lowest group goes first, and each byte but the last carries the flag: 300 is written as
    // AC 02.
    for (; length > GroupMask; length >>= GroupBits)
        WriteByte((length & GroupMask) | MoreGroups);
    WriteByte(static_cast<std::uint8_t>(length));
    _bytes.insert(_bytes.end(), value.begin(), value.end());
}

void BinaryWriter::WriteLittleEndian(std::uint64_t value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        WriteByte(static_cast<std::uint8_t>(value >> 8 * i));
}

std::int32_t BinaryReader::ReadInt32()
{
    return static_cast<std::int32_t>(ReadLittleEndian(sizeof(std::int32_t)));
}

std::int64_t BinaryReader::ReadInt64()
{
    return static_cast<std::int64_t>(ReadLittleEndian(sizeof(std::int64_t)));
}

float BinaryReader::ReadSingle()
{
    return std::bit_cast<float>(ReadInt32());
}

std::string BinaryReader::ReadString()
{
    return std::string(AsText(Take(ReadLength())));
}

ByteView BinaryReader::Take(size_t size)
{
    // The check must come before the cut, because `subspan` past the end is undefined. A read that
    // throws here consumes nothing.
    if (size > _rest.size())
        throw std::runtime_error("the record ends too soon");
    return std::exchange(_rest, _rest.subspan(size)).first(size);
}

std::uint64_t BinaryReader::ReadLittleEndian(size_t size)
{
    std::uint64_t value = 0;
    const ByteView bytes = Take(size);
    for (size_t i = 0; i < size; ++i)
        value |= std::uint64_t{bytes[i]} << 8 * i;
    return value;
}

size_t BinaryReader::ReadLength()
{
    size_t length = 0;
    for (int group = 0; group < MaxGroups; ++group)
    {
        const std::uint8_t byte = ReadByte();
        // AC 02 gives 44 + (2 << 7) = 300.
        length |= static_cast<size_t>(byte & GroupMask) << group * GroupBits;
        if (!(byte & MoreGroups))
            return length;
    }
    throw std::runtime_error("the record holds a malformed text length");
}

} // namespace pelmora
