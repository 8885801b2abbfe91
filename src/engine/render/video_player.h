#pragma once

#include "engine/render/picture.h"
#include "engine/world/component.h"

namespace engine {

class VideoDecoder;

struct VideoFile {
    std::string path;
};
void readField(const Value& value, VideoFile& file);

// Shows a baked video as the picture of a material at or below its object. Frames are decoded only when drawn.
class VideoPlayer : public Component {
public:
    VideoFile video;
    std::string material;  // by name; the first of this object's own renderer if empty
    bool loop = true;
    bool playOnEnable = true;
    SCENE_FIELDS(video, material, loop, playOnEnable)
    SCENE_OPERATIONS(play, stop)

    VideoPlayer();
    ~VideoPlayer() override;

    void play();  // one that is playing continues
    void stop();  // the last frame stays
    bool playing() const { return startedAt_.has_value(); }

    void showCurrentFrame();

private:
    void onLoad() override;
    void onEnable() override;
    void onDisable() override;

    std::optional<double> startedAt_;
    std::unique_ptr<VideoDecoder> decoder_;
    Picture frame_;
};

}  // namespace engine
