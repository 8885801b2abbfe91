/*
 * Drives the game frame by frame and owns what lives in it: the object tree, the systems, the
 * scheduler and the parsed content files. Components are enlisted for the steps they want, and
 * frame() walks those lists in a fixed order. Destroying and changing scenes are requests that
 * wait for the end of the frame, when no list is being walked. The lists hold bare pointers, so
 * destroyQueued() must prune them before it frees anything. Content is parsed once and kept, and
 * SceneBuilder turns it into objects.
 */
#include "engine/world/world.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/parallel.h"
#include "engine/world/component.h"
#include "engine/world/scene_builder.h"
#include "engine/world/scheduler.h"

namespace engine {

float Random::unit() {
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15ULL;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111ebULL;
    // The top 24 bits fit a float exactly, so the result runs from 0 to just below 1 and cannot
    // round up to 1.
    return static_cast<float>(mixed >> 40) / static_cast<float>(1 << 24);
}

float Random::range(float low, float high) { return low + (high - low) * unit(); }

int Random::range(int low, int pastHigh) {
    // The upper end is left out: range(2, 5) with a unit of 0.5 gives 2 + int(1.5) = 3. An empty
    // range gives `low` and draws no number.
    return pastHigh <= low ? low : low + static_cast<int>(static_cast<double>(unit()) * (pastHigh - low));
}

World::World(Folders folders, std::uint64_t seed)
    : folders_(std::move(folders)),
      random_(seed),
      scheduler_(std::make_unique<Scheduler>(*this)),
      top_(new Object(*this, nullptr, "")) {
    top_->live_ = true;
    // A name's position in this list is its layer number, so reordering the file renumbers the
    // layers.
    for (const Data& name : contentFile("layers").list()) layerNames_.push_back(name.text());
}

World::~World() {
    // An onDestroy may create new roots, so this repeats until none are left. The scheduler and
    // the systems must outlast it, because the components' last steps can still use them.
    while (top_->childCount() > 0) {
        for (const auto& root : top_->children()) root->destroy();
        destroyQueued();
    }
    scheduler_.reset();
    while (!systems_.empty()) systems_.pop_back();
}

void World::frame(float realSeconds) {
    ++frameCount_;
    // After a long stall the game falls behind the clock instead of making up the lost time in a
    // burst of physics steps.
    realDeltaTime_ = std::min(realSeconds, longestFrame);
    const float scaled = deltaTime_ = realDeltaTime_ * timeScale;
    realTime_ += realDeltaTime_;
    time_ += scaled;

    runSystems(&System::onInput);
    deltaTime_ = physicsStep;
    // Time short of a whole step is carried over. If a step were 0.02, a frame of 0.05 would run
    // two and leave 0.01 for the next. Meanwhile deltaTime_ holds the step's length, and it must
    // be set back before the updates.
    for (unstepped_ += scaled; unstepped_ >= physicsStep; unstepped_ -= physicsStep) {
        runList(stepping_, &Component::onPhysicsStep);
        runSystems(&System::onPhysicsStep);
    }
    deltaTime_ = scaled;
    // runList() passes over components that have not started, so starts come before the updates.
    runStarts();
    runList(updating_, &Component::onUpdate);
    scheduler_->run();
    runStarts();  // so that nothing is drawn before its first-frame step
    runSystems(&System::onAnimate);
    runList(lateUpdating_, &Component::onLateUpdate);
    runSystems(&System::onDraw);
    scheduler_->runEndOfFrame();
    destroyQueued();
    changeSceneNow();
    runSystems(&System::onFrameEnd);
}

void World::enlist(Component& component) {
    if (!component.started_) starting_.push_back(&component);
    // listed_ remembers which lists already hold the component, so enabling it again before a
    // prune does not make it step twice. starting_ may hold it twice; runStarts() copes with that.
    const unsigned missing = component.wanted_ & ~component.listed_;
    if (missing & Component::stepping) stepping_.push_back(&component);
    if (missing & Component::updating) updating_.push_back(&component);
    if (missing & Component::lateUpdating) lateUpdating_.push_back(&component);
    component.listed_ |= missing;
}

void World::runStarts() {
    // The list is swapped out because an onStart may enlist others; the outer loop starts those in
    // the same call. A component that is not running is dropped here and has to be enlisted again
    // to start.
    while (!starting_.empty()) {
        for (Component* component : std::exchange(starting_, {})) {
            // The flag is set before onStart runs, so a duplicate entry is passed over and a start
            // that throws is not tried again.
            if (!component->running_ || std::exchange(component->started_, true)) continue;
            guarded(component, [component] { component->onStart(); });
        }
    }
}

void World::runList(std::vector<Component*>& list, void (Component::*step)()) {
    // A step may enlist components and move the vector's elements, hence the index. The count is
    // fixed first, so newcomers wait for the next pass. Stopped components are skipped but not
    // erased, which would shift the entries still to come.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i];
        if (component->running_ && component->started_) guarded(component, [=] { (component->*step)(); });
    }
}

