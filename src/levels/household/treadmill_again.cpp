#include "core/services/widgets.h"
#include "levels/kit/treadmill.h"

namespace bloom {

// Later in the pregnancy she walks the treadmill again, this time against the clock on the screen.
class Level_ExerciseAgain : public TreadmillWalk {
public:
    int totalTime = 10;  // seconds on the belt, as the countdown shows them
    SCENE_FIELDS_AFTER(TreadmillWalk, totalTime)

    // Gives a marker this size in the world, whatever its parents' sizes. Nothing in the game calls it today.
    static void SetGlobalScaleNew(Object& marker, float x, float y, float z) {
        marker.setLocalScale(vec3(1));
        marker.setLocalScale(vec3(x, y, z) / marker.worldScale());
    }

private:
    // She stands on the belt, a little taller than life, from the start; the level shows her only once the belt runs.
    // The file sizes MomParent so that she keeps her height.
    void onCreate() override {
        auto& mother = posedMother();
        mother.setParent(refs().momParent.get(), false);
        mother.setLocalPose({});
        mother.setLocalScale(vec3(1.14F));
    }

    void onStart() override {
        props()._timerEnd->time = totalTime;
        TreadmillWalk::onStart();
        refs().momParent->placeAt(exercisePos);
    }

    void onMachine() override {
        posedMother().show();
        setFlag(posedMother(), "jog");
        props().timer->show();
        cutTo(exerciseCam);
        start(levelSuccess());
    }

    Routine levelSuccess() {
        machine().play();
        co_await seconds(7);
        co_await seconds(3);
        machine().stop();
        succeed();
    }
};
REGISTER_COMPONENT(Level_ExerciseAgain)

}  // namespace bloom
