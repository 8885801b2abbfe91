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
    // Sets the scene for either level and arms only the first thing. The keys are visible from the
    // start but cannot be picked until the step given as firstPicked calls keysNext, which is what
    // keeps the order; a step that did not call it would stall the level.
    void begin(const std::string& instruction, Object& firstThing, Object& keys, const Step& firstPicked) {
        // Kept because the later steps receive no arguments: keysNext and keysPicked disarm
        // through these two, so begin has to run first.
        fetched = firstThing;
        carKeysOnStand = keys;
        momModel().get<CapsuleCollider>().enable();
        showAt(momModel(), momPos);
        playAsHusband(initPos);
        husbandPCam().show();
        instruct(instruction);
        firstThing.show();
        armPick(firstThing, firstPicked);
        keys.show();
    }

    // The first thing is in his hand: now the keys.
    void keysNext() {
        disarmPick(fetched);
        armPick(carKeysOnStand, &LeaveTogether::keysPicked);
        instruct("Pick up the car keys from key stand. ");
    }

    Object& husbandPCam() const { return refs().husbandArms; }
    Object& momModel() const { return posedMother(); }

private:
    void keysPicked() {
        disarmPick(carKeysOnStand);
        sounds().pickUpSoundPlay();
        instruct("Go to the main door as your wife is waiting for you.");
        // From here there is nothing left to pick; reaching the checkpoint ends the level.
        walkTo(checkPoint, &LeaveTogether::levelDone);
    }

    void levelDone() { succeed(); }

    Ref<Object> fetched, carKeysOnStand;  // what he came for, and the keys
};

// Reports and keys both come from props(), so this level adds no scene fields to those of its
// base.
class Level_TakeKeyAndReport : public LeaveTogether {
    Object& reportFather() const { return props().ReportFather; }

    void onStart() override {
        begin("Go to your room and pick your wife reports from bedside table. ", reportFather(), props().carKeys,
              &Level_TakeKeyAndReport::ReportsPicked);
    }

    void ReportsPicked() { keysNext(); }
};
REGISTER_COMPONENT(Level_TakeKeyAndReport)

class Level_KeyAndGlasses : public LeaveTogether {
public:
    // This level brings its own glasses and keys from the scene instead of the shared ones in
    // props(), and hands both to begin.
    Ref<Object> sunglasses, carKeys;
    SCENE_FIELDS_AFTER(LeaveTogether, sunglasses, carKeys)

private:
    void onStart() override {
        begin("Go to your room and pick your glasses from bedside table. ", sunglasses, carKeys,
              &Level_KeyAndGlasses::glassesPicked);
    }

    void glassesPicked() { keysNext(); }
};
REGISTER_COMPONENT(Level_KeyAndGlasses)

// He leaves for the office, the briefcase in his right hand and the keys in his left.
class Level_OfficeLeave : public LevelScript {
public:
    Ref<Object> initPos, briefcaseObject, checkPoint;
    SCENE_FIELDS(initPos, briefcaseObject, checkPoint)

private:
    Object& thirdPersonCam() const { return refs().husbandArms; }
    Object& briefcaseHand() const { return props().fatherHandBriefcase; }
    Object& carKey() const { return props().carKeys; }

    void onStart() override {
        playAsHusband(initPos);
        thirdPersonCam().show();
        instruct("Go to your bedroom and pick the briefcase from bed. ");
        carKey().show();
        // Both pickables are set up before the first is armed, so that each pick finds its hand
        // object and grip ready. They share one IK control but fill different grip fields,
        // IKObject for the briefcase and leftIKOBJ for the keys, so he can hold both at once on
        // the way out.
        auto& briefcase = briefcaseObject->get<pickableObject>();
        briefcase._IK = props().husbandIKCtrl;
        briefcase.IKObject = props().briefcaseIK;
        briefcase.handChildObject = briefcaseHand();
        auto& keys = carKey().get<pickableObject>();
        keys._IK = props().husbandIKCtrl;
        keys.leftIKOBJ = props().keyIK;
        keys.handChildObject = props().carKeysHand;
        armPick(briefcaseObject, &Level_OfficeLeave::BriefcasePicked);
    }

    void BriefcasePicked() {
        instruct("Pick the car key from key stand. ");
        // The keys have been in view since the start, but they can be taken only now, with the
        // briefcase already in hand.
        armPick(carKey(), &Level_OfficeLeave::KeyPicked);
    }

    void KeyPicked() {
        instruct("Go to the main door and leave. ");
        walkTo(checkPoint, &Level_OfficeLeave::Success);
    }

    void Success() { succeed(); }
};
REGISTER_COMPONENT(Level_OfficeLeave)

}  // namespace bloom
