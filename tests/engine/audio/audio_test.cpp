#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "engine/audio/mixer.h"

using namespace engine;

namespace {

const SoundClip bell{"things/door_bell"}, shower{"loops/shower"};

struct Sound : testing::Test {
    Mixer mixer;
    World world;
    Audio& audio = world.system<Audio>();
    AudioSource& source = world.create("Source").add<AudioSource>();

    // Gives the loudest sample of the last frame.
    float run(float seconds) {
        std::vector<vec2> out(Mixer::sampleRate / 20);
        for (float time = 0; time < seconds; time += 0.05F) {
            world.frame(0.05F);
            mixer.mix(out);
        }
        float peak = 0;
        for (const vec2 sample : out) peak = std::max(peak, std::abs(sample.x));
        return peak;
    }
};

TEST_F(Sound, KeepsTimeWithoutADevice) {
    source.playClip(bell);
    run(audio.lengthOf(bell) - 0.3F);
    audio.setPaused(true);
    run(2);
    audio.setPaused(false);
    EXPECT_TRUE(source.isPlaying());
    run(0.5F);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Sound, ALoopFollowsItsObjectThePauseAndTheVolumes) {
    world.provide(mixer);
    source.clip = shower;
    source.loop = source.playOnActivation = true;
    source.object().hide();
    source.play();
    EXPECT_EQ(run(0.2F), 0);
    source.object().show();
    EXPECT_GT(run(audio.lengthOf(shower) + 1), 0.02F);

    audio.volume = 0;
    EXPECT_EQ(run(0.2F), 0);
    audio.volume = 1;
    audio.setPaused(true);
    EXPECT_EQ(run(0.2F), 0);
    audio.setPaused(false);
    EXPECT_GT(run(0.2F), 0.02F);

    source.range = 5;
    Object& ears = world.create("Ears").add<AudioListener>().object();
    ears.setPosition({6, 0, 0});
    EXPECT_EQ(run(0.2F), 0);
    ears.setPosition({1, 0, 0});
    EXPECT_GT(run(0.2F), 0.02F);

    source.object().hide();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(run(0.2F), 0);
}

TEST_F(Sound, AClickIsHeardDuringThePause) {
    world.provide(mixer);
    audio.setPaused(true);
    source.playOnce(bell);
    EXPECT_GT(run(0.2F), 0.02F);
}

TEST(BakedSounds, NoneIsSilentOrClipsAndNoLoopClicks) {
    const std::string folder = Folders::besideProgram().assets + "/sounds/";
    const auto names = namesBelow(folder, ".ogg");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SoundStream stream(folder + name + ".ogg");
        float first = 0, last = 0, peak = 0, steepest = 0;
        for (vec2 sample; stream.next(sample, false); last = sample.x) {
            if (peak == 0) first = last = sample.x;
            peak = std::max(peak, std::abs(sample.x));
            steepest = std::max(steepest, std::abs(sample.x - last));
        }
        EXPECT_GT(peak, 0.02F) << name;
        EXPECT_LT(peak, 0.9F) << name;
        const bool loops = name.starts_with("loops/") || name.starts_with("music/") || name.starts_with("ambience/");
        EXPECT_LT(std::abs(last - (loops ? first : 0)), steepest / 2) << name;
    }
}

}  // namespace
