#include "core/overlay/loading_hints.h"

#include <algorithm>

#include "core/flow/campaign.h"
#include "engine/base/errors.h"

namespace bloom {

REGISTER_COMPONENT(LoadingTextHandler)

void LoadingTextHandler::onLoad() {
    if (hintStrings.empty()) throw ContentError("hintStrings: needs at least one hint");
    if (hintText->allBelow<Text>().empty()) throw ContentError("hintText: has no Text");
}

void LoadingTextHandler::ShowHint() {
    constexpr std::pair<int, int> hinted[] = {{9, 20}, {25, 42}, {54, 72}, {76, 78}, {81, 96}};
    const int level = world().system<LevelRoad>().level();
    hintText->setActive(
        std::ranges::any_of(hinted, [=](auto run) { return level >= run.first && level <= run.second; }));
    if (hintText->activeSelf())
        hintText->allBelow<Text>().front()->text =
            hintStrings[std::size_t(world().random().range(0, int(hintStrings.size())))];
}

}  // namespace bloom
