/*
 * Reads a clip from a file by name, or from a description written in place, into the ClipKeys that
 * playing clips share. Keys, parts and events are gathered first, with the length growing to the
 * last of them; then the length is settled, a mirrored half is added if asked for, and the lines
 * are wrapped or given a starting key. That order matters, because each step builds on the one
 * before. Named clips that refer to no object are kept on a shelf in the world and read once,
 * while others are read anew each time.
 */
#include "engine/animation/clip.h"

#include <cstdlib>
#include <map>

#include "engine/animation/clip_keys.h"
#include "engine/base/errors.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// Keys outlive the load, so a template's arguments inside a list are filled in now.
Data withArguments(const Value& value) {
    Data data = value.data();
    if (!value.isList()) return data;
    data.items.clear();
    for (const Value& item : value.list()) data.items.push_back(item.data());
    return data;
}

using Kind = PlaceKey::Kind;

// Clips that name no object are the same for everyone who plays them.
struct ClipShelf : System {
    std::map<std::string, Clip> clips;
    // How many named clips are being read at the moment, one inside another.
    int depth = 0;
};

float timeOf(const Value& key) {
    char* end = nullptr;
    const float time = std::strtof(key.key().c_str(), &end);
    // The number must take up the whole key, so "0.5s" is refused. Asking for `!(time >= 0)`
    // refuses a NaN too, which `time < 0` would let through.
    if (key.key().empty() || *end != 0 || !(time >= 0)) key.fail("\"" + key.key() + "\" is not a time in seconds");
    return time;
}

class ClipReader {
public:
    ClipReader(const Value& description, std::string name) {
        description.data().allowKeys(
            {"length", "loop", "ease", "travel", "alternate", "mirror", "keys", "parts", "events"});
        if (const auto original = description.find("mirror")) {
            // The keys are copied, so the original clip stays as it was. Only the body is
            // mirrored; parts, events and timing come over unchanged.
            clip_ = original->as<Clip>().keys();
            clip_.body = clip_.body.mirrored();
        } else {
            read(description);
        }
        // Set last, because a mirrored clip has just copied the original's name.
        clip_.name = std::move(name);
    }

    // Moves the keys out, so it can be called only once.
    Clip finished() { return Clip(std::make_shared<ClipKeys>(std::move(clip_))); }

private:
    void read(const Value& description) {
        // Read before the keys, which take it as their default.
        description.readIfGiven("ease", ease_);
        description.readIfGiven("loop", clip_.loop);
        description.readIfGiven("travel", clip_.travel);
        if (const auto keys = description.find("keys")) readPart(*keys, "");
        if (const auto parts = description.find("parts"))
            for (const Value& part : parts->map()) readPart(part, part.key());
        if (const auto events = description.find("events"))
            for (const Value& calls : events->map()) readEvents(calls);
        // A written length replaces the one found from keys and events: a last key at 0.8 with a
        // length of 1 leaves 0.2 seconds of rest.
        description.readIfGiven("length", clip_.length);

        bool alternate = false;
        description.readIfGiven("alternate", alternate);
        // The keys describe one half and their mirror image the other. With a length of 1, a right
        // step at 0.2 returns as a left step at 0.7. The image is a separate copy, so append()
        // does not read from the lines it is growing.
        if (alternate) clip_.body.append(clip_.body.mirrored(), description["length"].as<float>() / 2);
        clip_.body.each([&](auto& line) {
            clip_.movesBody |= bool(line);
            // Wrapping waits until the length is final and the mirrored half is in place.
            if (clip_.loop) line.wrap(clip_.length);
        });
        for (PartKeys& part : clip_.parts) {
            for (auto* line : {&part.position, &part.rotation, &part.scale}) complete(*line);
            for (FieldKeys& field : part.fields) complete(field.values);
        }
    }

    template <class T>
    void complete(Timeline<T>& line) const {
        if (clip_.loop)
            line.wrap(clip_.length);
        else if (line && line.keys.front().time > 0)
            line.keys.insert(line.keys.begin(), Key<T>{});  // from wherever it is
    }

    void readPart(const Value& keys, const std::string& path) {
        // The path keeps its file and line, so an object that cannot be found later can still be
        // reported at its source.
        PartKeys part{
            .path = {.kind = Data::Kind::scalar, .scalar = path, .file = keys.data().file, .line = keys.data().line}};
        // Below any valid time, so that a key at 0 passes the test for strictly rising times.
        float last = -1;
        for (const Value& key : keys.map()) {
            KeyTiming timing{timeOf(key), ease_};
            if (timing.time <= last) key.fail("keys must be in order of time");
            last = timing.time;
            clip_.length = std::max(clip_.length, last);
            key.readIfGiven("ease", timing.ease);
            readFields(key, timing, part);
            readPlace(key, timing, part);
            // Body entries belong to the object itself; readFields refuses them for a part with a
            // path.
            if (path.empty()) clip_.body.read(key, timing);
        }
        // Keys that move only the body leave no part behind.
        if (part.position || part.rotation || part.scale || part.active || !part.fields.empty())
            clip_.parts.push_back(std::move(part));
    }

