/*
 * Turns a function of time into a silent Ogg Theora film held in memory. The first picture fixes
 * the size, the encoder's header packets go into the stream, and then each frame is drawn,
 * converted to planes and encoded, with its packets added in the order they come out. The headers
 * must be written before any frame, and the finished bytes are handed back as a string.
 */
#include "bake/video/video_encoder.h"

#include <theora/theoraenc.h>

#include <memory>
#include <stdexcept>

namespace bake {
namespace {

class OggStream {
public:
    OggStream() { ogg_stream_init(&stream_, 1); }
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;
    ~OggStream() { ogg_stream_clear(&stream_); }

    // Flushing after every packet forces out a page even if it isn't full, so nothing is left
    // waiting in the stream at the end. The page points into the stream's own memory, so its bytes
    // are copied before the next call.
    void add(ogg_packet& packet) {
        ogg_stream_packetin(&stream_, &packet);
        for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;)
            bytes.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
    }

    std::string bytes;

private:
    ogg_stream_state stream_{};
};

// Three whole planes, one after another: brightness, blueness and redness.
std::vector<unsigned char> toPlanes(const engine::Bitmap& picture) {
    const std::size_t count = picture.pixels.size();
    std::vector<unsigned char> planes(3 * count);
    for (std::size_t index = 0; index < count; ++index) {
        const auto [r, g, b, alpha] = picture.pixels[index];
        // Brightness runs from 16 to 235: white gives 16 + (56228 >> 8) = 235. In the two colour
        // planes the factors add up to zero, so any grey gives 128. The added 128 rounds the
        // shift.
        planes[index] = std::uint8_t(16 + ((66 * r + 129 * g + 25 * b + 128) >> 8));
        planes[count + index] = std::uint8_t(128 + ((112 * b - 38 * r - 74 * g + 128) >> 8));
        planes[2 * count + index] = std::uint8_t(128 + ((112 * r - 94 * g - 18 * b + 128) >> 8));
    }
    return planes;
}

}  // namespace

std::string encodeVideo(float seconds, int framesPerSecond, const std::function<engine::Bitmap(float time)>& draw) {
    // Drawn only for its size; the loop draws time 0 again, so `draw` must bear being called twice
    // for one time.
    const engine::Bitmap first = draw(0);
    const int width = first.width, height = first.height;
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = ogg_uint32_t(width);
    info.frame_height = info.pic_height = ogg_uint32_t(height);
    info.fps_numerator = ogg_uint32_t(framesPerSecond);
    info.fps_denominator = 1;
    // Keeps the colour planes at full size, which is why all three planes below share one width,
    // height and stride.
    info.pixel_fmt = TH_PF_444;
    info.quality = 48;
    const std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(th_encode_alloc(&info), th_encode_free);
    if (!encoder) throw std::invalid_argument("a video's sides must be multiples of 16");

    OggStream file;
    ogg_packet packet;
    th_comment comment{};
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) file.add(packet);
    const int frames = int(seconds * float(framesPerSecond));
    for (int frame = 0; frame < frames; ++frame) {
        std::vector<unsigned char> planes = toPlanes(draw(float(frame) / float(framesPerSecond)));
        if (planes.size() != 3 * first.pixels.size()) throw std::invalid_argument("a video's frames must be one size");
        th_ycbcr_buffer buffer;
        // The buffer only points into `planes`, which must live until the encoder has taken the
        // frame in.
        for (std::size_t plane = 0; plane < 3; ++plane)
            buffer[plane] = {width, height, width, &planes[plane * first.pixels.size()]};
        // The last frame is flagged when its packets are fetched, so that the stream is marked as
        // ended.
        th_encode_ycbcr_in(encoder.get(), buffer);
        while (th_encode_packetout(encoder.get(), frame + 1 == frames, &packet) > 0) file.add(packet);
    }
    return file.bytes;
}

}  // namespace bake
