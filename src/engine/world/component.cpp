/*
 * Takes a component through its life and hands its timed work to the world's scheduler. Creation
 * comes first: createIfDue runs onCreate once, and until then settle finds nothing to run. settle
 * then compares the wanted state with running_ and calls onEnable or onDisable only when they
 * differ. The world is reached through object_, so a component must be attached before it can
 * start, time or tween anything.
 */
#include "engine/world/component.h"

#include "engine/world/scheduler.h"

namespace engine {
namespace {

// Built on first use, because the registrations are static initialisers in other source files and
// may run before those of this one.
std::map<std::string, ComponentType, std::less<>>& catalogue() {
    static std::map<std::string, ComponentType, std::less<>> types;
    return types;
}

// The starting value is taken at the first step, so that a delayed tween goes on from where another left off.
template <class T, class Blend>
std::function<void(float)> towards(Object& target, T (Object::*read)() const, void (Object::*write)(T), T to,
                                   Blend blend) {
    return [&target, read, write, to, blend, from = std::optional<T>()](float t) mutable {
        if (!from) from = (target.*read)();
        (target.*write)(blend(*from, to, t));
    };
}

// A fraction beyond 1 goes past the target: from 0 to 10, t = 1.1 gives 11.
vec3 overshooting(vec3 from, vec3 to, float t) { return from * (1 - t) + to * t; }

}  // namespace

// A name already taken keeps its first type, and the result is false.
bool ComponentType::enter(const char* name, ComponentType type) { return catalogue().emplace(name, type).second; }

const std::map<std::string, ComponentType, std::less<>>& ComponentType::all() { return catalogue(); }

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Before creation only the flag is kept; the settle that follows createIfDue reads it.
    if (object_ && created_) settle();
}

void Component::createIfDue() {
    // created_ turns true before onCreate runs, so a step that activates the object again cannot
    // create it twice. On an inactive object the first test ends it and the flag stays false.
    if (!object_->activeInHierarchy() || std::exchange(created_, true)) return;
    world().guarded(this, [this] { onCreate(); });
}

// Steps may show and hide things themselves, so this looks at the state as it is now, not as it was asked for.
void Component::settle() {
    const bool shouldRun = enabled_ && created_ && object_->activeInHierarchy();
    if (shouldRun == running_) return;
    // Set before the step is called: a disable from within onEnable then sees a running component
    // and calls onDisable.
    running_ = shouldRun;
    if (running_) world().enlist(*this);
    world().guarded(this, [this] { running_ ? onEnable() : onDisable(); });
}

void Component::destroy() { world().doomedComponents_.emplace_back(this); }

RunningRoutine Component::start(Routine routine) {
    if (!object_->activeInHierarchy()) return {};
    hasRoutines_ = true;
    return world().scheduler_->start(*this, std::move(routine));
}

void Component::stopRoutines() {
    if (std::exchange(hasRoutines_, false)) world().scheduler_->stopRoutines(*this);
}

void Component::after(float seconds, std::function<void()> call) {
    world().scheduler_->after(*this, seconds, std::move(call));
}

void Component::cancelTimedCalls() { world().scheduler_->cancelTimedCalls(*this); }

Tween Component::tween(float seconds, std::function<void(float)> step, Ease ease) {
    return world().scheduler_->add({this, {}, std::move(step), seconds, ease});
}

Tween Component::tweenPosition(Object& target, vec3 to, float seconds, Ease ease) {
    auto step = towards(target, &Object::position, &Object::setPosition, to, overshooting);
    return world().scheduler_->add({this, target, std::move(step), seconds, ease});
}

Tween Component::tweenLocalPosition(Object& target, vec3 to, float seconds, Ease ease) {
    auto step = towards(target, &Object::localPosition, &Object::setLocalPosition, to, overshooting);
    return world().scheduler_->add({this, target, std::move(step), seconds, ease});
}

Tween Component::tweenRotation(Object& target, quat to, float seconds, Ease ease) {
    auto step = towards(target, &Object::rotation, &Object::setRotation, to, slerpClamped);
    return world().scheduler_->add({this, target, std::move(step), seconds, ease});
}

Tween Component::tweenScale(Object& target, vec3 to, float seconds, Ease ease) {
    auto step = towards(target, &Object::localScale, &Object::setLocalScale, to, overshooting);
    return world().scheduler_->add({this, target, std::move(step), seconds, ease});
}

}  // namespace engine
