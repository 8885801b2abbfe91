/*
 * Leads the player through a fixed chain of report, keys and door, where each handler arms the
 * next step and so keeps the order.
 */
#include "levels/kit/level_script.h"

namespace bloom {

// She fetches her reports and the car keys, then leaves for the follow-up visit.
class level15ReportKey : public LevelScript {
public:
    Ref<Object> initPos, reportFile, carKeys, checkPoint;
    SCENE_FIELDS(initPos, reportFile, carKeys, checkPoint)

private:
    void onStart() override {
        standAt(initPos);
        resumePlay();
        instruct("Go to your room and pick your reports from bedside table. ");
        armPick(reportFile, &level15ReportKey::reportPicked);
        // The keys can be seen from the start, but their pick handler is armed in reportPicked, so
        // they come second.
        carKeys->show();
    }

    void reportPicked() {
        sounds().pickUpSoundPlay();
        armPick(carKeys, &level15ReportKey::keysPicked);
        instruct("Pick up the car keys from table. ");
    }

    void keysPicked() {
        sounds().pickUpSoundPlay();
        instruct("Go to hospital for follow up. (Use main door) ");
        walkTo(checkPoint, &level15ReportKey::levelDone);
    }

    void levelDone() { succeed(); }
};
REGISTER_COMPONENT(level15ReportKey)

}  // namespace bloom
