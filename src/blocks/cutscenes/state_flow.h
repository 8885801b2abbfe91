#pragma once

#include "engine/animation/animator.h"

namespace bloom {

using namespace engine;

// Each is the name of an animator state.
#define BLOOM_CUT_SCENE_STATES                                                                                        \
    Locomotion, File_Interacting, Communicating, Bed_Lay_Down, Idle, MomAwakingChilds, Stay_On_Bed,                   \
        WheelChairSittingIdle, Chair_Standup, Bed_GetUp, Sitting_Down, Patient_Laying_Talk, Walking_RWS, Walking_FWD, \
        GirlSleeping, BoySleeping, Meditation, ByeBye, IdleTP, Walking, BoyBedStanding, GirlBedStanding,              \
        ApplyToothPaste, FatherSitDinning, Boysit_talking, Girlsit_talking, Purfume, FaceWash, PackingBeg,            \
        TakingShower
#define BLOOM_NAMED_ENUM(Type, ...)  \
    enum class Type { __VA_ARGS__ }; \
    SCENE_ENUM(Type, __VA_ARGS__)
BLOOM_NAMED_ENUM(CutScene_Animations_Enum, BLOOM_CUT_SCENE_STATES)
#undef BLOOM_NAMED_ENUM
#undef BLOOM_CUT_SCENE_STATES

struct AnimData {
    CutScene_Animations_Enum _CutScene_Animation = CutScene_Animations_Enum::Locomotion;
    bool RootMotion = false;
    float Delay = 0;  // held this much longer than the state's clip
    Event _event;     // when the step ends
    SCENE_FIELDS(_CutScene_Animation, RootMotion, Delay, _event)
};

// Takes the animator beside it through a list of states, each for as long as its clip lasts.
class CutSceneAnimController : public Component {
public:
    bool Activate_OnEnable = false;
    bool FlowLoop = false;
    CutScene_Animations_Enum Animation_State = CutScene_Animations_Enum::Locomotion;  // the first, then the latest
    std::vector<AnimData> AnimFlow;
    SCENE_FIELDS(Activate_OnEnable, FlowLoop, Animation_State, AnimFlow)
    SCENE_OPERATIONS(Default_Anim, Start_Anim_Flow, Update_One_Anim, Play_OneShot_Anim_ByName)

    void Default_Anim(CutScene_Animations_Enum Set_This_Anim) { Update_One_Anim(Set_This_Anim); }
    void Start_Anim_Flow();
    // A step of the flow: its state, with the step's root motion.
    void Update_Anim_Flow(CutScene_Animations_Enum Set_This_Anim);
    void Update_One_Anim(CutScene_Animations_Enum Set_This_Anim);
    void Play_OneShot_Anim_ByName(const std::string& _Name);

    OptionalRef<Animator> _This_Animator;  // the one beside it, from when it is enabled

private:
    void onEnable() override;
    Routine StartFlow();

    std::size_t count = 0;
    RunningRoutine flow;
};

}  // namespace bloom
