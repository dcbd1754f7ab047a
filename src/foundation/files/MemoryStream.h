#pragma once

#include "engine/core/Types.h"

namespace pelmora
{

/// Bytes in memory, with the position at which the next object is read or written.
class MemoryStream
{
public:
    MemoryStream() = default;
    MemoryStream(Bytes bytes) : _bytes(std::move(bytes)) {}

    const Bytes& Data() const { return _bytes; }
    size_t Position() const { return _position; }
    /// No further than the end.
    void Seek(size_t position) { _position = std::min(position, _bytes.size()); }

    /// What lies at and after the position.
    ByteView Rest() const { return ByteView(_bytes).subspan(_position); }

    /// Writes over what is there, growing as needed.
    void Write(ByteView bytes)
    {
        _bytes.resize(std::max(_bytes.size(), _position + bytes.size()));
        std::copy(bytes.begin(), bytes.end(), _bytes.data() + _position);
        _position += bytes.size();
    }

private:
    Bytes _bytes;
    size_t _position = 0;
};

} // namespace pelmora
