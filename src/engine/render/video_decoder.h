#pragma once

#include <memory>
#include <string>

namespace engine {

struct Bitmap;

// The frames of an Ogg Theora file.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::string& file);  // throws ContentError
    ~VideoDecoder();

    bool advanceTo(double seconds, bool loop);  // true if that is another frame than the last
    void copyFrame(Bitmap& into) const;

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

}  // namespace engine
