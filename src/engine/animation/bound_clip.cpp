/*
 * Finds the components, fields and operations that a clip names on one object, then writes keyed
 * values into them and calls events as time passes. Names are looked up once, when binding, and a
 * wrong one fails there with the known names listed. Numeric fields are blended as up to four
 * floats, while others are set when their key changes. BoundField::begin() comes before the first
 * apply() of each run, since it takes the starting value and forgets which key was shown last.
 */
#include "engine/animation/bound_clip.h"

#include <cstring>

#include "engine/base/errors.h"
#include "engine/physics/collider.h"

namespace engine {
namespace {

Component& componentNamed(Object& object, const std::string& name, const Data& where) {
    std::vector<std::string> names;
    for (const auto& owned : object.components()) {
        Component& component = *owned;
        names.push_back(typeName(typeid(component)));
        if (names.back() == name) return component;
    }
    where.fail(object.path() + " has " + unknownName("component", name, names));
}

// How many floats the field is made of; 0 for any other kind.
int widthOf(const Field& field) {
    if (field.as<float>()) return 1;
    if (field.as<vec2>()) return 2;
    if (field.as<vec3>()) return 3;
    return field.as<vec4>() || field.as<Colour>() ? 4 : 0;
}

Event bindOperation(const ClipEvent& event, Object& object) {
    const std::string& name = event.ownOperation.scalar;
    std::vector<std::string> names;
    for (const auto& component : object.components()) {
        Operations operations(*component);
        component->sceneOperations(operations);
        for (const auto& operation : operations.all()) {
            names.emplace_back(operation.name);
            if (operation.name != name) continue;
            // True for both mistakes: an argument is needed and none is given, or none is taken
            // and one is given.
            if (operation.takesArgument == (event.argument.kind == Data::Kind::none))
                event.ownOperation.fail(name + (operation.takesArgument ? " needs an argument" : " takes no argument"));
            Event bound;
            bound.add(component.get(), operation.bind(Value(event.argument, object)));
            return bound;
        }
    }
    event.ownOperation.fail(object.path() + " has " + unknownName("operation", name, names));
}

}  // namespace

// The keys are pointed to, not copied, so the clip must outlive this; BoundClip holds both.
BoundField::BoundField(const FieldKeys& keys, Object& object) : keys_(&keys) {
    // Errors point at the last key, because the first may be the blank one that
    // ClipReader::complete put in, which has no place in a file.
    const Data& where = keys.values.keys.back().value;
    const auto dot = keys.name.find('.');
    const std::string fieldName = keys.name.substr(dot + 1);
    component_ = componentNamed(object, keys.name.substr(0, dot), where);
    // `enabled` is no scene field. Leaving field_ without an address makes apply() call setEnabled
    // instead.
    if (fieldName == "enabled") return;

    Fields fields;
    component_->sceneFields(fields);
    const Field* field = fields.find(fieldName);
    if (!field) where.fail(unknownName("field", fieldName, fields.names()));
    field_ = *field;
    width_ = widthOf(field_);
    if (width_ == 0) return;
    for (const Key<Data>& key : keys.values.keys) {
        vec4 numbers(0);
        // A blank key stays zero until begin() fills it with the field's value.
        if (key.value.kind != Data::Kind::none) field_.type->read(Value(key.value, object), &numbers);
        numbers_.add(key, numbers);
    }
}

vec4 BoundField::read() const {
    vec4 numbers(0);
    std::memcpy(&numbers.x, field_.address, sizeof(float) * std::size_t(width_));
    return numbers;
}

void BoundField::begin() {
    shown_ = nullptr;
    const bool startsWhereItIs = keys_->values.keys.front().value.kind == Data::Kind::none;
    if (component_ && width_ > 0 && startsWhereItIs) numbers_.keys.front().value = read();
}

void BoundField::apply(float time, float weight) {
    if (!component_) return;
    if (width_ > 0) {
        const vec4 keyed = numbers_.at(time).flow([](vec4 value) { return value; });
        // Below full weight the key is mixed with what the field holds now: 10 with a key of 20 at
        // weight 0.25 becomes 12.5.
        const vec4 numbers = weight < 1 ? glm::mix(read(), keyed, weight) : keyed;
        std::memcpy(field_.address, &numbers, sizeof(float) * std::size_t(width_));
        // The floats were copied straight into the field, so the collider has to be told to take
        // them up.
        if (auto* collider = dynamic_cast<Collider*>(component_.get())) collider->reshape();
        return;
    }
    const Data& value = keys_->values.at(time).from.value;
    // shown_ changes only once the earlier tests pass, so a clip that fades in past one half still
    // sets its current key. After that the field is left alone until another key is reached.
    if (weight < 0.5F || value.kind == Data::Kind::none || std::exchange(shown_, &value) == &value) return;
    if (field_.address)
        field_.type->read(Value(value, component_->object()), field_.address);
    else
        component_->setEnabled(value.flag());
}

void BoundClip::bindEvents(Object& object) {
    // The order must match the clip's events, as callEvents takes times from one list and calls
    // from the other by the same index.
    for (const ClipEvent& event : clip.keys().events)
        events.push_back(event.ownOperation.isScalar() ? bindOperation(event, object) : event.calls);
}

void BoundClip::callEvents(float before, float now) const {
    if (events.empty()) return;
    const ClipKeys& keys = clip.keys();
    const bool repeats = keys.loop && keys.length > 0;
    // Beginning a pass early calls nothing twice, as the test of time decides. With a length of 2,
    // going from 3.9 to 4.1 looks at passes 0 to 2, and an event at 0.05 is called only in pass 2,
    // at 4.05.
    const int first = repeats ? std::max(int(before / keys.length) - 1, 0) : 0;
    const int last = repeats ? int(now / keys.length) : 0;
    for (int pass = first; pass <= last; ++pass) {
        for (std::size_t i = 0; i < events.size(); ++i) {
            const float time = keys.events[i].time + float(pass) * keys.length;
            // Leaving out `before` and including `now` keeps successive calls from repeating an
            // event, but would skip one at time 0 when the clip starts.
            const bool atTheVeryStart = time == 0 && before == 0 && now > 0;
            if ((before < time && time <= now) || atTheVeryStart) events[i].invoke();
        }
    }
}

}  // namespace engine
