// David fetches one thing from the bedroom, then the car keys, and goes to the main door.
#include "engine/physics/collider.h"
#include "levels/kit/level_script.h"

namespace bloom {

// The two levels in which his wife waits for him at the door.
class LeaveTogether : public LevelScript {
public:
    Ref<Object> initPos, momPos, checkPoint;
    SCENE_FIELDS(initPos, momPos, checkPoint)

protected:
    void begin(const std::string& instruction, Object& firstThing, Object& keys) {
        carKeysOnStand = keys;
        posedMother().get<CapsuleCollider>().enable();
        showAt(posedMother(), momPos);
        playAsHusband(initPos);
        instruct(instruction);
        firstThing.show();
        armPick(firstThing, &LeaveTogether::firstPicked);
        keys.show();
    }

private:
    void firstPicked() {
        disarmPick(refs().currentPickedObject);
        armPick(carKeysOnStand, &LeaveTogether::keysPicked);
        instruct("Pick up the car keys from key stand. ");
    }

    void keysPicked() {
        disarmPick(carKeysOnStand);
        sounds().pickUpSoundPlay();
        instruct("Go to the main door as your wife is waiting for you.");
        walkTo(checkPoint, &LeaveTogether::succeed);
    }

    Ref<Object> carKeysOnStand;
};

class Level_TakeKeyAndReport : public LeaveTogether {
    void onStart() override {
        begin("Go to your room and pick your wife reports from bedside table. ", props().ReportFather, props().carKeys);
    }
};
REGISTER_COMPONENT(Level_TakeKeyAndReport)

class Level_KeyAndGlasses : public LeaveTogether {
public:
    Ref<Object> sunglasses, carKeys;
    SCENE_FIELDS_AFTER(LeaveTogether, sunglasses, carKeys)

private:
    void onStart() override {
        begin("Go to your room and pick your glasses from bedside table. ", sunglasses, carKeys);
    }
};
REGISTER_COMPONENT(Level_KeyAndGlasses)

// He leaves for the office, the briefcase in his right hand and the keys in his left.
class Level_OfficeLeave : public LevelScript {
public:
    Ref<Object> initPos, briefcaseObject, checkPoint;
    SCENE_FIELDS(initPos, briefcaseObject, checkPoint)

private:
    void onStart() override {
        playAsHusband(initPos);
        instruct("Go to your bedroom and pick the briefcase from bed. ");
        props().carKeys->show();
        armPick(briefcaseObject, &Level_OfficeLeave::BriefcasePicked);
    }

    void BriefcasePicked() {
        instruct("Pick the car key from key stand. ");
        armPick(props().carKeys, &Level_OfficeLeave::KeyPicked);
    }

    void KeyPicked() {
        instruct("Go to the main door and leave. ");
        walkTo(checkPoint, &Level_OfficeLeave::succeed);
    }
};
REGISTER_COMPONENT(Level_OfficeLeave)

}  // namespace bloom
