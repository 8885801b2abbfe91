/*
 * Keeps the tree of objects: each owns its children and components, and the world's top object
 * holds the rest. Two things flow down the tree. Activity goes at once: refresh collects the
 * components whose state may have changed, creates them and then settles them. Poses go lazily:
 * setters only mark the object and all below it as moved, and matrix works the world pose out when
 * someone asks.
 */
#include "engine/world/object.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <glm/matrix.hpp>

#include "engine/base/errors.h"
#include "engine/world/component.h"
#include "engine/world/paths.h"

namespace engine {

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free; a null result falls back to the raw name.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = readable ? readable.get() : type.name();
    // Looks back from the first '<', so colons in template arguments do not count:
    // engine::Ref<engine::Object> becomes Ref<engine::Object>.
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

Object::Object(World& world, Object* parent, std::string name) : name(std::move(name)), world_(world), parent_(parent) {
    if (!parent) return;
    layer_ = parent->layer_;
    loading_ = parent->loading_;
}

Object::~Object() = default;

std::string Object::path() const { return parent_ ? parent_->path() + "/" + name : ""; }

void Object::setLayer(int layer) {
    layer_ = layer;
    for (const auto& child : children_) child->setLayer(layer);
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refresh();
}

void Object::refresh() {
    std::vector<Component*> affected;
    // Collected first, since steps may change the tree. Creation is a pass of its own, so that
    // settling starts after the whole list has had its chance to be created.
    spreadActivity(affected);
    ++world_.activations_;
    for (Component* component : affected) component->createIfDue();
    for (Component* component : affected) component->settle();
}

void Object::spreadActivity(std::vector<Component*>& affected) {
    const bool live = activeSelf_ && !loading_ && (!parent_ || parent_->live_);
    // Off before and off now: everything below is off as well, so the walk can stop. A subtree
    // that stays on is still walked, and settle finds nothing to change there.
    if (!live && !live_) return;
    live_ = live;
    for (const auto& component : components_) {
        if (!live) component->stopRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->spreadActivity(affected);
}

void Object::destroy(float afterSeconds) { world_.doomedObjects_.emplace_back(this, world_.time() + afterSeconds); }

void Object::keepAcrossScenes() {
    setParent(nullptr);
    kept_ = true;
}

// Objects directly below the top report no parent, though parent_ is set.
Object* Object::parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }

void Object::setParent(Object* parent, bool keepWorldPose) {
    Object& target = parent ? *parent : world_.top();
    if (&target == parent_) return;
    if (target.isWithin(*this)) throw SceneError(fmt::format("{} cannot go inside itself", path()));
    const Pose before = pose();
    const vec3 size = worldScale();
    moveUnder(target);
    if (keepWorldPose) {
        setPose(before);
        const vec3 now = worldScale();
        // With a world size of 2 under a new parent of scale 4, `now` is 8 and the local scale
        // goes from 2 to 0.5. An axis flattened to nearly nothing is left alone, as it cannot be
        // divided by.
        for (int axis = 0; axis < 3; ++axis)
            if (now[axis] > 1e-8F) scale_[axis] *= size[axis] / now[axis];
        markMoved();
    }
    refresh();
}

void Object::moveUnder(Object& parent) {
    const auto place = parent_->children_.begin() + siblingIndex();
    // Taken out before the erase, which would otherwise destroy this object.
    auto self = std::move(*place);
    parent_->children_.erase(place);
    parent.children_.push_back(std::move(self));
    parent_ = &parent;
    markMoved();
}

bool Object::isWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isWithin(ancestor));
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw SceneError(fmt::format("{} has no child {}", path(), index));
    return *children_[index];
}

int Object::siblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin());
}

void Object::setSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    const auto place = siblings.begin() + siblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    // The index counts without this object: of four siblings three remain, so 9 becomes 3, the
    // end, and -1 becomes 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

Object& Object::addChild(std::string childName, bool active) {
    Object& made = *children_.emplace_back(std::unique_ptr<Object>(new Object(world_, this, std::move(childName))));
    made.activeSelf_ = active;
    made.live_ = active && live_ && !loading_;
    return made;
}

