/*
 * Reads the body entries of one clip key into the timelines of trunk, feet and hands, and makes
 * new bodies from old ones, as a mirror image or as one body following another in time. Reading
 * goes from the general to the particular, and what is read later replaces what the same moment
 * already holds. Appending replaces in the same way, so two halves of a gait can share the key
 * where they meet.
 */
#include "engine/animation/clip_keys.h"

namespace engine {
namespace {

constexpr std::array<const char*, BodyKeys::trunkCount> trunkNames{"hips", "pelvis", "back", "head"};
// Reflecting in x flips a position's x, but a turn's y and z: a foot at (0.1, 0, 0.3) goes to
// (-0.1, 0, 0.3), and a turn of (10, 20, 5) becomes (10, -20, -5).
constexpr vec3 mirrorPoint{-1, 1, 1}, mirrorTurn{1, -1, -1};

FootKey readFoot(const Value& value) {
    if (!value.isMap()) return {.at = value.as<vec3>()};
    value.data().allowKeys({"at", "turn", "knee", "ease"});
    FootKey foot{.at = value["at"].as<vec3>()};
    value.readIfGiven("turn", foot.turn);
    value.readIfGiven("knee", foot.knee);
    return foot;
}

HandKey readHand(const Value& value) {
    if (!value.isMap()) return {.at = value.as<vec3>()};
    value.data().allowKeys({"at", "on", "swell", "wrist", "turn", "elbow"});
    HandKey hand{.at = value["at"].as<vec3>()};
    value.readIfGiven("on", hand.on);
    value.readIfGiven("swell", hand.swell);
    value.readIfGiven("wrist", hand.wrist);
    value.readIfGiven("turn", hand.turn);
    value.readIfGiven("elbow", hand.elbow);
    return hand;
}

// The knee keeps its sign, since Body::poseLeg counts it outwards for either leg.
FootKey mirror(const FootKey& foot) { return {foot.at * mirrorPoint, foot.turn * mirrorTurn, foot.knee}; }

// A key's own value replaces the one that its `pose` gave.
template <class T>
void put(Timeline<T>& line, const KeyTiming& timing, const T& value) {
    // Only the last key is compared, so keys must come in order of time.
    if (line && line.keys.back().time == timing.time) line.keys.pop_back();
    line.add(timing, value);
}

template <class T, std::size_t n>
void takeFirst(std::array<Timeline<T>, n>& lines, const std::array<Timeline<T>, n>& from, const KeyTiming& timing) {
    // A clip used as a pose gives just what it holds at time 0, and the lines it leaves empty keep
    // what an earlier pose gave.
    for (std::size_t i = 0; i < n; ++i)
        if (from[i]) put(lines[i], timing, from[i].at(0).from.value);
}

template <class T, std::size_t n>
void appendAll(std::array<Timeline<T>, n>& lines, const std::array<Timeline<T>, n>& later, float delay) {
    for (std::size_t i = 0; i < n; ++i)
        for (const Key<T>& key : later[i].keys) put(lines[i], {key.time + delay, key.ease}, key.value);
}

}  // namespace

const std::vector<std::string>& BodyKeys::names() {
    static const std::vector<std::string> all{"pose",      "hips",     "pelvis", "back",      "head",    "feet",
                                              "rightFoot", "leftFoot", "hands",  "rightHand", "leftHand"};
    return all;
}

void BodyKeys::read(const Value& key, const KeyTiming& timing) {
    if (const auto poses = key.find("pose")) {
        for (const Value& name : poses->list()) {
            const Clip pose = name.as<Clip>();
            takeFirst(trunk, pose.keys().body.trunk, timing);
            takeFirst(feet, pose.keys().body.feet, timing);
            takeFirst(hands, pose.keys().body.hands, timing);
        }
    }
    for (int i = 0; i < trunkCount; ++i)
        if (const auto given = key.find(trunkNames[i])) put(trunk[i], timing, given->as<vec3>());
    if (const auto both = key.find("feet")) {
        put(feet[0], timing, readFoot(*both));
        put(feet[1], timing, mirror(readFoot(*both)));
    }
    // Both hands get the same key, unlike the feet, because Body::resolve does the mirroring for
    // the left one.
    if (const auto both = key.find("hands"))
        for (auto& hand : hands) put(hand, timing, readHand(*both));
    for (int side = 0; side < 2; ++side) {
        if (const auto given = key.find(side == 0 ? "rightFoot" : "leftFoot")) {
            // The timing is copied so that a foot's own ease touches no other line.
            KeyTiming own = timing;
            if (given->isMap()) given->readIfGiven("ease", own.ease);
            put(feet[side], own, readFoot(*given));
        }
        if (const auto given = key.find(side == 0 ? "rightHand" : "leftHand"))
            put(hands[side], timing, readHand(*given));
    }
}

BodyKeys BodyKeys::mirrored() const {
    // Swapping sides is enough for the hands; foot keys are real positions and have to be
    // reflected as well.
    BodyKeys other{trunk, {feet[1], feet[0]}, {hands[1], hands[0]}};
    // The hips are keyed by position, the rest of the trunk by turns.
    for (int i = 0; i < trunkCount; ++i)
        for (auto& key : other.trunk[i].keys) key.value *= i == hips ? mirrorPoint : mirrorTurn;
    for (auto& foot : other.feet)
        for (auto& key : foot.keys) key.value = mirror(key.value);
    return other;
}

void BodyKeys::append(const BodyKeys& later, float delay) {
    appendAll(trunk, later.trunk, delay);
    appendAll(feet, later.feet, delay);
    appendAll(hands, later.hands, delay);
}

}  // namespace engine
