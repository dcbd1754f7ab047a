#pragma once

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/files/Serializer.h"

/// Object streams in memory, in files and as Base64 text. The file forms log their failures; the others throw.
namespace pelmora::Serialization::Serializer
{

/// From the stream's position.
template <class T>
T LoadFromStream(MemoryStream& stream)
{
    return detail::ReadObject<T>(stream);
}

template <class T>
T LoadFromStream(ByteView bytes)
{
    return nrbf::Read<T>(bytes);
}

/// An empty T after a failure.
template <class T>
T LoadFromFileBinary(const Files::Path& file)
{
    try
    {
        if (const std::optional<Bytes> bytes = Files::Read(file))
            return nrbf::Read<T>(*bytes);
        Log::Error("[Serializer] there is no file {}", file.string());
    }
    catch (const std::runtime_error& error)
    {
        Log::Error("[Serializer] {}", error.what());
    }
    return {};
}

/// Queues the write and returns at once.
template <class T>
void SaveToFileAsync(const Files::Path& file, const T& value)
{
    try
    {
        Files::Write(file, nrbf::Write(value), Files::MissingFolders::Fail);
    }
    catch (const nrbf::Error& error)
    {
        Log::Error("[Serializer] {}", error.what());
    }
}

template <class T>
void SaveToFileBinary(const Files::Path& file, const T& value)
{
    SaveToFileAsync(file, value);
    Files::Flush();
}

template <class T>
std::string SerializeToString(const T& value)
{
    return Text::ToBase64(nrbf::Write(value));
}

template <class T>
T DeserializeFromString(std::string_view text)
{
    const std::optional<Bytes> bytes = Text::FromBase64(text);
    if (!bytes)
        throw nrbf::Error("the text is not Base64");
    return nrbf::Read<T>(*bytes);
}

} // namespace pelmora::Serialization::Serializer
