#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/frame_buffer.h"
#include "engine/render/picture.h"

namespace engine {

// The graphics card's copies of pictures, premultiplied. Each is made when first drawn and lives as long as its
// picture.
class Textures {
public:
    enum class Use { flat, onSurface };  // pictures repeat on surfaces and end at their edges elsewhere

    Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;
    ~Textures();

    void bind(const Picture& picture, Use use);
    // Uploads those of these that are still only in their files, decoding them side by side first.
    void prepare(const std::vector<const Picture*>& pictures);
    const FrameBuffer& frameBuffer(const Picture& picture, int samples);
    void forgetUnused();
    int filesUploaded() const { return filesUploaded_; }  // pictures decoded from their files so far

private:
    struct Entry {
        std::weak_ptr<Picture::Content> owner;
        GlTexture texture;
        std::optional<unsigned> revision;
        std::optional<FrameBuffer> target;
    };
    Entry& entryOf(const Picture& picture);

    std::unordered_map<const Picture::Content*, Entry> entries_;
    Picture white_;
    std::array<GLuint, 2> samplers_{};
    int filesUploaded_ = 0;
};

}  // namespace engine
