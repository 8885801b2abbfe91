// What a clip holds once it has been read.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/timeline.h"

namespace engine {

// A position, a rotation or a scale.
struct PlaceKey {
    enum class Kind {
        start,     // wherever the object was when the clip began
        local,     // `value` itself
        fromRest,  // `value` added to the rest pose
        atSpot,    // the spot's pose; a position is `value` away in the spot's axes
        lookAt     // facing the point `value` away in the spot's axes
    };
    Kind kind = Kind::start;
    vec3 value{0};
    Ref<Object> spot;
};

struct FieldKeys {
    std::string name;  // Component.field
    Timeline<Data> values;
};

// The keys of the animated object itself, or of one object below it.
struct PartKeys {
    Data path;  // empty text for the object itself
    Timeline<PlaceKey> position, rotation, scale;
    Timeline<bool> active;
    std::vector<FieldKeys> fields;
};

struct FootKey {
    vec3 at{0}, turn{0};
    float knee = 0;
};

// Written for a right hand; a left one is its mirror image.
struct HandKey {
    enum class Anchor { chest, hips, head, floor };
    Anchor on = Anchor::chest;
    vec3 at{0}, swell{0}, wrist{0};
    std::optional<quat> turn;
    float elbow = 0;
};
SCENE_ENUM(HandKey::Anchor, chest, hips, head, floor)

struct BodyKeys {
    enum Trunk { hips, pelvis, back, head, trunkCount };
    std::array<Timeline<vec3>, trunkCount> trunk;
    std::array<Timeline<FootKey>, 2> feet;  // right, then left
    std::array<Timeline<HandKey>, 2> hands;

    static const std::vector<std::string>& names();
    void read(const Value& key, const KeyTiming& timing);
    BodyKeys mirrored() const;
    void append(const BodyKeys& later, float delay);

    template <class Visit>
    void each(const Visit& visit) {
        for (auto& line : trunk) visit(line);
        for (auto& line : feet) visit(line);
        for (auto& line : hands) visit(line);
    }
};

struct ClipEvent {
    float time = 0;
    Data ownOperation;  // one named without a path is looked for on whichever object plays the clip
    Data argument;
    Event calls;
};

struct ClipKeys {
    std::string name;
    float length = 0;
    float travel = 0;  // metres that one pass of a gait covers
    bool loop = false;
    bool movesBody = false;
    bool namesObjects = false;  // and so belongs to the place it was read for
    std::vector<PartKeys> parts;
    BodyKeys body;
    std::vector<ClipEvent> events;

    float wrapped(float time) const { return loop && length > 0 ? std::fmod(time, length) : std::min(time, length); }
};

}  // namespace engine