void World::runSystems(void (System::*stage)()) {
    // Walks a copy, since a stage may adopt a system and change the order list.
    for (System* system : std::vector(systemOrder_)) guarded(nullptr, [=] { (system->*stage)(); });
}

void World::pruneLists() {
    const auto prune = [](std::vector<Component*>& list, unsigned step) {
        std::erase_if(list, [step](Component* component) {
            if (component->running_ && (component->wanted_ & step)) return false;
            // Clearing the bit lets enlist() add the component again later.
            component->listed_ &= ~step;
            return true;
        });
    };
    prune(stepping_, Component::stepping);
    prune(updating_, Component::updating);
    prune(lateUpdating_, Component::lateUpdating);
    std::erase_if(starting_, [](const Component* component) { return !component->running_; });
    scheduler_->sweep();
}

// Everything that goes is first disabled, then told, and only then freed, so the last steps still find each other.
void World::destroyQueued() {
    // An onDestroy may doom more, so rounds go on until one finds nothing due.
    for (bool more = true; more;) {
        std::vector<Ref<Object>> objects;
        // Takes out the objects whose time has come, drops entries whose object is already gone,
        // and leaves later ones queued.
        std::erase_if(doomedObjects_, [&](const auto& doomed) {
            if (doomed.first && doomed.second <= time_) objects.push_back(doomed.first);
            return !doomed.first || doomed.second <= time_;
        });
        const std::vector<Ref<Component>> single = std::exchange(doomedComponents_, {});
        more = !objects.empty() || !single.empty();

        std::vector<Component*> leaving;
        for (const auto& component : single)
            if (component) leaving.push_back(component.get());
        for (const auto& object : objects) {
            object->loading_ = true;  // nothing can wake it again
            object->refresh();
            for (Component* component : object->componentsBelow()) leaving.push_back(component);
        }
        for (Component* component : leaving) {
            component->disable();
            component->stopRoutines();
            // A component can be in `leaving` twice, on its own and through its object; clearing
            // created_ first makes onDestroy run once.
            if (std::exchange(component->created_, false)) guarded(component, [component] { component->onDestroy(); });
        }
        // This comes after the components are disabled and before any is freed, or the step lists
        // would keep dangling pointers.
        pruneLists();
        for (const auto& component : single)
            if (component)
                std::erase_if(component->object().components_,
                              [gone = component.get()](const auto& c) { return c.get() == gone; });
        for (const auto& object : objects) {
            // The object may have been freed already, along with a doomed parent earlier in this
            // list.
            if (!object) continue;
            auto& siblings = object->parent_->children_;
            const auto place = siblings.begin() + object->siblingIndex();
            // The object leaves its parent's list before it is freed at the end of this block, so
            // its destruction does not happen in the middle of the erase.
            const std::unique_ptr<Object> gone = std::move(*place);
            siblings.erase(place);
        }
    }
}

Object& World::create(std::string name, bool active) { return top_->addChild(std::move(name), active); }

Object* World::find(std::string_view name) const {
    for (Object* object : top_->objectsBelow(true))
        if (object->name == name) return object;
    return nullptr;
}

