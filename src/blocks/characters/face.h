#pragma once

#include "engine/world/component.h"

namespace engine {
class Animator;
class MeshRenderer;
struct Material;
}  // namespace engine

namespace bloom {

// Swaps the pictures of a person's eyes and mouth. It blinks by itself, and follows the animator beside it: a state
// named for talking moves the mouth, and one named for sleeping, crying or the like sets the expression.
class Face : public engine::Component {
public:
    enum class Expression { smile, happy, worried, sick, asleep, surprised, crying, sucking, beaming };

    std::string who;  // the folder under pictures/faces, and the start of the materials' names
    Expression expression = Expression::smile;  // while the animator's state has none of its own
    SCENE_FIELDS(who, expression)
    SCENE_OPERATIONS(smile, happy, worried, sick, asleep, surprised, startTalking, stopTalking)

    void smile() { expression = Expression::smile; }
    void happy() { expression = Expression::happy; }
    void worried() { expression = Expression::worried; }
    void sick() { expression = Expression::sick; }
    void asleep() { expression = Expression::asleep; }
    void surprised() { expression = Expression::surprised; }

    std::optional<bool> speaking;  // while set, it overrides the animator
    void startTalking() { speaking = true; }
    void stopTalking() { speaking.reset(); }

    std::string_view eyes() const { return eyes_.shown; }
    std::string_view mouth() const { return mouth_.shown; }

private:
    // The eyes or the mouth: one material slot of the head.
    struct Feature {
        engine::Ref<engine::MeshRenderer> renderer;
        std::size_t slot = 0;
        std::string_view shown;
    };

    void onCreate() override;
    void onDisable() override { stopTalking(); }
    void onLateUpdate() override;
    Feature findFeature(const char* part) const;
    void show(Feature& feature, const char* part, std::string_view picture);

    Feature eyes_, mouth_;
    engine::Ref<engine::Animator> animator_;
    float clock_ = 0;
};
SCENE_ENUM(Face::Expression, smile, happy, worried, sick, asleep, surprised, crying, sucking, beaming)

}  // namespace bloom
