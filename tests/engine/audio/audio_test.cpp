/*
 * Plays sounds in a world stepped by hand and measures what a mixer gives out, then measures the
 * finished sound clips themselves. In the first half, run() alternates world frames with mixing,
 * and the tests that listen first provide the mixer to the world. The second half decodes the
 * clips below the sounds folder on first use, and both of its tests share them. One checks the
 * level, centre and ending of each clip; the other holds each clip's loudness against the median
 * of its family.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>

#include "engine/audio/mixer.h"

using namespace engine;

namespace {

const SoundClip bell{"things/door_bell"}, shower{"loops/shower"};

// Members are built in the order they are declared, so the world must stand before the references
// taken from it. The mixer stands before the world and so outlives it.
struct Sound : testing::Test {
    Mixer mixer;
    World world;
    Audio& audio = world.system<Audio>();
    AudioSource& source = world.create("Source").add<AudioSource>();

    // Gives the loudest sample of the last frame.
    float run(float seconds) {
        // A twentieth of a second of samples, as long as a frame below, so that mixer and world
        // keep step.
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
    // 0.3 s of the bell are left when the pause begins: the two paused seconds would end it if
    // they counted, and the 0.5 s after them must. No mixer is provided here, so time has to pass
    // by the frames alone.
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
    // A second past the clip's end, a clip that did not loop would be silent in the last frame.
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

// A two-pole filter from the usual cookbook formulas.
class Biquad {
public:
    static Biquad highShelf(double hertz, double decibels) {
        // The square root of the gain: 4 dB give 10^0.1 = 1.26, and its square, 1.58, is what the
        // highest treble is multiplied by. The lowest bass passes unchanged.
        const double a = std::pow(10, decibels / 40), w = 2 * pi * hertz / Mixer::sampleRate, cw = std::cos(w);
        const double alpha = std::sin(w) / std::sqrt(2), root = 2 * std::sqrt(a) * alpha;
        return Biquad({a * ((a + 1) + (a - 1) * cw + root), -2 * a * ((a - 1) + (a + 1) * cw),
                       a * ((a + 1) + (a - 1) * cw - root)},
                      {(a + 1) - (a - 1) * cw + root, 2 * ((a - 1) - (a + 1) * cw), (a + 1) - (a - 1) * cw - root});
    }
    static Biquad highPass(double hertz, double q) {
        const double w = 2 * pi * hertz / Mixer::sampleRate, cw = std::cos(w), alpha = std::sin(w) / (2 * q);
        return Biquad({(1 + cw) / 2, -(1 + cw), (1 + cw) / 2}, {1 + alpha, -2 * cw, 1 - alpha});
    }
    double operator()(double in) {
        const double out = b[0] * in + b[1] * in1 + b[2] * in2 - a[1] * out1 - a[2] * out2;
        // exchange() gives back the old value, so the last input moves on to in2 as the new one
        // takes its place. With this memory, a filter can serve just one channel, fed in order.
        in2 = std::exchange(in1, in);
        out2 = std::exchange(out1, out);
        return out;
    }

private:
    Biquad(std::array<double, 3> top, std::array<double, 3> bottom) : b(top), a(bottom) {
        // Divides by the parameter, since a[0] itself becomes 1 in the first round and would leave
        // the rest undivided.
        for (std::size_t i = 0; i < 3; ++i) b[i] /= bottom[0], a[i] /= bottom[0];
    }
    std::array<double, 3> b, a;
    double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
};

struct BakedClip {
    std::string name;
    std::vector<vec2> samples;
    bool loops = false;

    float peak() const {
        float most = 0;
        for (const vec2 sample : samples) most = std::max({most, std::abs(sample.x), std::abs(sample.y)});
        return most;
    }
    float mono(std::size_t i) const { return (samples[i].x + samples[i].y) / 2; }
    // The offset from the centre, as a share of the clip's level.
    double offset() const {
        double sum = 0, power = 0;
        // The result is the mean over the root mean square: samples of 0.3 and 0.1 give 0.2 /
        // 0.224 = 0.89, and a wave balanced about zero gives 0. The tiny term keeps a silent clip
        // from dividing by zero.
        for (std::size_t i = 0; i < samples.size(); ++i) sum += mono(i), power += double(mono(i) * mono(i));
        return std::abs(sum) / std::sqrt(power * double(samples.size()) + 1e-30);
    }
    // The step from the last sample round to the first, against the largest step within 5 ms either side of it.
    float seamJump() const {
        const std::size_t near = Mixer::sampleRate / 200, n = samples.size();
        // The floor of a thousandth of the peak keeps a loop that is nearly flat around its seam
        // from failing over a tiny step.
        float steepest = peak() / 1000;
        for (std::size_t i = 1; i < near; ++i)
            steepest = std::max({steepest, std::abs(mono(i) - mono(i - 1)), std::abs(mono(n - i) - mono(n - i - 1))});
        return std::abs(mono(0) - mono(n - 1)) / steepest;
    }
    // How loud it sounds at its loudest: the ear's weighting, which lifts the treble and drops what lies below
    // 40 Hz, over 0.4 seconds. A loop runs on into its beginning, so that its seam is heard.
    float loudness() const {
        const std::size_t span = Mixer::sampleRate * 2 / 5;
        std::array<Biquad, 2> treble{Biquad::highShelf(1700, 4), Biquad::highShelf(1700, 4)};
        std::array<Biquad, 2> bass{Biquad::highPass(38, 0.5), Biquad::highPass(38, 0.5)};
        // A running total: energy[k] is the weighted energy of the first k samples, so that of any
        // stretch is one subtraction.
        std::vector<double> energy{0};
        for (std::size_t i = 0; i < samples.size() + (loops ? std::min(span, samples.size()) : 0); ++i) {
            const vec2 sample = samples[i % samples.size()];
            const double left = bass[0](treble[0](sample.x)), right = bass[1](treble[1](sample.y));
            energy.push_back(energy.back() + left * left + right * right);
        }
        double loudest = 1e-12;
        for (std::size_t end = 1; end < energy.size(); ++end)
            loudest = std::max(loudest, energy[end] - energy[end - std::min(end, span)]);
        // Divides by the whole span even when the clip is shorter, so a sound of 0.1 s reads 6 dB
        // below an equally strong one that lasts 0.4 s.
        return float(10 * std::log10(loudest / double(span)));
    }
};

std::vector<BakedClip> readBakedClips() {
    const std::string folder = Folders::besideProgram().assets + "/sounds/";
    std::vector<BakedClip> clips;
    for (const std::string& name : namesBelow(folder, ".ogg")) {
        BakedClip& clip = clips.emplace_back();
        clip.name = name;
        clip.loops = name.starts_with("loops/") || name.starts_with("music/") || name.starts_with("ambience/") ||
                     name == "baby/cry" || name == "baby/suck";
        SoundStream stream(folder + name + ".ogg");
        for (vec2 sample; stream.next(sample, false);) clip.samples.push_back(sample);
    }
    return clips;
}

const std::vector<BakedClip>& bakedClips() {
    static const std::vector<BakedClip> clips = readBakedClips();
    return clips;
}

// Sounds that stand in for one another, or follow one another, should be about as loud as each other: a folder,
// less the few that are meant to stand out from it or under it.
std::string familyOf(const std::string& name) {
    static const std::map<std::string, std::string> apart{
        {"music/house", "music under play"},
        {"music/hospital", "music under play"},
        {"music/puzzle", "music under play"},
        {"things/door_bell", "calls"},
        {"things/phone_ring", "calls"},
        {"kitchen/oven_ding", "calls"},
        {"ui/success", "fanfares"},
        {"ui/good_news", "fanfares"},
        {"ui/reward", "fanfares"},
        {"ui/unlock", "fanfares"},
        {"ui/party_popper", "fanfares"},
        {"ui/task_done", "fanfares"},
        {"ui/purchase", "fanfares"},
        {"ui/gems", "fanfares"},
        {"ui/energy_up", "fanfares"},
        {"ui/star", "fanfares"},
    };
    // The listed names must be looked up before the prefixes: "ui/star" belongs to the fanfares,
    // while a "ui/" name that is not listed falls through to "ui".
    if (apart.contains(name)) return apart.at(name);
    if (name.starts_with("body/step_")) return "footsteps";
    if (name.starts_with("kitchen/")) return "things";
    return name.substr(0, name.find('/'));
}

TEST(BakedSounds, NoneClipsSitsOffCentreEndsAbruptlyOrJumpsAtItsSeam) {
    const std::vector<BakedClip>& clips = bakedClips();
    ASSERT_FALSE(clips.empty());
    for (const BakedClip& clip : clips) {
        const float peak = clip.peak();
        EXPECT_GT(peak, 0.02F) << clip.name;
        EXPECT_LT(peak, 0.9F) << clip.name;
        EXPECT_LT(clip.offset(), 0.02) << clip.name;
        // A loop is judged where its end meets its beginning. Any other clip must have died away
        // to a hundredth of its peak by its last sample, or it would end in a click.
        if (clip.loops)
            EXPECT_LT(clip.seamJump(), 1.5F) << clip.name;
        else
            EXPECT_LT(std::abs(clip.mono(clip.samples.size() - 1)), peak / 100) << clip.name;
    }
}

TEST(BakedSounds, EachIsAboutAsLoudAsItsFamily) {
    constexpr float margin = 6;
    std::map<std::string, std::vector<std::pair<std::string, float>>> families;
    for (const BakedClip& clip : bakedClips()) families[familyOf(clip.name)].emplace_back(clip.name, clip.loudness());
    for (auto& [family, members] : families) {
        std::vector<float> levels;
        for (const auto& member : members) levels.push_back(member.second);
        // Puts the median in the middle place, the upper of the two for an even count: of -20,
        // -18, -15 and -10 it is -15. Unlike a mean, it is hardly moved by the one clip that is
        // out of line.
        std::ranges::nth_element(levels, levels.begin() + std::ptrdiff_t(levels.size() / 2));
        const float middle = levels[levels.size() / 2];
        for (const auto& [name, level] : members)
            EXPECT_NEAR(level, middle, margin) << name << " against the rest of " << family;
    }
}

}  // namespace
