/*
 * Decodes a file block by block through libvorbisfile and gives it out one stereo frame at a time,
 * refilling when the block is used up.
 */
#include "engine/audio/sound_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/errors.h"

namespace engine {

SoundStream::SoundStream(const std::string& path) : file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file.get()) != 0) throw ContentError(path + ": missing, or not an Ogg Vorbis sound");
}

SoundStream::~SoundStream() { ov_clear(file.get()); }

float SoundStream::seconds() const { return float(ov_time_total(file.get(), -1)); }
int SoundStream::sampleRate() const { return int(ov_info(file.get(), -1)->rate); }

bool SoundStream::next(vec2& leftAndRight, bool loop) {
    if (taken >= count) {
        constexpr int framesAtOnce = 1024;
        taken = 0;
        count = ov_read_float(file.get(), &decoded, framesAtOnce, nullptr);
        // A read of 0 means the end of the file; a loop rewinds and reads on within the same call,
        // leaving no gap.
        if (count == 0 && loop && ov_pcm_seek(file.get(), 0) == 0)
            count = ov_read_float(file.get(), &decoded, framesAtOnce, nullptr);
        if (count <= 0) return false;
        // A mono sound has only channel 0, which then serves both sides.
        rightChannel = ov_info(file.get(), -1)->channels > 1 ? 1 : 0;
    }
    leftAndRight = {decoded[0][taken], decoded[rightChannel][taken]};
    ++taken;
    return true;
}

}  // namespace engine
