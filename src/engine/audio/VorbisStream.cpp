/*
 * Feeds the Vorbis library from a span of bytes through callbacks that move an offset along it,
 * and hands out 16-bit samples. A length of zero marks a stream that cannot be used, and reading
 * checks nothing else before it starts. The callbacks receive this object's address, so it has to
 * stay where it was built.
 */
#include "engine/audio/VorbisStream.h"

#include <algorithm>
#include <bit>

namespace pelmora
{

VorbisStream::VorbisStream(ByteView encoded) : _encoded(encoded)
{
    // There is no callback for closing, because the bytes belong to someone else.
    if (ov_open_callbacks(this, &_file, nullptr, 0, {ReadEncoded, SeekEncoded, nullptr, TellEncoded}) != 0)
        return;
    const vorbis_info& info = *ov_info(&_file, -1);
    _channels = info.channels;
    _sampleRate = static_cast<int>(info.rate);
    // More than two channels count as unusable, and so does a negative total, which is the
    // library's error code.
    _length = _channels <= 2 ? std::max(ov_time_total(&_file, -1), 0.0) : 0;
}

VorbisStream::~VorbisStream()
{
    ov_clear(&_file);
}

std::size_t VorbisStream::Read(std::span<std::int16_t> samples, bool looping)
{
    constexpr int SampleBytes = sizeof(std::int16_t);
    std::size_t filled = 0;
    bool justRewound = false;
    // One call to the library may return far less than was asked for, so this goes on until the
    // span is full.
    while (_length > 0 && filled < samples.size())
    {
        const auto rest = samples.subspan(filled);
        const long bytes = ov_read(&_file, reinterpret_cast<char*>(rest.data()), static_cast<int>(rest.size_bytes()),
                                   std::endian::native == std::endian::big, SampleBytes, /* signed */ 1, nullptr);
        if (bytes > 0)
            filled += bytes / SampleBytes;
        else if (!looping || justRewound || ov_pcm_seek(&_file, 0) != 0)
            break;
        // True only right after a successful seek to the start. If the next read gives nothing
        // either, the loop ends instead of rewinding for ever.
        justRewound = bytes <= 0;
    }
    return filled;
}

std::size_t VorbisStream::ReadEncoded(void* target, std::size_t size, std::size_t count, void* stream)
{
    auto& self = *static_cast<VorbisStream*>(stream);
    // Hands out whole items only: with 10 bytes left and items of 4, a request for 5 gets 2.
    count = std::min(count, (self._encoded.size() - self._offset) / size);
    std::copy_n(self._encoded.begin() + self._offset, count * size, static_cast<std::uint8_t*>(target));
    self._offset += count * size;
    return count;
}

int VorbisStream::SeekEncoded(void* stream, ogg_int64_t offset, int origin)
{
    auto& self = *static_cast<VorbisStream*>(stream);
    const std::size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? self._offset : self._encoded.size();
    // A negative offset wraps around in unsigned arithmetic. With a 64-bit size, 100 - 10 comes
    // out as 90, while a target before the start becomes huge and is refused by the same test.
    if (base + offset > self._encoded.size())
        return -1;
    self._offset = base + offset;
    return 0;
}

long VorbisStream::TellEncoded(void* stream)
{
    return static_cast<long>(static_cast<VorbisStream*>(stream)->_offset);
}

} // namespace pelmora
