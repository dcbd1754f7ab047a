#pragma once

#include "engine/io/Files.h"
#include "engine/io/nrbf/Nrbf.h"
#include "foundation/files/MemoryStream.h"

// Object streams in memory and in files. T is whatever Nrbf.h can store; ask for a `shared_ptr` of a record to get
// null for a failure. A stream is a `MemoryStream`, which `Bytes` convert to. A file is always replaced in one step.

namespace pelmora::detail
{

template <class T>
T ReadObject(MemoryStream& stream)
{
    size_t length = 0;
    T value = nrbf::Read<T>(stream.Rest(), &length);
    stream.Seek(stream.Position() + length);
    return value;
}

/// Empty for a value that cannot be written.
template <class T>
std::optional<Bytes> TryWriteObject(const T& value)
{
    try
    {
        return nrbf::Write(value);
    }
    catch (const nrbf::Error&)
    {
        return std::nullopt;
    }
}

/// Throws `std::system_error` when there is no folder in which `file` could be made.
void RequireFolderOf(const Files::Path& file);

} // namespace pelmora::detail

/// The forgiving serializer, for level files and previews: whatever cannot be decoded reads as an empty T.
namespace pelmora::Serializer
{

/// From the stream's position.
template <class T>
T Deserialize(MemoryStream& stream)
{
    try
    {
        return detail::ReadObject<T>(stream);
    }
    catch (const nrbf::Error&)
    {
        return {};
    }
}

template <class T>
T Deserialize(ByteView bytes)
{
    return nrbf::TryRead<T>(bytes).value_or(T{});
}

/// `fallback` is for a file that is missing or cannot be opened, not for one that cannot be decoded.
template <class T>
T Deserialize(const Files::Path& file, T fallback)
{
    try
    {
        const std::optional<Bytes> bytes = Files::Read(file);
        return bytes ? Deserialize<T>(*bytes) : fallback;
    }
    catch (const std::system_error&)
    {
        return fallback;
    }
}

/// Throws when the value cannot be written.
template <class T>
void Serialize(MemoryStream& stream, const T& value)
{
    stream.Write(nrbf::Write(value));
}

/// A failure leaves the file as it was.
template <class T>
void Serialize(const Files::Path& file, const T& value)
{
    if (std::optional<Bytes> bytes = detail::TryWriteObject(value))
        Files::WriteNow(file, std::move(*bytes), Files::MissingFolders::Fail);
}

} // namespace pelmora::Serializer

/// The serializer of cached documents. Failures of streams, and files that cannot be opened, throw.
namespace pelmora::IO::Serializer
{

/// From the stream's start.
template <class T>
T Deserialize(MemoryStream& stream)
{
    stream.Seek(0);
    return detail::ReadObject<T>(stream);
}

/// `fallback` is for a file that is missing or cannot be decoded.
template <class T>
T Deserialize(const Files::Path& file, T fallback)
{
    const std::optional<Bytes> bytes = Files::Read(file);
    return bytes ? nrbf::TryRead<T>(*bytes).value_or(std::move(fallback)) : fallback;
}

template <class T>
void Serialize(MemoryStream& stream, const T& value)
{
    stream.Write(nrbf::Write(value));
}

/// Whether it was written.
template <class T>
bool Serialize(const Files::Path& file, const T& value)
{
    detail::RequireFolderOf(file);
    std::optional<Bytes> bytes = detail::TryWriteObject(value);
    return bytes && Files::WriteNow(file, std::move(*bytes), Files::MissingFolders::Fail);
}

} // namespace pelmora::IO::Serializer
