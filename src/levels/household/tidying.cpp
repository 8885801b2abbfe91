#include "blocks/minigames/tidying.h"

#include <algorithm>

#include "core/flow/level_start.h"
#include "core/services/widgets.h"
#include "levels/kit/level_script.h"

namespace bloom {

// A room after a busy day: each tap sends a stray thing home, and a hand points at the first until one arrives.
class Level_OrganizeObjects : public LevelScript, public Organizing {
public:
    std::vector<Ref<Object>> organizeObjects;
    Ref<Object> cam;
    std::string instruction = "Organize the misplaced items to make the room look tidy. ";
    bool noEvent = false;
    int fingerPosition = 0;
    SCENE_FIELDS(organizeObjects, cam, instruction, noEvent, fingerPosition)

    void CheckDone() override {
        world().instance<CasualReferences>()->poppingHelpImage->hide();
        // Things tapped in quick succession may all be home by the time the first arrives: the ending runs once.
        if (IsAllTypeDone(organizeObjects) && !std::exchange(finishing, true)) start(Succeeded());
    }

    static bool IsAllTypeDone(const std::vector<Ref<Object>>& things) {
        return std::ranges::all_of(things, [](const Object& thing) { return thing.get<OrganizeMove>().done; });
    }

private:
    void onCreate() override { refs()._LM->get<LevelManager>().noEvent = noEvent; }

    void onStart() override {
        instruct(instruction);
        Object& help = world().instance<CasualReferences>()->poppingHelpImage;
        auto& image = help.get<WorldSpaceImage>();
        image.cam = cam;
        image.target = organizeObjects.at(std::size_t(fingerPosition));
        help.show();
    }

    Routine Succeeded() {
        co_await seconds(2);
        succeed();
    }

    bool finishing = false;
};
REGISTER_COMPONENT(Level_OrganizeObjects)

}  // namespace bloom
