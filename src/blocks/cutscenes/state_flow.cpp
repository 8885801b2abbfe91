#include "blocks/cutscenes/state_flow.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"

namespace bloom {
namespace {

std::string nameOf(CutScene_Animations_Enum state) {
    std::string_view names = sceneEnumNames(state);
    for (int i = 0; i < static_cast<int>(state); ++i) names.remove_prefix(names.find(' ') + 1);
    return std::string(names.substr(0, names.find(',')));
}

}  // namespace

REGISTER_COMPONENT(CutSceneAnimController)

void CutSceneAnimController::onEnable() {
    Default_Anim(Animation_State);
    flow.stop();
    count = 0;
    if (Activate_OnEnable) Start_Anim_Flow();
}

void CutSceneAnimController::Start_Anim_Flow() {
    flow.stop();
    flow = start(StartFlow());
}

void CutSceneAnimController::Update_One_Anim(CutScene_Animations_Enum state) {
    Animation_State = state;
    Play_OneShot_Anim_ByName(nameOf(state));
}

void CutSceneAnimController::Play_OneShot_Anim_ByName(const std::string& name) { get<Animator>().play(name); }

Routine CutSceneAnimController::StartFlow() {
    auto& animator = get<Animator>();
    do {
        for (; count < AnimFlow.size(); ++count) {
            const AnimData& step = AnimFlow[count];
            Update_One_Anim(step._CutScene_Animation);
            animator.rootMotion = step.RootMotion;
            co_await endOfFrame();
            const Clip clip = animator.stateClip();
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
