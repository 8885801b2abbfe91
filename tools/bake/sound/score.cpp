/*
 * Plays a written score through FluidSynth into a stereo buffer. Each part is parsed from text
 * into notes timed in beats, either straight from a melody or by repeating a one-bar pattern over
 * a row of chords. `perform` turns beats into seconds and queues them on a Band, where each
 * pitched part has its own channel. Only when all parts are queued does the Band sort its cues and
 * render them, so that the parts sound together.
 */
#include "bake/sound/score.h"

#include <fluidsynth.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <sstream>

#include "bake/sound/generators.h"
#include "engine/base/errors.h"

namespace bake::sound {

using engine::Data;

namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int drumChannel = 9;

struct Note {
    float beat, beats;
    int key;
};

// Empty words are dropped, so a run of separators counts as one. A newline is erased and does not
// itself separate words.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        std::erase(word, '\n');
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

// Takes "F#" or "Bb" off the front of a word and gives its semitones above C.
int takePitchClass(std::string& word, const Data& where) {
    // The place in the string is the number of semitones, with dots for the black keys: F is found
    // at 5, and "Bb" gives 11 - 1 = 10.
    const std::size_t letter = word.empty() ? std::string::npos : std::string_view("C.D.EF.G.A.B").find(word[0]);
    if (letter == std::string::npos) where.fail(fmt::format("\"{}\" is not a note", word));
    const int accidental = word[1] == '#' ? 1 : (word[1] == 'b' ? -1 : 0);
    word.erase(0, accidental == 0 ? 1 : 2);
    return int(letter) + accidental;
}

// Once the pitch is taken off, exactly one digit must be left. C4 gives 0 + 12 * 5 = 60, and Cb4
// gives 59, the same key as B3.
int keyOf(std::string word, const Data& where) {
    const int pitchClass = takePitchClass(word, where);
    if (word.size() != 1 || !std::isdigit(word[0])) where.fail("a note ends in its octave, such as C4");
    return pitchClass + 12 * (word[0] - '0' + 1);
}

// Step 1 is the root, then 2, 3, 4... climb through the chord; 0 is the bass, and 9 the fifth above the bass.
int chordKey(std::string chord, int step, const Data& where) {
    static const std::map<std::string, std::vector<int>> kinds{
        {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 10}},
        {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}},
    };
    constexpr int lowestRoot = 52;
    // Puts every root between 52 and 63, so that chords stay close together whatever their letter:
    // C gives 52 + (0 - 4 + 24) % 12 = 60. The 24 keeps the left side of % from going negative.
    const int root = lowestRoot + (takePitchClass(chord, where) - lowestRoot % 12 + 24) % 12;
    if (!kinds.contains(chord)) where.fail(fmt::format("no kind of chord \"{}\"", chord));
    // The bass is the root an octave down, and a fifth above that is 5 below the root: 48 and 55
    // for C.
    if (step == 0 || step == 9) return root - (step == 0 ? 12 : 5);
    const std::vector<int>& steps = kinds.at(chord);
    const int count = int(steps.size());
    // Past its last note the chord starts again an octave higher. In a triad step 4 is the root
    // plus 12, but in "m7" it is still the fourth note, the root plus 10.
    return root + steps[std::size_t((step - 1) % count)] + 12 * ((step - 1) / count);
}

// Walks words such as "E5:2", calling `sound` with each that is not a rest. Gives the beats that they take.
template <class Sound>
float walk(const Data& line, float beatsInBar, const Sound& sound) {
    // A length holds until another is given: in "E5:2 F5" both notes last 2 beats.
    float beat = 0, beats = 1;
    for (const std::string& word : split(line.text(), ' ')) {
        if (word == "|") {
            // The remainder is the distance to the nearest bar line on either side, so thirds of a
            // beat that add up to 3.999 still pass for 4.
            if (std::abs(std::remainder(beat, beatsInBar)) > 0.01F)
                line.fail(fmt::format("bar {} has the wrong length", int(std::lround(beat / beatsInBar))));
            continue;
        }
        const std::size_t colon = word.find(':');
        if (colon != std::string::npos) beats = std::strtof(word.c_str() + colon + 1, nullptr);
        if (beats <= 0) line.fail(fmt::format("\"{}\" has no length", word));
        // The length has been read by now, so a rest such as "r:2" also sets the length of the
        // words after it.
        if (word[0] != 'r') sound(word.substr(0, colon), beat, beats);
        beat += beats;
    }
    return beat;
}

