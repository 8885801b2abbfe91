// The one header that a component needs.
#pragma once

#include "engine/world/event.h"
#include "engine/world/fields.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/tween.h"
#include "engine/world/world.h"

namespace engine {

// A piece of behaviour on an object. An exception that leaves one of its steps is reported to the world as a fault.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    World& world() const { return object_->world(); }
    template <class T>
    T& get() const {
        return object_->get<T>();
    }
    template <class T>
    T* tryGet() const {
        return object_->tryGet<T>();
    }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    void enable() { setEnabled(true); }
    void disable() { setEnabled(false); }
    bool running() const { return running_; }  // enabled, on an active object
    void destroy();                            // only this component, at the end of the frame

    // Runs it to its first wait. It dies when the object is deactivated, and never begins on an inactive one.
    RunningRoutine start(Routine routine);
    void stopRoutines();
    // A timed call. Only the component's destruction or cancelTimedCalls drops it.
    void after(float seconds, std::function<void()> call);
    void cancelTimedCalls();

    // `step` gets the eased fraction each frame, and exactly 1 on the last.
    Tween tween(float seconds, std::function<void(float)> step, Ease ease = Ease::outQuad);
    Tween tweenPosition(Object& target, vec3 to, float seconds, Ease ease = Ease::outQuad);
    Tween tweenLocalPosition(Object& target, vec3 to, float seconds, Ease ease = Ease::outQuad);
    Tween tweenRotation(Object& target, quat to, float seconds, Ease ease = Ease::outQuad);
    Tween tweenScale(Object& target, vec3 to, float seconds, Ease ease = Ease::outQuad);

    float deltaTime() const { return world().deltaTime(); }

    virtual void sceneFields(Fields&) {}
    virtual void sceneOperations(Operations&) {}

    // Physics calls these on every component of both objects of a trigger, and of a collider under a finger.
    virtual void onTriggerEnter(Object& /*other*/) {}
    virtual void onTriggerStay(Object& /*other*/) {}
    virtual void onTriggerExit(Object& /*other*/) {}
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

protected:
    // After its file is read and placed, active or not: the place to check fields against each other. A ContentError
    // thrown here gains the component's file and line.
    virtual void onLoad() {}
    virtual void onCreate() {}  // once, when the object is first active, enabled or not
    virtual void onEnable() {}
    virtual void onStart() {}  // once, before its first update
    virtual void onPhysicsStep() { wanted_ &= ~stepping; }
    virtual void onUpdate() { wanted_ &= ~updating; }
    virtual void onLateUpdate() { wanted_ &= ~lateUpdating; }  // after animation and IK
    virtual void onDisable() {}
    virtual void onDestroy() {}  // only if it was created

private:
    friend class Object;
    friend class World;
    friend class SceneBuilder;

    // A step that is not overridden takes itself off the world's list the first time it is called.
    enum Step : unsigned { stepping = 1, updating = 2, lateUpdating = 4 };

    void createIfDue();
    void settle();

    Object* object_ = nullptr;
    unsigned wanted_ = stepping | updating | lateUpdating, listed_ = 0;
    bool enabled_ = true, running_ = false, created_ = false, started_ = false, hasRoutines_ = false;
};

// Scene files name component types. Each type enters itself in this catalogue from its own source file.
struct ComponentType {
    const std::type_info* type;
    std::unique_ptr<Component> (*make)();

    static bool enter(const char* name, ComponentType type);
    static const std::map<std::string, ComponentType, std::less<>>& all();
};

}  // namespace engine

// Goes in the component's .cpp file, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                          \
    [[maybe_unused]] static const bool registered##Type = ::engine::ComponentType::enter( \
        #Type, {&typeid(Type), []() -> std::unique_ptr<::engine::Component> { return std::make_unique<Type>(); }});
