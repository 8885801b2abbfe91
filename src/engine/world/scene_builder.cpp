/*
 * Builds objects from scene data in passes. Applying a description creates objects and components
 * at once, but records in an ObjectPlan whatever may refer to something not built yet. build()
 * then adds models, makes the changes addressed from the scene's top, reparents, sets layers,
 * places objects and reads component fields, in that order. finish() ends the loading state and
 * wakes everything together. If a step throws, the objects made so far are destroyed and the error
 * is passed on.
 */
#include "engine/world/scene_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "engine/base/errors.h"
#include "engine/world/model_key.h"

namespace engine {
namespace {

const std::vector<std::string>& objectKeys() {
    static const std::vector<std::string> keys{"name", "use",      "args",       "params",   "model", "parent",
                                               "at",   "position", "rotation",   "lookAt",   "scale", "active",
                                               "tag",  "layer",    "components", "children", "with"};
    return keys;
}

const ComponentType& componentType(const Value& fields) {
    // The suffix only tells components of one type apart: "Light#2" is looked up as "Light".
    const std::string name = fields.key().substr(0, fields.key().find('#'));
    const auto found = ComponentType::all().find(name);
    if (found != ComponentType::all().end()) return found->second;
    std::vector<std::string> names;
    for (const auto& [known, type] : ComponentType::all()) names.push_back(known);
    fields.fail(unknownName("component", name, names));
}

}  // namespace

Object& SceneBuilder::buildObject(const Data& description, Object& parent, std::optional<bool> active,
                                  std::optional<Pose> worldPose) {
    Object& root = addObject(parent);
    rootPose_ = worldPose;
    build([&] {
        applyFile(root, description, {}, true);
        // Set after the file is applied, so the caller's choice beats the file's own `active`.
        if (active) planOf(root).active = active;
    });
    return root;
}

void SceneBuilder::buildRoots(const Data& scene) {
    build([&] { applyFile(world_.top(), scene, {}, false); });
}

template <class Describe>
void SceneBuilder::build(Describe describe) {
    try {
        describe();
        applyModels();
        // apply() may append further changes, so the loop goes by index and works on a copy.
        for (std::size_t i = 0; i < sceneChanges_.size(); ++i) {
            const Value change = sceneChanges_[i];
            Object& target = change.object(change.key());
            apply(target, change.from(target), true);
            // Builds the models this change named, so that the next change can address their
            // parts.
            applyModels();
        }
        for (ObjectPlan& plan : plans_) reparent(plan);
        // setLayer() reaches everything below, so it waits for reparenting. The lowest bit of the
        // mask gives the layer: bits 0b1000 mean layer 3.
        for (ObjectPlan& plan : plans_)
            if (plan.layer) plan.object->setLayer(std::countr_zero(plan.layer->as<LayerMask>().bits));
        // Placing comes after reparenting because local positions are relative to the final
        // parent.
        for (ObjectPlan& plan : plans_) place(*plan.object);
        for (const ObjectPlan& plan : plans_)
            for (const ComponentPlan& component : plan.components) readFields(component);
        finish();
    } catch (...) {
        // Destruction waits for the end of the frame, so a child listed here is still valid after
        // its parent's turn.
        for (Object* object : made_) object->destroy();
        throw;
    }
}

Object& SceneBuilder::addObject(Object& parent) {
    // apply() compares against this placeholder name to see whether the object has been named yet.
    Object& object = parent.addChild("Object");
    object.loading_ = true;
    object.live_ = false;
    made_.push_back(&object);
    planOf(object);
    return object;
}

SceneBuilder::ObjectPlan& SceneBuilder::planOf(Object& object) {
    // The map and the references held by callers point into plans_, so its elements must not move
    // as it grows.
    ObjectPlan*& plan = planByObject_[&object];
    if (!plan) plan = &plans_.emplace_back(ObjectPlan{&object});
    return *plan;
}

void SceneBuilder::applyFile(Object& object, const Data& file, const std::optional<Value>& arguments, bool takeName) {
    // This holds the chain of files being applied, not every file used: a template may appear
    // twice side by side, but not inside itself.
    if (std::ranges::find(filesInUse_, &file) != filesInUse_.end()) file.fail("this template uses itself");
    // The scope stays in scopes_ after the file is done, because values noted in the plans are
    // read in later passes.
    FileScope& scope = scopes_.emplace_back(FileScope{&object, &paths_});
    std::vector<std::string> names;
    if (const Data* params = file.find("params"))
        for (const Data& param : params->map()) {
            names.push_back(param.key);
            // The declared value is the default. An argument replaces it below, unless that
            // argument is none.
            scope.arguments.emplace(param.key, Value(param, object, &scope));
        }
    if (arguments) {
        arguments->data().allowKeys(names);
        for (const Value& argument : arguments->map())
            if (!argument.isNone()) scope.arguments.insert_or_assign(argument.key(), argument);
    }
    filesInUse_.push_back(&file);
    apply(object, Value(file, object, &scope), takeName);
    filesInUse_.pop_back();
}

void SceneBuilder::apply(Object& object, const Value& description, bool takeName) {
    description.data().allowKeys(objectKeys());
    ObjectPlan& plan = planOf(object);
    // Templates go first, so what this description says itself overrides them. With several
    // templates, the first to supply a name keeps it, since the name is then no longer "Object".
    if (const auto use = description.find("use"))
        for (const Value& name : use->list())
            applyFile(object, name.file("templates").data(), description.find("args"),
                      takeName && object.name == "Object");

    if (takeName) description.readIfGiven("name", object.name);
    description.readIfGiven("tag", object.tag);
    description.readIfGiven("active", plan.active);
    if (const auto scale = description.find("scale")) object.setLocalScale(scale->as<vec3>());
    // An absent key leaves the slot alone, so a template's value survives. The value is only
    // stored here, as it may refer to objects that do not exist yet.
    const auto note = [&](const char* key, std::optional<Value>& slot) {
        if (auto given = description.find(key)) slot = given;
    };
    note("model", plan.model);
    note("parent", plan.parent);
    note("at", plan.at);
    note("position", plan.position);
    note("rotation", plan.rotation);
    note("lookAt", plan.lookAt);
    note("layer", plan.layer);

    if (const auto components = description.find("components"))
        for (const Value& fields : components->map()) addComponent(plan, fields);
    if (const auto children = description.find("children"))
        for (const Value& child : children->list()) {
            if (child.isNone()) continue;
            Object& made = addObject(object);
            apply(made, child.from(made), true);
        }
    if (const auto changes = description.find("with"))
        for (const Value& change : changes->map()) {
            // The rest of the scene may not be there yet.
            if (change.key().starts_with('/')) {
                sceneChanges_.push_back(change);
                continue;
            }
            // The change may address an object that a model brings, so the models from here down
            // are built first.
            for (Object* inner : object.objectsBelow()) applyModel(*inner);
            Object& target = change.object(change.key());
            apply(target, change.from(target), true);
        }
}

void SceneBuilder::addComponent(ObjectPlan& plan, const Value& fields) {
    const auto planned = std::ranges::find(plan.components, fields.key(), &ComponentPlan::key);
    if (planned != plan.components.end()) {
        // A template and its user that write the same key mean one component. Their maps are kept
        // in the order applied.
        planned->maps.push_back(fields);
        return;
    }
    // A model, or an earlier load, may have put one there already.
    const ComponentType& type = componentType(fields);
    Object& object = *plan.object;
    const auto hash = fields.key().find('#');
    int skip = hash == std::string::npos ? 0 : std::atoi(fields.key().c_str() + hash + 1) - 1;
    Component* component = nullptr;
    // "Light#2" gives skip = 1, so the first Light is passed over and the second taken; a plain
    // "Light" takes the first. Only the exact type counts, and without a match a new component is
    // made.
    for (const auto& present : object.components_) {
        const Component& existing = *present;
        if (typeid(existing) == *type.type && skip-- == 0) component = present.get();
    }
    if (!component) {
        // Stored directly, because add() could run the creation step before the fields are read.
        // That is why object_ is set by hand.
        component = object.components_.emplace_back(type.make()).get();
        component->object_ = &object;
    }
    plan.components.push_back({component, fields.key(), {fields}});
}

// A model is made as late as possible, so that a template's user can name another.
void SceneBuilder::applyModel(Object& object) {
    const auto found = planByObject_.find(&object);
    if (found == planByObject_.end() || !found->second->model) return;
    ObjectPlan& plan = *found->second;
    const bool wasLoading = std::exchange(object.loading_, true);
    // Components from this index on are the ones the model brought.
    const std::size_t written = object.components_.size();
    // Taking the model out of the plan keeps repeated calls from building it again.
    buildModel(object, *std::exchange(plan.model, std::nullopt));
    object.loading_ = wasLoading;

    // What the file says about a renderer or a collider is meant for the one that the model has just brought.
    for (ComponentPlan& planned : plan.components) {
        const auto brought = std::find_if(
            object.components_.begin() + std::ptrdiff_t(written), object.components_.end(), [&](const auto& c) {
                return typeid(*c.get()) == typeid(*planned.component) && c.get() != planned.component;
            });
        // A component whose creation step has run is not replaced, and a key with `#` has already
        // chosen its component.
        if (brought == object.components_.end() || planned.component->created_ ||
            planned.key.find('#') != std::string::npos)
            continue;
        const auto placeholder =
            std::ranges::find(object.components_, planned.component, &std::unique_ptr<Component>::get);
        // The plan is redirected first, because the move destroys the placeholder. The model's
        // component takes over its slot, and the emptied slot is erased.
        planned.component = brought->get();
        *placeholder = std::move(*brought);
        object.components_.erase(brought);
    }
}

void SceneBuilder::applyModels() {
    for (const ObjectPlan& plan : plans_) applyModel(*plan.object);
}

void SceneBuilder::reparent(ObjectPlan& plan) {
    if (!plan.parent) return;
    Object& parent = plan.parent->object();
    // isWithin() counts the object itself, so naming itself as parent is refused too.
    if (parent.isWithin(*plan.object)) plan.parent->fail("an object cannot go inside itself");
    // Must come before the move, while parent_ is still the parent it was written under.
    paths_.remember(*plan.object, *plan.object->parent_);
    plan.object->moveUnder(parent);
}

// Whatever an object stands on, or looks at, is placed before it.
void SceneBuilder::place(Object& object) {
    if (object.parent()) place(*object.parent());
    const auto found = planByObject_.find(&object);
    // Marking it placed before doing the work ends cycles: if A stands at B and B at A, the inner
    // call for A returns at once and B uses A's pose as it is then.
    if (found == planByObject_.end() || std::exchange(found->second->placed, true)) return;
    const ObjectPlan& plan = *found->second;
    if (plan.position) object.setLocalPosition(plan.position->as<vec3>());
    if (plan.rotation) object.setLocalRotation(plan.rotation->as<quat>());
    // With `at`, position and rotation become offsets in the spot's frame. A spot at (10, 0, 0)
    // without rotation and a position of (0, 2, 0) give (10, 2, 0) in the world.
    if (plan.at) {
        Object& spot = plan.at->object();
        place(spot);
        object.setPose({spot.position() + spot.rotation() * (plan.position ? object.localPosition() : vec3(0)),
                        spot.rotation() * (plan.rotation ? object.localRotation() : noRotation)});
    }
    // A list is a point in the world; anything else names an object, which has to be placed before
    // its position is read.
    if (plan.lookAt && plan.lookAt->isList()) {
        object.lookAt(plan.lookAt->as<vec3>());
    } else if (plan.lookAt) {
        place(plan.lookAt->object());
        object.lookAt(plan.lookAt->object().position());
    }
    // The first plan belongs to the root made by buildObject(). Its given pose comes last and
    // overrides the file's.
    if (rootPose_ && &plan == &plans_.front()) object.setPose(*rootPose_);
}

void SceneBuilder::readFields(const ComponentPlan& plan) {
    Fields fields;
    plan.component->sceneFields(fields);
    fields.read(plan.maps, plan.key, "enabled");
    // Maps run in the order applied, so the last one to give `enabled` wins.
    for (const Value& map : plan.maps) map.readIfGiven("enabled", plan.component->enabled_);
}

void SceneBuilder::finish() {
    for (const ObjectPlan& plan : plans_) {
        for (const ComponentPlan& planned : plan.components) {
            try {
                // Every component's fields have been read by now, so onLoad() may rely on those of
                // others.
                planned.component->onLoad();
            } catch (const std::runtime_error& error) {
                planned.maps.back().fail(error.what());
            }
        }
    }
    for (const ObjectPlan& plan : plans_) {
        // Set directly, as setActive() would run creation and enable steps inside the call.
        if (plan.active) plan.object->activeSelf_ = *plan.active;
        // Going on from top() would clear the flag on every object in the world, not just on those
        // of this load.
        if (plan.object == &world_.top()) continue;
        for (Object* object : plan.object->objectsBelow()) object->loading_ = false;
    }
    // The whole load wakes as one: every creation step comes before any enable step.
    std::vector<Component*> affected;
    for (const ObjectPlan& plan : plans_) {
        // Only plans without a planned ancestor start a spread; objects below them are reached
        // from there and not collected twice.
        const Object* above = plan.object->parent_;
        while (above && !planByObject_.contains(above)) above = above->parent_;
        if (!above) plan.object->spreadActivity(affected);
    }
    ++world_.activations_;
    for (Component* component : affected) component->createIfDue();
    for (Component* component : affected) component->settle();
}

}  // namespace engine
