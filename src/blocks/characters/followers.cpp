// Story characters that walk to a target by themselves.
#include "blocks/cutscenes/state_flow.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"

namespace bloom {

class NavMeshFollow_Target : public Component {
public:
    Ref<Object> Target;
    OptionalRef<Object> LookAtTarget;  // faced while standing
    Ref<CutSceneAnimController> _CutSceneAnimController;
    SCENE_FIELDS(Target, LookAtTarget, _CutSceneAnimController)
    SCENE_OPERATIONS(Update_Target, Update_LookAt_Target, Follow)

    void Update_Target(Object& newTarget) {
        Target = newTarget;
        Follow();
    }
    void Update_LookAt_Target(Object& target) { LookAtTarget = target; }
    void Follow() { get<NavigationAgent>().setDestination(Target->position()); }

private:
    void onPhysicsStep() override {
        const bool standing = glm::length(get<NavigationAgent>().velocity()) < 0.1F;
        _CutSceneAnimController->Update_One_Anim(standing ? CutScene_Animations_Enum::IdleTP
                                                          : CutScene_Animations_Enum::Walking);
        if (standing && LookAtTarget) {
            const vec3 point = LookAtTarget->position();
            object().lookAt({point.x, object().position().y, point.z});  // turning, never tipping over
        }
        Follow();
    }
};
REGISTER_COMPONENT(NavMeshFollow_Target)

enum class NavMeshChar_Animations { Idle, Walking, File_Interacting, Communicating, WriteSitting, ByeBye, IdleTP };
SCENE_ENUM(NavMeshChar_Animations, Idle, Walking, File_Interacting, Communicating, WriteSitting, ByeBye, IdleTP)

class NavMeshAnimHandler : public Component {
public:
    NavMeshChar_Animations Animation_State = NavMeshChar_Animations::Idle;  // the first, then the latest
    std::vector<std::string> Anim_Bool_Id{"Idle",   "Walking", "File_Interacting", "Communicating", "WriteSitting",
                                          "ByeBye", "IdleTP"};
    SCENE_FIELDS(Animation_State, Anim_Bool_Id)
    SCENE_OPERATIONS(Update_Anim_State)

    void Update_Anim_State(NavMeshChar_Animations state) {
        Animation_State = state;
        get<Animator>().play(Anim_Bool_Id.at(std::size_t(state)));
    }

private:
    void onStart() override { Update_Anim_State(Animation_State); }
};
REGISTER_COMPONENT(NavMeshAnimHandler)

}  // namespace bloom
