#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

struct OggVorbis_File;

namespace engine {

// An Ogg Vorbis file, decoded as it is heard, so that long music costs no memory and no wait.
class SoundStream {
public:
    explicit SoundStream(const std::string& path);  // throws ContentError
    ~SoundStream();

    float seconds() const;
    int sampleRate() const;
    bool next(vec2& leftAndRight, bool loop);  // false at the end

private:
    std::unique_ptr<OggVorbis_File> file;
    float** decoded = nullptr;
    long count = 0, taken = 0;
    int rightChannel = 0;
};

}  // namespace engine