Object* Object::find(std::string_view path) const { return PathFinder().below(*this, path).object; }

Object& Object::below(std::string_view path) const {
    const auto found = PathFinder().below(*this, path);
    if (!found.object) throw SceneError(fmt::format("{}: {}", this->path(), found.problem()));
    return *found.object;
}

void Object::setLocalPosition(vec3 position) {
    local_.position = position;
    markMoved();
}

void Object::setLocalRotation(quat rotation) {
    local_.rotation = rotation;
    markMoved();
}

void Object::setLocalScale(vec3 scale) {
    scale_ = scale;
    markMoved();
}

void Object::setLocalPose(const Pose& pose) {
    local_ = pose;
    markMoved();
}

void Object::markMoved() {
    if (moved_) return;  // then so is everything below
    moved_ = true;
    for (const auto& child : children_) child->markMoved();
}

// Brings the cached pose up to date. The parent is worked out as well, so an up-to-date object has
// no moved one above it, which markMoved's early return relies on.
const mat4& Object::matrix() const {
    if (moved_) {
        matrix_ = toMatrix(local_.position, local_.rotation, scale_);
        rotation_ = local_.rotation;
        if (parent_) {
            matrix_ = parent_->matrix() * matrix_;
            rotation_ = parent_->rotation_ * rotation_;
        }
        moved_ = false;
        // Counts recalculations, not setter calls: several moves between two reads raise it once.
        ++poseVersion_;
    }
    return matrix_;
}

quat Object::rotation() const {
    matrix();
    return rotation_;
}

std::uint32_t Object::poseVersion() const {
    matrix();
    return poseVersion_;
}

// Column lengths are never negative, so a mirrored axis of -1 reads as 1.
vec3 Object::worldScale() const {
    const mat4& m = matrix();
    return {glm::length(vec3(m[0])), glm::length(vec3(m[1])), glm::length(vec3(m[2]))};
}

void Object::setPosition(vec3 position) { setLocalPosition(parent() ? parent_->toLocal(position) : position); }

void Object::setRotation(quat rotation) {
    // Takes the parent's rotation off first: with both about one axis, 90 degrees above and 120
    // wanted leave 30 here.
    setLocalRotation(glm::normalize(parent() ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Object::setPose(const Pose& pose) {
    setPosition(pose.position);
    setRotation(pose.rotation);
}

void Object::rotateAround(vec3 point, vec3 axis, float degrees) {
    const quat by = turn(degrees, axis);
    setPose({point + by * (position() - point), by * rotation()});
}

vec3 Object::toLocal(vec3 worldPoint) const {
    const mat3 frame(matrix());
    // A scale of 0 on an axis leaves no inverse; the result is then the origin.
    return glm::determinant(frame) == 0 ? vec3(0) : glm::inverse(frame) * (worldPoint - position());
}

void Object::attach(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.object_ = this;
    if (loading_) return;
    ++world_.activations_;
    added.createIfDue();
    added.settle();
}

std::vector<Object*> Object::objectsBelow(bool activeOnly) const {
    std::vector<Object*> found, ahead{const_cast<Object*>(this)};
    while (!ahead.empty()) {
        Object* next = ahead.back();
        ahead.pop_back();
        if (activeOnly && !next->live_) continue;
        found.push_back(next);
        // Pushed in reverse, so the stack gives the first child first and the order is the tree's
        // own, parents before children.
        for (auto child = next->children_.rbegin(); child != next->children_.rend(); ++child)
            ahead.push_back(child->get());
    }
    return found;
}

std::vector<Component*> Object::componentsBelow(bool activeOnly) const {
    std::vector<Component*> found;
    for (const Object* object : objectsBelow(activeOnly))
        for (const auto& component : object->components_) found.push_back(component.get());
    return found;
}

void Object::failMissing(const std::type_info& type) const {
    throw SceneError(fmt::format("{} has no {}", path(), typeName(type)));
}

}  // namespace engine
