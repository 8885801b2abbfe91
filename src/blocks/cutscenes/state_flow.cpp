/*
 * Plays a list of animator states in order, with one routine stepping through them. Enabling finds
 * the animator first, because both the opening state and the flow play through it. The position in
 * the list is a member, so starting the flow again without re-enabling goes on from the
 * interrupted step, while enabling begins at the first.
 */
#include "blocks/cutscenes/state_flow.h"

#include "engine/base/log.h"

namespace bloom {
namespace {

// The enumerators' names come as one text parted by a comma and a space, so the state's number is
// how many names to drop: for Communicating, 2, the first two go and the rest is cut at its comma.
std::string nameOf(CutScene_Animations_Enum state) {
    std::string_view names = sceneEnumNames(state);
    for (int i = 0; i < static_cast<int>(state); ++i) names.remove_prefix(names.find(' ') + 1);
    return std::string(names.substr(0, names.find(',')));
}

}  // namespace

REGISTER_COMPONENT(CutSceneAnimController)

void CutSceneAnimController::onEnable() {
    _This_Animator = tryGet<Animator>();
    Default_Anim(Animation_State);
    flow.stop();
    count = 0;
    if (Activate_OnEnable) Start_Anim_Flow();
}

void CutSceneAnimController::Start_Anim_Flow() {
    flow.stop();
    flow = start(StartFlow());
}

void CutSceneAnimController::Update_One_Anim(CutScene_Animations_Enum Set_This_Anim) {
    Animation_State = Set_This_Anim;
    Play_OneShot_Anim_ByName(nameOf(Set_This_Anim));
}

void CutSceneAnimController::Update_Anim_Flow(CutScene_Animations_Enum Set_This_Anim) {
    Update_One_Anim(Set_This_Anim);
    if (count < AnimFlow.size()) _This_Animator->rootMotion = AnimFlow[count].RootMotion;
}

void CutSceneAnimController::Play_OneShot_Anim_ByName(const std::string& _Name) { _This_Animator->play(_Name); }

// One step after another, each held for its state's clips and its delay.
Routine CutSceneAnimController::StartFlow() {
    // An empty list must not loop, since the routine would then spin without reaching a wait.
    do {
        for (; count < AnimFlow.size(); ++count) {
            const AnimData& step = AnimFlow[count];
            Update_Anim_Flow(step._CutScene_Animation);
            // The clip is read only after this wait, so that the animator can take up the state
            // just played.
            co_await endOfFrame();
            const Clip clip = _This_Animator->stateClip();
            const float hold = (clip ? clip.length() : 0) + step.Delay;
            log::debug("GameObj name= {}/ Anim_name ={},T = {}", object().name, clip ? clip.name() : "", hold);
            co_await seconds(hold);
            step._event.invoke();
        }
        log::debug("Start_Anim_Flow Else");
        count = 0;
    } while (FlowLoop && !AnimFlow.empty());
}

}  // namespace bloom
