#include "engine/physics/collider.h"
#include "levels/kit/level_script.h"

namespace bloom {

// A shower before the anomaly scan: fifteen seconds under the water, then she is ready to dress.
class Level_ShowerAgain : public LevelScript {
public:
    Ref<Object> showerPerson, allAvatarsShower, checkPoint2, initPos, showerPos, showerParticles;
    Ref<AudioSource> showerSound;
    SCENE_FIELDS(showerPerson, allAvatarsShower, checkPoint2, initPos, showerPos, showerParticles, showerSound)
    SCENE_OPERATIONS(levelSuccess)

    void levelSuccess() { succeedAfter(1); }  // for a scene to end the level early

private:
    void onStart() override {
        playFrom(initPos);
        instruct("Go to the washroom and take shower. ");
        walkTo(checkPoint2, &Level_ShowerAgain::waitBath);
        refs().bathTub->get<BoxCollider>().disable();  // for good: the shower stands beside it
    }

    Routine waitBath() {
        showerParticles->show();
        showerSound->play();
        rig().hide();
        finishInstructions();
        cutTo(showerPerson);
        followCamera().placeAt(showerPos);  // she steps out there afterwards
        setFlag(allAvatarsShower, "shower");
        co_await seconds(15);
        showerSound->stop();
        setFlag(allAvatarsShower, "shower", false);
        cutBack(showerPerson);
        showerParticles->hide();
        succeedAfter(1);
    }
};
REGISTER_COMPONENT(Level_ShowerAgain)

}  // namespace bloom