struct Line {
    std::vector<Note> notes;
    float beats = 0;
};

Line readMelody(const Data& text, float beatsInBar) {
    Line line;
    // Names joined by + share one beat and length. Notes come out in the order of their beats,
    // which `perform` relies on when it looks ahead for the next stroke of a key.
    line.beats = walk(text, beatsInBar, [&](const std::string& word, float beat, float beats) {
        for (const std::string& name : split(word, '+')) line.notes.push_back({beat, beats, keyOf(name, text)});
    });
    return line;
}

Line readAccompaniment(const Data& pattern, const Data& chords, float beatsInBar, bool drums) {
    Line line;
    for (const std::string& bar : split(chords.text(), ' ')) {
        const std::vector<std::string> shares = split(bar, ',');
        const float length = walk(pattern, beatsInBar, [&](const std::string& word, float beat, float beats) {
            // Chords joined by commas share the bar equally: for "C,G" in 4 beats, beat 2 gives 2
            // / 4 * 2 = 1, the G. The % keeps the index in range while a pattern runs past its
            // bar, which is reported only after the walk.
            const std::string& chord = shares[std::size_t(beat / beatsInBar * float(shares.size())) % shares.size()];
            for (const std::string& step : split(word, '+')) {
                const int number = std::atoi(step.c_str());
                // A drum's number is the key itself, so for drums the chords only decide how many
                // bars are played.
                line.notes.push_back({line.beats + beat, beats, drums ? number : chordKey(chord, number, chords)});
            }
        });
        if (std::abs(length - beatsInBar) > 0.01F) pattern.fail("a pattern lasts one bar");
        // Adds the exact bar and not the measured length, so that small rounding errors do not
        // build up.
        line.beats += beatsInBar;
    }
    return line;
}

int programOf(const Data& name) {
    static const std::map<std::string, int> programs{
        {"piano", 0},       {"electric_piano", 4}, {"celesta", 8},   {"glockenspiel", 9}, {"music_box", 10},
        {"vibraphone", 11}, {"marimba", 12},       {"guitar", 24},   {"bass", 32},        {"pizzicato", 45},
        {"harp", 46},       {"strings", 49},       {"clarinet", 71}, {"flute", 73},       {"pad", 89},
        {"kalimba", 108},   {"drums", 0},
    };
    if (programs.contains(name.text())) return programs.at(name.text());
    std::vector<std::string> names;
    names.reserve(programs.size());
    for (const auto& entry : programs) names.push_back(entry.first);
    name.fail(engine::unknownName("instrument", name.text(), names));
}

class Band {
public:
    Band() {
        static std::mutex settingUp;  // the library's first-use set-up is not safe from several threads
        const std::scoped_lock lock(settingUp);
        for (const int level : {FLUID_WARN, FLUID_INFO}) fluid_set_log_function(level, nullptr, nullptr);
        static const char* noDrivers[] = {nullptr};
        // The synth only writes to memory, so the list of drivers is empty. It is registered
        // before the settings are made, as making them sets up the drivers.
        fluid_audio_driver_register(noDrivers);
        settings.reset(new_fluid_settings());
        fluid_settings_setnum(settings.get(), "synth.sample-rate", sampleRate);
        for (const char* off : {"synth.reverb.active", "synth.chorus.active", "synth.lock-memory"})
            fluid_settings_setint(settings.get(), off, 0);
        synth.reset(new_fluid_synth(settings.get()));
        if (fluid_synth_sfload(synth.get(), soundFont, 1) == FLUID_FAILED)
            throw engine::ContentError(fmt::format("{}: the sound font is missing", soundFont));
    }

