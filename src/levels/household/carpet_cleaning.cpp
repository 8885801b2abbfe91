#include "blocks/minigames/vacuum.h"
#include "levels/kit/level_script.h"

namespace bloom {

// David goes to their room and vacuums the carpet, tapping where the cleaner is to go.
class CarpetCleaning : public LevelScript {
public:
    Ref<Object> initPos, checkPoint, cleaningObject;
    Ref<VacuumCleaning> _VC;
    SCENE_FIELDS(initPos, checkPoint, cleaningObject, _VC)

private:
    Object& husbandFPSCam() const { return refs().husbandArms; }

    void onStart() override {
        playAsHusband(initPos);
        instruct("Go to your room and clean the carpet. ");
        walkTo(checkPoint, &CarpetCleaning::CheckPointReached);
    }

    // Taps before this do nothing: the game is hidden until he is in the room.
    void CheckPointReached() {
        instruct("Tap anywhere on the carpet to remove vacuum cleaner. ");
        cleaningObject->show();
        husbandFPSCam().hide();
        refs().miniMap->hide();
        controls().hide();
        listen(_VC->_doneEvent, &CarpetCleaning::CleaningDone);
    }

    // The game reports each piece from 95 % on; the carpet is clean only once.
    void CleaningDone() {
        _VC->get<MoveToClickPoint>().disable();
        if (std::exchange(done, true)) return;
        succeedAfter(2);
    }

    bool done = false;
};
REGISTER_COMPONENT(CarpetCleaning)

}  // namespace bloom
