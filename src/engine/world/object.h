#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/math.h"
#include "engine/world/ref.h"

namespace engine {

class Component;
class World;

// A set of layers, which content/layers.yaml names. Written as a name, a list of names, `all`, or `{except: [...]}`.
struct LayerMask {
    std::uint32_t bits = ~0U;

    bool has(int layer) const { return (bits >> layer & 1U) != 0; }
};

// A named place in the scene's tree that carries components. Destruction waits for the end of the frame, so a plain
// pointer is good for the rest of this one; keep a Ref for longer.
class Object final : public Entity {
public:
    ~Object() override;

    std::string name;
    std::string tag = "Untagged";

    World& world() const { return world_; }
    std::string path() const;
    int layer() const { return layer_; }
    void setLayer(int layer);  // of everything below it too; new children take their parent's

    // Activation runs the components' creation and enable steps inside the call.
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return live_; }
    void destroy(float afterSeconds = 0);
    void keepAcrossScenes();  // makes it a root that no load removes

    Object* parent() const;  // null for a root
    void setParent(Object* parent, bool keepWorldPose = true);
    bool isWithin(const Object& ancestor) const;  // itself included
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;  // a SceneError if there is none
    int siblingIndex() const;
    void setSiblingIndex(int index);
    Object& addChild(std::string childName, bool active = true);
    // Each step of the path is the shallowest object of that name below the last, active or not.
    Object* find(std::string_view path) const;
    Object& below(std::string_view path) const;  // a SceneError if there is none

    vec3 localPosition() const { return local_.position; }
    quat localRotation() const { return local_.rotation; }
    vec3 localEulerAngles() const { return engine::eulerAngles(local_.rotation); }
    vec3 localScale() const { return scale_; }
    const Pose& localPose() const { return local_; }
    void setLocalPosition(vec3 position);
    void setLocalRotation(quat rotation);
    void setLocalEulerAngles(vec3 degrees) { setLocalRotation(euler(degrees)); }
    void setLocalScale(vec3 scale);
    void setLocalPose(const Pose& pose);

    const mat4& matrix() const;  // local to world
    vec3 position() const { return matrix()[3]; }
    quat rotation() const;
    vec3 eulerAngles() const { return engine::eulerAngles(rotation()); }
    vec3 worldScale() const;
    Pose pose() const { return {position(), rotation()}; }
    vec3 right() const { return rotation() * axisRight; }
    vec3 up() const { return rotation() * axisUp; }
    vec3 forward() const { return rotation() * axisForward; }
    void setPosition(vec3 position);
    void setRotation(quat rotation);
    void setEulerAngles(vec3 degrees) { setRotation(euler(degrees)); }
    void setPose(const Pose& pose);
    void placeAt(const Object& marker) { setPose(marker.pose()); }
    void lookAt(vec3 point) { setRotation(lookRotation(point - position())); }
    void rotateAround(vec3 point, vec3 axis, float degrees);
    vec3 toWorld(vec3 localPoint) const { return matrix() * vec4(localPoint, 1); }
    vec3 toLocal(vec3 worldPoint) const;
    std::uint32_t poseVersion() const;  // changes whenever the world matrix may have

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // On an active object the creation and enable steps run inside the call; fill in a `made` one to come before them.
    template <class T>
    T& add(std::unique_ptr<T> made = std::make_unique<T>()) {
        T& component = *made;
        attach(std::move(made));
        return component;
    }
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    template <class T>
    T& get() const {  // a SceneError if there is none
        if (T* found = tryGet<T>()) return *found;
        failMissing(typeid(T));
    }
    template <class T>
    T* inParents() const {  // itself first
        for (const Object* step = this; step; step = step->parent())
            if (T* found = step->tryGet<T>()) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> allBelow(bool activeOnly = false) const {  // itself first, then depth first
        std::vector<T*> found;
        for (Component* component : componentsBelow(activeOnly))
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        return found;
    }
    std::vector<Object*> objectsBelow(bool activeOnly = false) const;  // itself first, then depth first
    std::vector<Component*> componentsBelow(bool activeOnly = false) const;

private:
    friend class World;
    friend class SceneBuilder;

    Object(World& world, Object* parent, std::string name);
    void attach(std::unique_ptr<Component> component);
    void moveUnder(Object& parent);
    void refresh();
    void spreadActivity(std::vector<Component*>& affected);
    void markMoved();
    [[noreturn]] void failMissing(const std::type_info& type) const;

    World& world_;
    Object* parent_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Pose local_;
    vec3 scale_{1};
    mutable mat4 matrix_{1};
    mutable quat rotation_ = noRotation;
    mutable std::uint32_t poseVersion_ = 0;
    mutable bool moved_ = true;
    int layer_ = 0;
    bool activeSelf_ = true, live_ = false, kept_ = false;
    bool loading_ = false;  // its file is still being read, so nothing on it may run yet
};

std::string typeName(const std::type_info& type);  // without its namespace

}  // namespace engine