    void seat(int channel, int program, float pan) {
        fluid_synth_program_change(synth.get(), channel, program);
        // Controller 10 is the pan: -1, 0 and 1 become 1, 64 and 127.
        fluid_synth_cc(synth.get(), channel, 10, int(64 + 63 * pan));
    }
    void cue(float from, float until, int channel, int key, int force) {
        // A force of 0 stands for the release in the cue below, so a stroke is kept at 1 or more.
        cues.push_back({samplesIn(from), channel, key, std::clamp(force, 1, 127)});
        cues.push_back({samplesIn(until), channel, key, 0});
    }

    Stereo play() {
        constexpr float ringOut = 2.5F;
        // The sort is stable so that, when a key is released and struck again on the same sample,
        // the release queued first stays first. The other way round it would silence the new
        // stroke.
        std::ranges::stable_sort(cues, {}, &Cue::sample);
        Stereo sound;
        const auto playUntil = [&](std::size_t end) {
            const std::size_t from = sound.size();
            if (end == from) return;
            sound.resize(end);
            // Left and right go to alternate floats of the same buffer, which relies on a vec2
            // being two floats side by side.
            fluid_synth_write_float(synth.get(), int(end - from), &sound[from], 0, 2, &sound[from], 1, 2);
        };
        for (const Cue& each : cues) {
            playUntil(each.sample);
            fluid_synth_noteon(synth.get(), each.channel, each.key, each.force);
        }
        playUntil(sound.size() + samplesIn(ringOut));
        return sound;
    }

private:
    struct Cue {
        std::size_t sample;
        int channel, key, force;
    };

    // Declared before the synth so as to be destroyed after it, since the synth is built on these
    // settings.
    std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{nullptr, delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, delete_fluid_synth};
    std::vector<Cue> cues;
};

}  // namespace

Performance perform(const Data& source, Dice& dice) {
    const float secondsPerBeat = 60 / numberOr(source, "tempo", 60), beatsInBar = numberOr(source, "beats", 4);
    Band band;
    float lastBeat = 0;
    int nextChannel = 0;
    for (const Data& part : source["parts"].list()) {
        part.allowKeys({"on", "notes", "pattern", "force", "octave", "pan", "hold", "from"});
        const bool drums = part["on"].text() == "drums";
        const int channel = drums ? drumChannel : nextChannel++;
        // Channels 0 to 8 serve nine pitched parts; a tenth would land on the drums. Drum parts
        // share channel 9 and use up none.
        if (nextChannel > drumChannel) part.fail("too many parts");
        band.seat(channel, programOf(part["on"]), numberOr(part, "pan", 0));

        const Line line = part.find("notes") ? readMelody(part["notes"], beatsInBar)
                                             : readAccompaniment(part["pattern"], source["chords"], beatsInBar, drums);
        const float firstBeat = (numberOr(part, "from", 1) - 1) * beatsInBar, hold = numberOr(part, "hold", 0.95F);
        // `from` counts bars from 1. With `from` at 3 and 4 beats in a bar, a melody is moved to
        // begin at beat 8. A pattern is not moved but loses its notes before beat 8, so it keeps
        // in step with the chords.
        const float delay = part.find("notes") ? firstBeat : 0;
        for (auto note = line.notes.begin(); note != line.notes.end(); ++note) {
            if (note->beat + delay < firstBeat) continue;
            // A held note gives way when its key is struck again, and no two strokes are quite alike.
            float end = note->beat + note->beats * hold;
            const auto again =
                std::find_if(note + 1, line.notes.end(), [&](const Note& n) { return n.key == note->key; });
            if (again != line.notes.end()) end = std::min(end, again->beat);
            // At the usual force, a note on the first beat of a bar gets 70 + 5, then up to 4
            // either way.
            const float accent = std::fmod(note->beat, beatsInBar) == 0 ? 5 : 0;
            band.cue((note->beat + delay) * secondsPerBeat, (end + delay) * secondsPerBeat, channel,
                     note->key + 12 * int(numberOr(part, "octave", 0)),
                     int(numberOr(part, "force", 70) + accent + 4 * dice.signedUnit()));
        }
        lastBeat = std::max(lastBeat, line.beats + delay);
    }
    return {band.play(), samplesIn(lastBeat * secondsPerBeat)};
}

}  // namespace bake::sound
