/*
 * Turns stereo frames into the bytes of an Ogg Vorbis stream. EncodeOgg feeds an Encoder in
 * chunks; libvorbis cuts them into blocks, each block becomes a packet, and libogg gathers packets
 * into pages that are appended to one byte buffer. The constructor writes the headers first.
 * Finish must come last, since it ends the stream and moves the bytes out.
 */
#include "OggEncoder.h"

#include <vorbis/vorbisenc.h>

#include <stdexcept>

namespace pelmora::sounds
{
namespace
{

class Encoder
{
public:
    explicit Encoder(float quality)
    {
        vorbis_info_init(&_info);
        if (vorbis_encode_init_vbr(&_info, 2, SampleRate, quality) != 0)
            throw std::runtime_error("the Vorbis encoder refused its settings");
        // The state keeps a pointer to _info and the block one to _state, so this order is needed,
        // and the encoder must stay where it was built.
        vorbis_analysis_init(&_state, &_info);
        vorbis_block_init(&_state, &_block);
        ogg_stream_init(&_stream, /* serial number */ 1);
        AddHeaders();
    }

    ~Encoder()
    {
        ogg_stream_clear(&_stream);
        vorbis_block_clear(&_block);
        vorbis_dsp_clear(&_state);
        vorbis_info_clear(&_info);
    }

    /// No frames end the stream.
    void Add(std::span<const Mix::Frame> frames)
    {
        const int count = static_cast<int>(frames.size());
        float** channels = vorbis_analysis_buffer(&_state, count);
        for (int i = 0; i < count; ++i)
        {
            channels[0][i] = frames[i][0];
            channels[1][i] = frames[i][1];
        }
        vorbis_analysis_wrote(&_state, count);

        // One chunk can yield no block or several, because libvorbis holds samples back until it
        // can look far enough ahead.
        while (vorbis_analysis_blockout(&_state, &_block) == 1)
        {
            ogg_packet packet;
            vorbis_analysis(&_block, &packet);
            ogg_stream_packetin(&_stream, &packet);
            TakePages(ogg_stream_pageout);
        }
    }

    Bytes Finish()
    {
        // The end must be marked before the flush: it releases the last blocks and sets the final
        // frame count, by which a decoder drops the padding.
        Add({});
        TakePages(ogg_stream_flush);
        return std::move(_bytes);
    }

private:
    void AddHeaders()
    {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&_stream, &header);
        vorbis_comment_clear(&comment);
        // The sound must begin on a page of its own.
        TakePages(ogg_stream_flush);
    }

    void TakePages(int (*nextPage)(ogg_stream_state*, ogg_page*))
    {
        for (ogg_page page; nextPage(&_stream, &page) != 0;)
        {
            _bytes.insert(_bytes.end(), page.header, page.header + page.header_len);
            _bytes.insert(_bytes.end(), page.body, page.body + page.body_len);
        }
    }

    vorbis_info _info;
    vorbis_dsp_state _state;
    vorbis_block _block;
    ogg_stream_state _stream;
    Bytes _bytes;
};

} // namespace

Bytes EncodeOgg(const Mix& mix, float quality)
{
    // 10000 frames go in as 4096, 4096 and 1808. An empty mix skips the loop and still gets its
    // headers.
    constexpr std::size_t FramesAtOnce = 4096;
    Encoder encoder(quality);
    const std::span frames = mix.Frames();
    for (std::size_t start = 0; start < frames.size(); start += FramesAtOnce)
        encoder.Add(frames.subspan(start, std::min(FramesAtOnce, frames.size() - start)));
    return encoder.Finish();
}

} // namespace pelmora::sounds
