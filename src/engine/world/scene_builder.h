#pragma once

#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/file_scope.h"

namespace engine {

// Turns one description into objects. It makes the whole tree first, so that any path can be followed; then it places
// the objects, reads the components' fields, and only then lets anything run.
class SceneBuilder {
public:
    explicit SceneBuilder(World& world) : world_(world) {}

    Object& buildObject(const Data& description, Object& parent, std::optional<bool> active,
                        std::optional<Pose> worldPose);
    void buildRoots(const Data& scene);

private:
    // A component with everything written about it, the template's words first.
    struct ComponentPlan {
        Component* component;
        std::string key;
        std::vector<Value> maps;
    };
    struct ObjectPlan {
        Object* object;
        std::optional<Value> model, parent, at, position, rotation, lookAt, layer;
        std::optional<bool> active;
        std::vector<ComponentPlan> components;
        bool placed = false;
    };

    template <class Describe>
    void build(Describe describe);
    Object& addObject(Object& parent);
    ObjectPlan& planOf(Object& object);
    void applyFile(Object& object, const Data& file, const std::optional<Value>& arguments, bool takeName);
    void apply(Object& object, const Value& description, bool takeName);
    void addComponent(ObjectPlan& plan, const Value& fields);
    void applyModel(Object& object);
    void applyModels();
    void reparent(ObjectPlan& plan);
    void place(Object& object);
    static void readFields(const ComponentPlan& plan);
    void finish();

    World& world_;
    PathFinder paths_;
    std::deque<FileScope> scopes_;
    std::deque<ObjectPlan> plans_;
    std::map<const Object*, ObjectPlan*> planByObject_;
    std::vector<Value> sceneChanges_;
    std::vector<Object*> made_;
    std::vector<const Data*> filesInUse_;
    std::optional<Pose> rootPose_;
};

}  // namespace engine
