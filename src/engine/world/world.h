#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/files.h"
#include "engine/world/fields.h"
#include "engine/world/object.h"

namespace engine {

class Scheduler;

// One seed gives one run.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    float unit();  // 0 up to 1
    float range(float low, float high);
    int range(int low, int pastHigh);  // never `pastHigh`, unless that is `low`

private:
    std::uint64_t state_;
};

// State that components of one kind share, with a hook for each stage of the frame. The world makes a system the
// first time it is asked for, from a World& if it takes one, and keeps it until after the last object has gone.
class System {
public:
    System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System() = default;

    virtual int order() const { return 0; }  // within a stage, lower goes first
    virtual void onInput() {}
    virtual void onPhysicsStep() {}  // after the components' step callbacks
    virtual void onAnimate() {}      // after routines, before the late updates
    virtual void onDraw() {}
    virtual void onFrameEnd() {}  // after destruction and scene changes: saving
    virtual void onSceneLoaded() {}
};

struct Fault {
    std::string message;
    bool inContent = false;  // a wrong file, not a wrong step at run time
};

struct SceneEntry {
    std::string name, file;  // such as "Menu" and "scenes/menu"
};

class World {
public:
    static constexpr float physicsStep = 0.02F;
    static constexpr float longestFrame = 0.1F;

    explicit World(Folders folders = Folders::besideProgram(), std::uint64_t seed = 1);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Input; physics steps; first-frame steps; updates; routines, timed calls and tweens; animation; late updates;
    // drawing; end-of-frame routines; destruction and scene changes; saving.
    void frame(float realSeconds);

    float timeScale = 1;
    float deltaTime() const { return deltaTime_; }  // the physics step during one
    float realDeltaTime() const { return realDeltaTime_; }
    double time() const { return time_; }
    double realTime() const { return realTime_; }
    long frameCount() const { return frameCount_; }
    // Goes up whenever anything is switched on or off, added or loaded: what was found among the active still holds
    // while it stays the same within a frame.
    long activations() const { return activations_; }
    Random& random() { return random_; }
    bool quitRequested = false;

    // Objects. Look-ups find active ones only.
    Object& create(std::string name, bool active = true);
    Object& top() const { return *top_; }  // its children are the roots
    Object* find(std::string_view name) const;
    std::vector<Object*> findTagged(std::string_view tag) const;
    template <class T>
    std::vector<T*> findAll() const {
        return top_->allBelow<T>(true);
    }
    // The scene's one T: looked up among active objects until found, then kept for as long as it lives.
    template <class T>
    Ref<T> instance() {
        Ref<T> found;
        static_cast<RefBase&>(found) =
            instanceOf(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
        return found;
    }

    // Content files, named from the content folder without ".yaml". All of these throw ContentError.
    const Folders& folders() const { return folders_; }
    const Data& contentFile(const std::string& name);  // parsed once
    int layer(std::string_view name) const;
    LayerMask layers(std::initializer_list<std::string_view> names) const;
    Object& load(const std::string& file, Object* parent = nullptr, std::optional<bool> active = {});
    Object& load(const Data& description, Object* parent = nullptr, std::optional<bool> active = {});
    Object& instantiate(const Template& source, Object* parent = nullptr);
    Object& instantiate(const Template& source, const Pose& worldPose, Object* parent = nullptr);
    void addRoots(const Data& scene);  // a scene file's objects, beside those that are there

    // Scenes. A load replaces everything but the kept roots, at the end of the frame.
    std::vector<SceneEntry> scenes;  // by build index
    int sceneIndex() const { return sceneIndex_; }
    void loadScene(int index);
    void loadScene(std::string_view name);
    void holdScene(std::string_view name);  // ready to be let in; any other load discards it
    void allowHeldScene();
    void discardHeldScene() { heldScene_ = -1; }
    bool holdsScene() const { return heldScene_ >= 0; }
    void changeSceneNow();  // between frames only: carries out a pending load

    template <class T>
    T& system() {
        if (T* known = findService<T>()) return *known;
        std::unique_ptr<T> made;
        if constexpr (std::is_constructible_v<T, World&>)
            made = std::make_unique<T>(*this);
        else
            made = std::make_unique<T>();
        return addSystem(std::move(made));
    }
    template <class T>
    T& addSystem(std::unique_ptr<T> made) {
        T& added = *made;
        provide(added);
        adopt(std::move(made));
        return added;
    }

    // Services are handed in from outside, and must outlive the world.
    template <class T>
    void provide(T& service) {
        setService(typeid(T), &service);
    }
    template <class T>
    T* findService() const {
        return static_cast<T*>(serviceOf(typeid(T), false));
    }
    template <class T>
    T& service() const {  // a SceneError if there is none
        return *static_cast<T*>(serviceOf(typeid(T), true));
    }

    // Faults pile up until whoever runs the world takes them.
    const std::vector<Fault>& faults() const { return faults_; }
    std::vector<Fault> takeFaults() { return std::exchange(faults_, {}); }
    template <class Step>
    void guarded(const Component* culprit, const Step& step) {
        try {
            step();
        } catch (const std::exception& error) {
            report(culprit, error);
        }
    }
    void report(const Component* culprit, const std::exception& error);

private:
    friend class Component;
    friend class Object;
    friend class SceneBuilder;

    void enlist(Component& component);
    void runStarts();
    void runList(std::vector<Component*>& list, void (Component::*step)());
    void runSystems(void (System::*stage)());
    void pruneLists();
    void destroyQueued();
    int indexOfScene(std::string_view name) const;
    const RefBase& instanceOf(const std::type_info& type, bool (*matches)(Component*));
    void adopt(std::unique_ptr<System> system);
    void setService(const std::type_info& type, void* service);
    void* serviceOf(const std::type_info& type, bool required) const;

    Folders folders_;
    Random random_;
    void readTemplatesAhead(const Data& file);
    std::map<std::string, Data> files_;
    std::vector<std::string> layerNames_;
    std::vector<std::pair<const std::type_info*, void*>> services_;
    std::map<const std::type_info*, Ref<Component>> instances_;
    std::map<const std::type_info*, long> searchedAt_;
    std::vector<std::unique_ptr<System>> systems_;
    std::vector<System*> systemOrder_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Object> top_;
    std::vector<Component*> starting_, stepping_, updating_, lateUpdating_;
    std::vector<std::pair<Ref<Object>, double>> doomedObjects_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<Fault> faults_;
    double time_ = 0, realTime_ = 0, unstepped_ = 0;
    float deltaTime_ = 0, realDeltaTime_ = 0;
    long frameCount_ = 0, activations_ = 1;
    int sceneIndex_ = -1, pendingScene_ = -1, heldScene_ = -1;
};

}  // namespace engine
