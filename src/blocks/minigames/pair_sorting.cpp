#include "blocks/minigames/pair_sorting.h"

#include <cmath>

#include "blocks/minigames/glide.h"
#include "core/services/sound_bank.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"

namespace bloom {

REGISTER_COMPONENT(PairSortMove)

Object& PairSortMove::greenHighlight() const { return object().below("Highlight"); }

void PairSortMove::onTapped() {
    if (clickSource) clickSource->play();
    PairSorting& level = _LSP;
    if (!level.operateable) return;
    if (!level.carryTag.empty() && level.carryTag != object().tag) {
        if (!object().below("Warning").activeSelf()) start(refused());  // once at a time, or it would drift
        return;
    }
    level.carryTag = object().tag;
    greenHighlight().show();
    const bool first = object().name.find("_R") != std::string::npos;
    start(RepositionIt(object(), {(first ? dest1 : dest2)->pose(), speed, vec3(0, 0.06F, 0), {}}));
    level.CheckSort();
    level.tempList.emplace_back(object());
    get<BoxCollider>().disable();
}

// Not the kind that is being paired: a buzz, a cross and a shake.
Routine PairSortMove::refused() {
    world().service<Device>().vibrate();
    if (const auto sounds = world().instance<mainMenuAudio>()) sounds->WrongErrorPlay();
    Object& warning = object().below("Warning");
    warning.show();
    const Pose rest = object().pose();
    for (float age = 0; age < 0.25F; age += deltaTime()) {
        object().setPosition(rest.position + object().right() * (0.012F * std::sin(age * 60)));
        co_await nextFrame();
    }
    object().setPose(rest);
    co_await seconds(0.5F);
    warning.hide();
}

}  // namespace bloom
