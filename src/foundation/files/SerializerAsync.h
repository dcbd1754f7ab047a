#pragma once

#include "foundation/files/Serializer.h"

/// `IO::Serializer` without stalling the frame. A value is encoded before the call returns, so the caller may go on
/// changing it, and saves of one file land in order, the newest last.
namespace pelmora::SerializerAsync
{

/// From the stream's start; an empty T when it cannot be decoded.
template <class T>
Task<T> Deserialize(MemoryStream stream)
{
    return RunOnWorker([stream = std::move(stream)] { return Serializer::Deserialize<T>(stream.Data()); });
}

/// `fallback` is for a file that is missing or cannot be decoded; one that cannot be opened fails the task.
template <class T>
Task<T> Deserialize(Files::Path file, T fallback)
{
    return RunOnWorker([file = std::move(file), fallback = std::move(fallback)] {
        return IO::Serializer::Deserialize<T>(file, fallback);
    });
}

/// A value that cannot be written leaves the stream as it was.
template <class T>
Task<> Serialize(MemoryStream& stream, const T& value)
{
    if (const std::optional<Bytes> bytes = detail::TryWriteObject(value))
        stream.Write(*bytes);
    co_return;
}

/// Whether it was written; a missing folder fails the task.
template <class T>
Task<bool> Serialize(const Files::Path& file, const T& value)
{
    detail::RequireFolderOf(file);
    std::optional<Bytes> bytes = detail::TryWriteObject(value);
    if (!bytes)
        co_return false;
    const Task<bool> written = Files::Write(file, std::move(*bytes), Files::MissingFolders::Fail);
    co_return co_await written;
}

} // namespace pelmora::SerializerAsync