    static void readFields(const Value& key, const KeyTiming& timing, PartKeys& part) {
        std::vector<std::string> allowed{"ease", "position", "move",       "at",    "offset", "rotation",
                                         "turn", "look",     "lookOffset", "scale", "active"};
        if (part.path.scalar.empty()) allowed.insert(allowed.end(), BodyKeys::names().begin(), BodyKeys::names().end());
        for (const Value& item : key.map()) {
            if (item.key().find('.') == std::string::npos) continue;
            // Names with a dot are let through here, and whether such a field exists is found out
            // when the clip is bound.
            allowed.push_back(item.key());
            // A field has one line however many keys mention it, so it is looked up by name before
            // one is added.
            auto field = std::find_if(part.fields.begin(), part.fields.end(),
                                      [&](const FieldKeys& known) { return known.name == item.key(); });
            if (field == part.fields.end()) field = part.fields.insert(field, {item.key(), {}});
            field->values.add(timing, withArguments(item));
        }
        key.data().allowKeys(allowed);
    }

    void readPlace(const Value& key, const KeyTiming& timing, PartKeys& part) {
        const auto plain = [&](const char* name, Kind kind, Timeline<PlaceKey>& line) {
            const auto given = key.find(name);
            if (given) line.add(timing, {kind, given->as<vec3>(), {}});
            return given.has_value();
        };
        const auto spot = [&](const char* name, const char* offset, Kind kind, Timeline<PlaceKey>& line) {
            const auto given = key.find(name);
            if (!given) return false;
            PlaceKey place{kind, vec3(0), given->object()};
            key.readIfGiven(offset, place.value);
            line.add(timing, place);
            // The assignment also returns true. The mark keeps readNamed from sharing a clip that
            // is tied to particular objects.
            return clip_.namesObjects = true;
        };
        // The first entry given wins, so a key adds at most one position. The rotation below works
        // alike, and falls back on `at` last: `at` alone takes both from the spot, while `at` with
        // `turn` takes only the position.
        if (!plain("position", Kind::local, part.position) && !plain("move", Kind::fromRest, part.position))
            spot("at", "offset", Kind::atSpot, part.position);
        if (!plain("rotation", Kind::local, part.rotation) && !plain("turn", Kind::fromRest, part.rotation) &&
            !spot("look", "lookOffset", Kind::lookAt, part.rotation))
            spot("at", "offset", Kind::atSpot, part.rotation);
        plain("scale", Kind::local, part.scale);
        if (const auto active = key.find("active")) part.active.add(timing, active->as<bool>());
    }

    void readEvents(const Value& calls) {
        const float time = timeOf(calls);
        // Equal times are allowed here, unlike for keys, as one moment may call several things.
        if (!clip_.events.empty() && time < clip_.events.back().time) calls.fail("events must be in order of time");
        clip_.length = std::max(clip_.length, time);
        for (const Value& call : calls.list()) {
            ClipEvent& event = clip_.events.emplace_back(ClipEvent{.time = time});
            // An operation is written as plain text, or as a map of one entry whose key is its
            // name and whose value is its argument.
            const bool withArgument = call.isMap() && call.map().size() == 1;
            const std::string name = withArgument ? call.map()[0].key() : call.text();
            // A dot means that the call names its object, so it is bound at once. A bare operation
            // is kept by name until BoundClip::bindEvents looks for it on the object that plays
            // the clip.
            if (name.find('.') != std::string::npos) {
                readField(call, event.calls);
                clip_.namesObjects = true;
                continue;
            }
            event.ownOperation = {
                .kind = Data::Kind::scalar, .scalar = name, .file = call.data().file, .line = call.data().line};
            if (withArgument) event.argument = call.map()[0].data();
        }
    }

    ClipKeys clip_;
    std::optional<Ease> ease_;
};

Clip readNamed(const Value& name) {
    auto& shelf = name.world().system<ClipShelf>();
    if (const auto known = shelf.clips.find(name.text()); known != shelf.clips.end()) return known->second;

    // The destructor counts down even when reading throws, so a failed clip does not use up depth
    // for later ones.
    struct Nesting {
        int& depth;
        ~Nesting() { --depth; }
    } const nesting{++shelf.depth};
    // A clip reaches the shelf only when finished, so one that uses itself as a pose or mirror
    // would be read again without end. Sixteen levels are allowed and the seventeenth fails.
    if (nesting.depth > 16) name.fail("clip \"" + name.text() + "\" is made from itself");
    Clip clip = ClipReader(name.file("clips"), name.text()).finished();
    // A clip that names objects holds references found from this place, which would be wrong for
    // someone playing it elsewhere.
    if (!clip.keys().namesObjects) shelf.clips[name.text()] = clip;
    return clip;
}

}  // namespace

void readField(const Value& value, Clip& clip) {
    if (value.isNone())
        clip = {};
    else
        clip = value.isScalar() ? readNamed(value) : ClipReader(value, value.key()).finished();
}

const ClipKeys& Clip::keys() const {
    if (!keys_) throw SceneError("a clip that was never set is used");
    return *keys_;
}

const std::string& Clip::name() const { return keys().name; }
float Clip::length() const { return keys().length; }

}  // namespace engine
