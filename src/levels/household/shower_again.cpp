#include "engine/physics/collider.h"
#include "levels/kit/level_script.h"

namespace bloom {

// A shower before the anomaly scan: fifteen seconds under the water, then she is ready to dress.
class Level_ShowerAgain : public LevelScript {
public:
    Ref<Object> showerPerson, allAvatarsShower, checkPoint2, initPos, showerPos, showerParticles;
    SCENE_FIELDS(showerPerson, allAvatarsShower, checkPoint2, initPos, showerPos, showerParticles)
    SCENE_OPERATIONS(levelSuccess)

    void levelSuccess() { start(endingLevel()); }  // for a scene to end the level early

private:
    AudioSource& showerSound() const { return props().showerSound; }

    void onStart() override {
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        resumePlay();
        instruct("Go to the washroom and take shower. ");
        checkPoint2->show();
        refs().bathTub->get<BoxCollider>().disable();  // for good: the shower stands beside it
        listen(checkPoint2->get<checkPointScript>()._checkEvent, &Level_ShowerAgain::CheckPointFunc);
    }

    void CheckPointFunc() { start(waitBath()); }

    Routine waitBath() {
        showerParticles->show();
        showerSound().play();
        cutTo(showerPerson);
        rig().hide();
        followCamera().placeAt(showerPos);  // she steps out there afterwards
        setFlag(allAvatarsShower, "shower");
        co_await seconds(15);
        showerSound().stop();
        cutBack(showerPerson);
        setFlag(allAvatarsShower, "shower", false);
        showerParticles->hide();
        start(endingLevel());
    }

    Routine endingLevel() {
        co_await seconds(1);
        succeed();
    }
};
REGISTER_COMPONENT(Level_ShowerAgain)

}  // namespace bloom
