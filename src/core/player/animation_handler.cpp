#include "core/player/animation_handler.h"

#include "core/player/shared_statics.h"
#include "engine/base/errors.h"

namespace bloom {
namespace {

std::string_view stateName(Player_Animations_Enum state) {
    std::string_view names = sceneEnumNames(state);
    for (int skipped = 0; skipped < int(state); ++skipped) names.remove_prefix(names.find(' ') + 1);
    return names.substr(0, names.find(','));
}

}  // namespace

REGISTER_COMPONENT(Player_Animation_Handler)

void Player_Animation_Handler::onEnable() {
    if (is_Init_Depends_On_level) return Update_Anim_State(Animation_State);
    const auto& statics = world().system<SharedStatics>();
    const auto row = std::size_t(statics.MainCase_ID), column = std::size_t(statics.Level_ID);
    if (row >= Level_Strat_Anim.size() || column >= Level_Strat_Anim[row].Anim_Type.size())
        throw SceneError("Level_Strat_Anim has no state for this level");
    Update_Anim_State(Level_Strat_Anim[row].Anim_Type[column]);
}

void Player_Animation_Handler::Update_Anim_State(Player_Animations_Enum state) {
    Animation_State = state;
    if (state != Player_Animations_Enum::Same) Player_Animator->play(stateName(state));
}

// Late, even "Same" is asked of the animator by its name.
Routine Player_Animation_Handler::Update_Anim_State_Delay(Player_Animations_Enum Enum_ID) {
    co_await seconds(t);
    Animation_State = Enum_ID;
    Player_Animator->play(stateName(Enum_ID));
    t = 0;
}

}  // namespace bloom
