/*
 * Turns stereo float samples into the bytes of a complete Ogg Vorbis stream held in memory.
 * Building an Encoder already puts out the three header packets; samples then go in piece by
 * piece, and an empty write closes the stream. Vorbis cuts the samples into blocks and packets,
 * Ogg gathers packets into pages, and finished pages pile up in one string.
 */
#include <vorbis/vorbisenc.h>

#include <algorithm>

#include "bake/sound/signal.h"

namespace bake::sound {

namespace {

class Encoder {
public:
    explicit Encoder(int channels) {
        constexpr float quality = 0.4F;
        vorbis_info_init(&info);
        vorbis_encode_init_vbr(&info, channels, sampleRate, quality);
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);

        ogg_packet identity, comments, codebooks;
        vorbis_analysis_headerout(&state, &comment, &identity, &comments, &codebooks);
        for (ogg_packet* header : {&identity, &comments, &codebooks}) ogg_stream_packetin(&stream, header);
        // Flushing closes the page even if it is not full, since Vorbis audio has to begin on a
        // fresh page.
        takePages(ogg_stream_flush);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    // Clears in the reverse order of the set-up, as the block refers to the state and the state to
    // the info.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }

    // No samples mark the end.
    void write(const engine::vec2* samples, int count) {
        float** buffer = vorbis_analysis_buffer(&state, std::max(count, 1));
        for (int i = 0; i < count; ++i)
            for (int channel = 0; channel < info.channels; ++channel)
                buffer[channel][i] = info.channels == 1 ? (samples[i].x + samples[i].y) / 2 : samples[i][channel];
        vorbis_analysis_wrote(&state, count);
        // One write may complete no block or several; samples left over wait in `state` for the
        // next write.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet) == 1;)
                ogg_stream_packetin(&stream, &packet);
            takePages(ogg_stream_pageout);
        }
    }

    std::string bytes;

private:
    void takePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&stream, &page) != 0;) {
            bytes.append(page.header, page.header + page.header_len);
            bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

}  // namespace

std::string encodeOgg(const Stereo& sound, int channels) {
    constexpr std::size_t piece = 4096;
    Encoder encoder(channels);
    for (std::size_t at = 0; at < sound.size(); at += piece)
        encoder.write(&sound[at], int(std::min(piece, sound.size() - at)));
    encoder.write(nullptr, 0);
    // A plain return would copy the whole string, because a member of a local object is not moved
    // out by itself.
    return std::move(encoder.bytes);
}

}  // namespace bake::sound
