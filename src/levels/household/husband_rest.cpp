// David's day is over: his wife is already in bed, and he goes to lie down beside her.
#include "levels/kit/level_script.h"

namespace bloom {

class HusbandRest : public LevelScript {
public:
    Ref<Object> checkPoint, roomCam, initPos, husbandPos, bedPos, husbandModelLay;
    SCENE_FIELDS(checkPoint, roomCam, initPos, husbandPos, bedPos, husbandModelLay)

private:
    // She is in bed from the first frame, before anybody moves.
    void onCreate() override {
        auto& bedPoses = refs().momParent->get<Animator>();
        bedPoses.enable();
        bedPoses.setFlag("secondLay", true);
        poseUnderParent();
        setFlag(posedMother(), "lay");
        props().bedQueen->setPosition(bedPos->position());
    }

    void onStart() override {
        instruct("Go to your bedroom and take some rest. ");
        playAsHusband(initPos);
        walkTo(checkPoint, &HusbandRest::CheckReached);
    }

    // He lies down where he stands in the scene's own turn; only his place comes from the marker.
    void CheckReached() {
        controls().hide();
        husbandModelLay->setPosition(husbandPos->position());
        husbandModelLay->show();
        setFlag(husbandModelLay, "lay");
        roomCam->show();
        HusbandCam().hide();
        start(Succeed());
    }

    Routine Succeed() {
        co_await seconds(5);
        succeed();
    }

    Object& HusbandCam() const { return refs().husbandArms; }
};
REGISTER_COMPONENT(HusbandRest)

}  // namespace bloom
