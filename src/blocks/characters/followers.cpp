// Story characters that walk to a target by themselves.
#include "blocks/cutscenes/state_flow.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"

namespace bloom {

// On each physics step this picks the animation from the agent's speed, turns towards LookAtTarget
// while standing, and then sends the agent to Target again.
class NavMeshFollow_Target : public Component {
public:
    Ref<Object> Target;
    OptionalRef<Object> LookAtTarget;  // faced while standing
    Ref<CutSceneAnimController> _CutSceneAnimController;
    SCENE_FIELDS(Target, LookAtTarget, _CutSceneAnimController)
    SCENE_OPERATIONS(Update_Target, Update_LookAt_Target, Follow)

    void Update_Target(Object& _NewTarget) {
        Target = _NewTarget;
        Follow();
    }
    void Update_LookAt_Target(Object& target) { LookAtTarget = target; }
    void Follow() { agent().setDestination(Target->position()); }

private:
    // Looked up on demand as well as in onStart, because a scene operation such as Follow may
    // arrive before onStart has run.
    NavigationAgent& agent() {
        if (!_m_Agent) _m_Agent = get<NavigationAgent>();
        return *_m_Agent;
    }
    void onStart() override { _m_Agent = get<NavigationAgent>(); }
    void onPhysicsStep() override {
        // A speed of 0.05 still counts as standing, so a slight drift does not set off the walk.
        const bool standing = glm::length(agent().velocity()) < 0.1F;
        _CutSceneAnimController->Update_One_Anim(standing ? CutScene_Animations_Enum::IdleTP
                                                          : CutScene_Animations_Enum::Walking);
        if (standing && LookAtTarget) {
            const vec3 point = LookAtTarget->position();
            // The point is taken at the character's own height: a target at (3, 2, 4) seen from
            // height 0 is faced as (3, 0, 4).
            object().lookAt({point.x, object().position().y, point.z});  // turning, never tipping over
        }
        // Renewed every step, because the target may itself be moving.
        Follow();
    }

    OptionalRef<NavigationAgent> _m_Agent;
};
REGISTER_COMPONENT(NavMeshFollow_Target)

enum class NavMeshChar_Animations { Idle, Walking, File_Interacting, Communicating, WriteSitting, ByeBye, IdleTP };
SCENE_ENUM(NavMeshChar_Animations, Idle, Walking, File_Interacting, Communicating, WriteSitting, ByeBye, IdleTP)

class NavMeshAnimHandler : public Component {
public:
    NavMeshChar_Animations Animation_State = NavMeshChar_Animations::Idle;  // the first, then the latest
    // Indexed by the enum's value, so the order must match NavMeshChar_Animations: Communicating
    // is 3 and takes the fourth name.
    std::vector<std::string> Anim_Bool_Id{"Idle",   "Walking", "File_Interacting", "Communicating", "WriteSitting",
                                          "ByeBye", "IdleTP"};
    SCENE_FIELDS(Animation_State, Anim_Bool_Id)

    // By its name in the list of states, or, as a scene calls it, by its place in that list.
    void Update_Anim_State(NavMeshChar_Animations Set_This_Anim) {
        Animation_State = Set_This_Anim;
        animator().play(Anim_Bool_Id.at(std::size_t(Set_This_Anim)));
    }
    // The number is not checked here. With the seven default names, 7 or -1 gets as far as at(),
    // which throws.
    void Update_Anim_State(int Set_This_Anim) { Update_Anim_State(NavMeshChar_Animations(Set_This_Anim)); }

    void sceneOperations(Operations& sceneOperations_) override {
        Component::sceneOperations(sceneOperations_);
        // The cast picks the int overload; the bare name would be ambiguous between the two.
        sceneOperations_.add("Update_Anim_State",
                             static_cast<void (NavMeshAnimHandler::*)(int)>(&NavMeshAnimHandler::Update_Anim_State));
    }

private:
    Animator& animator() {
        if (!Char_Animator) Char_Animator = get<Animator>();
        return *Char_Animator;
    }
    void onStart() override {
        Char_Animator = get<Animator>();
        // Plays the latest state, so one that was set before the start is kept.
        Update_Anim_State(Animation_State);
    }

    OptionalRef<Animator> Char_Animator;
};
REGISTER_COMPONENT(NavMeshAnimHandler)

}  // namespace bloom
