#pragma once

#include "engine/core/Types.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace pelmora
{

/// Decodes Ogg Vorbis from memory, which must outlive it. Damaged data reads as a stream of no length.
class VorbisStream
{
public:
    explicit VorbisStream(ByteView encoded);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    /// In seconds.
    double Length() const { return _length; }

    /// Fills `samples`, interleaved, and returns how many there were. A looping stream starts over without a gap.
    std::size_t Read(std::span<std::int16_t> samples, bool looping);

private:
    static std::size_t ReadEncoded(void* target, std::size_t size, std::size_t count, void* stream);
    static int SeekEncoded(void* stream, ogg_int64_t offset, int origin);
    static long TellEncoded(void* stream);

    ByteView _encoded;
    std::size_t _offset = 0;
    OggVorbis_File _file{};
    int _channels = 0;
    int _sampleRate = 0;
    double _length = 0;
};

} // namespace pelmora