std::vector<Object*> World::findTagged(std::string_view tag) const {
    std::vector<Object*> found = top_->objectsBelow(true);
    std::erase_if(found, [tag](const Object* object) { return object->tag != tag; });
    return found;
}

const RefBase& World::instanceOf(const std::type_info& type, bool (*matches)(Component*)) {
    const auto [entry, isNew] = instances_.try_emplace(&type);
    Ref<Component>& known = entry->second;
    if (isNew) known.describeAs("the scene's " + typeName(type));
    // A reference whose component has gone reads as empty, so it falls through to a new search.
    if (known) return known;
    // Scripts ask every frame for things that a scene lacks; that costs a search only after something has appeared.
    if (std::exchange(searchedAt_[&type], activations_) == activations_) return known;
    const std::vector<Component*> active = top_->componentsBelow(true);
    const auto found = std::ranges::find_if(active, matches);
    return known = found == active.end() ? nullptr : *found;
}

namespace {

// The templates that a description uses anywhere within it, each of which building it reads.
void addTemplatesUsed(const Data& description, std::vector<std::string>& names) {
    // Looks at every depth, and takes `use` as one name or a list. A name that is still a
    // parameter, like "$kind", is collected as written; if no such file exists, the reading ahead
    // skips it.
    for (const Data& item : description.items) {
        if (item.key == "use")
            for (const Data& name : item.isScalar() ? std::vector<Data>{item} : item.items)
                if (name.isScalar()) names.push_back("templates/" + name.scalar);
        addTemplatesUsed(item, names);
    }
}

}  // namespace

const Data& World::contentFile(const std::string& name) {
    const auto known = files_.find(name);
    if (known != files_.end()) return known->second;
    // Parsed before files_ is touched, so a file that fails to load leaves no empty entry behind.
    Data parsed = Data::load(fmt::format("{}/{}.yaml", folders_.content, name), fmt::format("content/{}.yaml", name));
    const Data& file = files_[name] = std::move(parsed);
    readTemplatesAhead(file);
    return file;
}

// A scene uses a hundred templates or more, and reading them is most of building it: those that it and they use in
// turn are read side by side before it is built. One that cannot be read is left for building it to find and report.
void World::readTemplatesAhead(const Data& file) {
    // Each wave holds the files read by the one before. If A uses B and B uses C, then B is read
    // in the first round and C in the second.
    std::vector<const Data*> wave{&file};
    while (!wave.empty()) {
        std::vector<std::string> names;
        for (const Data* read : wave) addTemplatesUsed(*read, names);
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        // Known files are not read again, which also ends the loop when templates use each other
        // in a circle.
        std::erase_if(names, [&](const std::string& name) { return files_.contains(name); });
        std::vector<std::optional<Data>> parsed(names.size());
        // Each item writes just its own slot of `parsed`. files_ must not change until all are
        // done, because it is shared.
        parallelFor(names.size(), [&](std::size_t item) {
            const std::string& name = names[item];
            const std::string path = fmt::format("{}/{}.yaml", folders_.content, name);
            if (!fileExists(path)) return;
            try {
                parsed[item] = Data::load(path, fmt::format("content/{}.yaml", name));
            } catch (const ContentError&) {
            }
        });
        wave.clear();
        // The wave keeps pointers into files_ while more entries are added, so files_ must be a
        // container whose elements stay put.
        for (std::size_t item = 0; item < names.size(); ++item)
            if (parsed[item]) wave.push_back(&(files_[names[item]] = std::move(*parsed[item])));
    }
}

int World::layer(std::string_view name) const {
    const auto found = std::ranges::find(layerNames_, name);
    if (found == layerNames_.end()) throw ContentError(unknownName("layer", name, layerNames_));
    return static_cast<int>(found - layerNames_.begin());
}

LayerMask World::layers(std::initializer_list<std::string_view> names) const {
    LayerMask mask{0};
    // One bit for each layer: layers 0 and 3 give 1 + 8 = 9. A layer number must stay below the
    // width of an unsigned int.
    for (const std::string_view name : names) mask.bits |= 1U << layer(name);
    return mask;
}

