/*
 * Plays a video by the world's clock: play only notes the time, and showCurrentFrame works out
 * from it which frame is due, making the decoder when it is first needed. A player is listed in
 * Running while it is enabled, and disabling it also stops it.
 */
#include "engine/render/video_player.h"

#include "engine/base/errors.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/running.h"
#include "engine/render/video_decoder.h"

namespace engine {

REGISTER_COMPONENT(VideoPlayer)

void readField(const Value& value, VideoFile& file) { file.path = value.asset("videos", ".ogv"); }

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::onLoad() {
    if (video.path.empty()) throw ContentError("it needs a video");
}

void VideoPlayer::onEnable() {
    Running<VideoPlayer>::add(*this);
    if (playOnEnable) play();
}

void VideoPlayer::onDisable() {
    Running<VideoPlayer>::remove(*this);
    stop();
}

void VideoPlayer::play() {
    if (!startedAt_) startedAt_ = world().time();
}

void VideoPlayer::stop() {
    startedAt_.reset();
    // Without a decoder the next showing counts as a first one: it opens the file again and hands
    // the picture to the material again.
    decoder_.reset();
}

void VideoPlayer::showCurrentFrame() {
    if (!startedAt_) return;
    const bool first = !decoder_;
    if (first) decoder_ = std::make_unique<VideoDecoder>(video.path);
    if (decoder_->advanceTo(world().time() - *startedAt_, loop)) decoder_->copyFrame(frame_.edit());
    // The material is given the picture once for each decoder; later frames only edit frame_.
    if (!first) return;
    if (material.empty())
        get<MeshRenderer>().ownMaterial().picture = frame_;
    else if (!setPicture(object(), material, frame_))
        throw SceneError("no material \"" + material + "\" to show the video on");
}

}  // namespace engine
