// Home from the hospital, David hangs the car keys on their stand and puts the second thing he carried on the bedside
// table, beside his wife, who rests on the bed.
#include "levels/kit/level_script.h"

namespace bloom {

class PutThingsBack : public LevelScript {
public:
    Ref<Object> carKeysEngage, initPoss, momPOs;
    SCENE_FIELDS(carKeysEngage, initPoss, momPOs)

protected:
    // What he carries in his right hand, and where it goes.
    struct Second {
        Ref<Object> onTable, inHand, grip, target;
        std::string instruction;
    };

    void begin(Second second) {
        second_ = std::move(second);
        instruct("Go to your room and put the car keys on keystand.");
        playAsHusband(initPoss);
        props().carKeysHand->show();
        second_.inHand->show();
        showAt(posedMother(), momPOs);
        setFlag(posedMother(), "sittingBed");
        husbandIK().rightHandObj = second_.grip;
        husbandIK().LeftHandObj = carKeysIK();
        husbandIK().ikActive = true;
        armEngage(carKeysEngage, &PutThingsBack::KeysPlaced);
    }

    // Whether the last wait is kept when there is no instruction line to read.
    bool waitsWithoutInstructions = true;

    IKControl& husbandIK() const { return props().husbandIKCntrol; }
    Object& carKeysIK() const { return props().keyIK; }

private:
    void KeysPlaced() {
        props().carKeysHand->hide();
        husbandIK().LeftHandObj = {};
        props().carKeys->show();
        disarmEngage(carKeysEngage);
        armEngage(second_.target, &PutThingsBack::GlassesPlaced);
        instruct(second_.instruction);
    }

    void GlassesPlaced() {
        second_.inHand->hide();
        husbandIK().ikActive = false;
        second_.onTable->show();
        disarmEngage(second_.target);
        start(Succeeded());
    }

    Routine Succeeded() {
        if (waitsWithoutInstructions || world().instance<InstructionsController>()) co_await seconds(2);
        succeed();
    }

    Second second_;
};

class Level_PutKeyAndReports : public PutThingsBack {
public:
    Ref<Object> reportsEngage;
    SCENE_FIELDS_AFTER(PutThingsBack, reportsEngage)

private:
    void onStart() override {
        waitsWithoutInstructions = false;
        begin({props().reports, props().reportsHand, props().reportsIKFather, reportsEngage,
               "Put the report on bedside table."});
    }
};
REGISTER_COMPONENT(Level_PutKeyAndReports)

class Level_PutKeyGlasses : public PutThingsBack {
public:
    Ref<Object> sunglassesEngage;
    SCENE_FIELDS_AFTER(PutThingsBack, sunglassesEngage)

private:
    Object& glassesHand() const { return props().sunglassesHand; }

    void onStart() override {
        begin({props().sunglasses, glassesHand(), props().glassesIK, sunglassesEngage,
               "Put the glasses on bedside table."});
    }
};
REGISTER_COMPONENT(Level_PutKeyGlasses)

}  // namespace bloom