Object& World::load(const std::string& file, Object* parent, std::optional<bool> active) {
    return load(contentFile(file), parent, active);
}

Object& World::load(const Data& description, Object* parent, std::optional<bool> active) {
    // Without a parent the object goes under top_, and so becomes a root of the scene.
    return SceneBuilder(*this).buildObject(description, parent ? *parent : *top_, active, {});
}

Object& World::instantiate(const Template& source, Object* parent) { return load("templates/" + source.name, parent); }

Object& World::instantiate(const Template& source, const Pose& worldPose, Object* parent) {
    return SceneBuilder(*this).buildObject(contentFile("templates/" + source.name), parent ? *parent : *top_, {},
                                           worldPose);
}

void World::addRoots(const Data& scene) { SceneBuilder(*this).buildRoots(scene); }

int World::indexOfScene(std::string_view name) const {
    const auto found = std::ranges::find(scenes, name, &SceneEntry::name);
    if (found == scenes.end()) throw SceneError(fmt::format("there is no scene \"{}\"", name));
    return static_cast<int>(found - scenes.begin());
}

void World::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        throw SceneError(fmt::format("there is no scene {}", index));
    // This just notes the request, so the caller's objects live on until the frame ends; a later
    // call in the same frame replaces it. A bad index throws before anything has changed.
    pendingScene_ = index;
    discardHeldScene();
}

void World::loadScene(std::string_view name) { loadScene(indexOfScene(name)); }

void World::holdScene(std::string_view name) {
    heldScene_ = indexOfScene(name);
    // Parses the scene and the templates it uses now, so that the later change finds them in
    // files_.
    contentFile(scenes[heldScene_].file);
}

void World::allowHeldScene() {
    // A scene already asked for takes precedence over the held one.
    if (holdsScene() && pendingScene_ < 0) loadScene(heldScene_);
}

void World::changeSceneNow() {
    if (pendingScene_ < 0) return;
    for (const auto& root : top_->children())
        if (!root->kept_) root->destroy();
    // The old scene must be gone before the new one is built, so that lookups do not find its
    // objects. Roots marked kept_ stay.
    destroyQueued();
    discardHeldScene();
    // Read after the old scene's last steps, so a loadScene() made in them still counts. Resetting
    // it before the build lets a request made during the build wait for the next frame's change.
    sceneIndex_ = std::exchange(pendingScene_, -1);
    guarded(nullptr, [this] { addRoots(contentFile(scenes[sceneIndex_].file)); });
    runSystems(&System::onSceneLoaded);
}

void World::adopt(std::unique_ptr<System> system) {
    // Systems of equal order run in the order they were adopted: a new 2 among 1, 2, 5 goes just
    // before the 5. systems_ keeps plain adoption order, which the destructor follows backwards.
    systemOrder_.insert(std::ranges::upper_bound(systemOrder_, system->order(), {}, &System::order), system.get());
    systems_.push_back(std::move(system));
}

void World::setService(const std::type_info& type, void* service) {
    // A second service of the same type replaces the first. The pointer is not owned, so the
    // service must outlive its use here.
    std::erase_if(services_, [&](const auto& known) { return known.first == &type; });
    services_.emplace_back(&type, service);
}

void* World::serviceOf(const std::type_info& type, bool required) const {
    for (const auto& [known, service] : services_)
        if (known == &type) return service;
    if (required) throw SceneError(fmt::format("the world was given no {}", typeName(type)));
    return nullptr;
}

void World::report(const Component* culprit, const std::exception& error) {
    const bool inContent = dynamic_cast<const ContentError*>(&error) != nullptr;
    std::string message = error.what();
    // The component's type and path are added just to errors that did not come from content.
    if (culprit && !inContent)
        message += fmt::format(" (in {} on {})", typeName(typeid(*culprit)), culprit->object().path());
    // A component that throws the same error each frame leaves one entry, not thousands. Only the
    // latest fault is compared, so two that alternate are each added again.
    if (faults_.empty() || faults_.back().message != message) faults_.push_back({std::move(message), inContent});
}

}  // namespace engine
