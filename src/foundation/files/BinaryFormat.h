#pragma once

#include "engine/core/Types.h"

namespace pelmora
{

/// Writes the fields of a record file: numbers little-endian, a text as its length in 7-bit groups and its UTF-8.
class BinaryWriter
{
public:
    void WriteBoolean(bool value) { WriteByte(value); }
    void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteSingle(float value);
    void WriteString(std::string_view value);

    const Bytes& Data() const { return _bytes; }

private:
    void WriteLittleEndian(std::uint64_t value, size_t size);

    Bytes _bytes;
};

/// Reads what a `BinaryWriter` wrote. Reading past the end throws `std::runtime_error`.
class BinaryReader
{
public:
    /// The bytes must outlive the reader.
    explicit BinaryReader(ByteView bytes) : _rest(bytes) {}

    bool ReadBoolean() { return ReadByte() != 0; }
    std::uint8_t ReadByte() { return Take(1).front(); }
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();
    std::string ReadString();

    /// The bytes left, which bound any count that the file claims.
    size_t Remaining() const { return _rest.size(); }

private:
    ByteView Take(size_t size);
    std::uint64_t ReadLittleEndian(size_t size);
    size_t ReadLength();

    ByteView _rest;
};

/// A record that keeps itself in a record file.
class IBinaryFormatData
{
public:
    virtual ~IBinaryFormatData() = default;

    /// The record writes its format version itself, if it needs one.
    virtual std::uint8_t version() const = 0;
    virtual void Save(BinaryWriter& writer) const = 0;
    virtual void Load(BinaryReader& reader) = 0;
};

} // namespace pelmora
