/*
 * Decodes the pictures of an Ogg Theora file on demand. The constructor reads the whole file,
 * keeps its packets in memory and feeds the headers to the decoder; from then on advanceTo decodes
 * up to the frame that a time calls for, and copyFrame turns the decoder's latest picture into
 * RGBA. copyFrame chooses no frame itself, so advanceTo has to come first.
 */
#include "engine/render/video_decoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/assets/bitmap.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace engine {
namespace {

using Packet = std::vector<unsigned char>;

// The packets of the file's first stream, which is the pictures'.
std::vector<Packet> packetsOf(const std::string& bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::memcpy(ogg_sync_buffer(&sync, long(bytes.size())), bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, long(bytes.size()));
    std::optional<ogg_stream_state> stream;
    std::vector<Packet> packets;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        if (!stream) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        // A page of another stream has another serial number and is refused here, which is what
        // leaves only the first stream's packets.
        ogg_stream_pagein(&*stream, &page);
        // A packet's bytes belong to the stream and last only until the next call on it, hence the
        // copy.
        for (ogg_packet packet; ogg_stream_packetout(&*stream, &packet) == 1;)
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
    }
    if (stream) ogg_stream_clear(&*stream);
    ogg_sync_clear(&sync);
    return packets;
}

// Takes a value scaled by 256; adding 128 rounds it to the nearest before the shift.
std::uint8_t channel(int scaled) { return std::uint8_t(std::clamp((scaled + 128) >> 8, 0, 255)); }

}  // namespace

struct VideoDecoder::Library {
    static constexpr int headerCount = 3;

    std::vector<Packet> packets;
    th_info info{};
    std::unique_ptr<th_dec_ctx, decltype(&th_decode_free)> context{nullptr, th_decode_free};
    // The frame decoded last; -1 before the first, so that decoding begins at frame 0.
    int shown = -1;

    // The result points into the stored bytes and is good only while packets is unchanged. Only
    // packet 0 is marked as the beginning of the stream, which the decoder asks of the first
    // header.
    ogg_packet packet(int number) {
        Packet& bytes = packets[std::size_t(number)];
        return {bytes.data(), long(bytes.size()), number == 0, 0, -1, number};
    }
};

VideoDecoder::VideoDecoder(const std::string& file) : library_(std::make_unique<Library>()) {
    library_->packets = packetsOf(readFile(file).value_or(" "));
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_info_init(&library_->info);
    // At least one packet must follow the headers: advanceTo divides by the number of frames.
    bool sound = library_->packets.size() > Library::headerCount;
    for (int number = 0; sound && number < Library::headerCount; ++number) {
        ogg_packet header = library_->packet(number);
        sound = th_decode_headerin(&library_->info, &comment, &setup, &header) > 0;
    }
    if (sound) library_->context.reset(th_decode_alloc(&library_->info, setup));
    // The setup is needed only to make the context, and is freed whether or not that worked.
    th_setup_free(setup);
    th_comment_clear(&comment);
    if (!library_->context) throw ContentError(file + ": not an Ogg Theora video");
}

VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::advanceTo(double seconds, bool loop) {
    const int frameCount = int(library_->packets.size()) - Library::headerCount;
    // At 30 frames a second, 2.5 seconds gives frame 75; of 60 frames, a loop then shows 15 and a
    // single run stays on 59.
    int wanted = int(seconds * library_->info.fps_numerator / library_->info.fps_denominator);
    wanted = loop ? wanted % frameCount : std::min(wanted, frameCount - 1);
    if (wanted == library_->shown) return false;
    // A frame may build on those before it, so none is skipped: from 10 to 13 it decodes 11, 12
    // and 13, but from 59 back to 2 it starts over with 0, 1 and 2.
    for (int frame = wanted < library_->shown ? 0 : library_->shown + 1; frame <= wanted; ++frame) {
        ogg_packet packet = library_->packet(Library::headerCount + frame);
        th_decode_packetin(library_->context.get(), &packet, nullptr);
    }
    library_->shown = wanted;
    return true;
}

void VideoDecoder::copyFrame(Bitmap& into) const {
    const th_info& info = library_->info;
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(library_->context.get(), planes);
    // Colour is stored at half width in 4:2:2, at half width and height in 4:2:0, and in full in
    // 4:4:4.
    const int halveX = info.pixel_fmt != TH_PF_444, halveY = info.pixel_fmt == TH_PF_420;
    into = Bitmap(int(info.pic_width), int(info.pic_height));
    for (int y = 0; y < into.height; ++y)
        for (int x = 0; x < into.width; ++x) {
            // The visible picture is a rectangle within the coded frame, so its corner is added
            // before any plane is read.
            const int column = x + int(info.pic_x), row = y + int(info.pic_y);
            auto chroma = [&](const th_img_plane& plane) {
                return plane.data[(row >> halveY) * plane.stride + (column >> halveX)] - 128;
            };
            // Brightness runs from 16 to 235: 16 gives 0, and 235 gives 298 * 219 = 65262, which
            // channel brings to 255.
            const int luma = 298 * (planes[0].data[row * planes[0].stride + column] - 16);
            const int blue = chroma(planes[1]), red = chroma(planes[2]);
            into.at(x, y) = {channel(luma + 409 * red), channel(luma - 100 * blue - 208 * red),
                             channel(luma + 516 * blue), 255};
        }
}

}  // namespace engine
