/*
 * Supplies two dishes to one shared baking sequence. The base class runs the steps and asks each
 * level for its food objects, its texts and whether the fridge door sounds; the levels then act at
 * two points, when the food is roasted and when it is served.
 */
#include "levels/kit/microwave_baking.h"

namespace bloom {

// A roast chicken for David, who waits at the table.
class Level_BakeChicken : public MicrowaveBaking {
public:
    Ref<Object> roastChicken, ovenChicken;
    SharedMaterial CookedChicken;
    SCENE_FIELDS_AFTER(MicrowaveBaking, roastChicken, ovenChicken, CookedChicken)

private:
    Object& food() const override { return roastChicken; }
    Object& ovenFood() const override { return ovenChicken; }
    Object& heldFood() const override { return props().roastChickenHand; }
    const Texts& texts() const override {
        // A static local is built once and outlives the call, so returning a reference to it is
        // sound.
        static const Texts chicken{"Take the marinated chicken. ", "Put the marinated chicken into microwave. ",
                                   "Take the roasted chicken from microwave. ", "Serve it to your husband. "};
        return chicken;
    }
    bool doorSoundAtFridge() const override { return false; }

    void roasted() override {
        // The chicken exists as three objects, on its own, in the oven and in the hands. All three
        // change material together, so it does not look raw again when one copy takes over from
        // another.
        for (Object* chicken : {&*roastChicken, &*ovenChicken, &heldFood()}) dress(*chicken, CookedChicken);
    }

    void served() override {
        roastChicken->placeAt(tablePlaceObj);
        roastChicken->show();
        finishInstructions();
        start(Succeed());
    }
};
REGISTER_COMPONENT(Level_BakeChicken)

// The fish bakes the same way, and goes on the kitchen shelf for later.
class Level_BakeFish : public MicrowaveBaking {
public:
    Ref<Object> roastFish, ovenFish, fishTray;
    SharedMaterial CookedFish;
    Ref<Object> fishRoasted, ovenRoasted;
    SCENE_FIELDS_AFTER(MicrowaveBaking, roastFish, ovenFish, fishTray, CookedFish, fishRoasted, ovenRoasted)

private:
    Object& food() const override { return roastFish; }
    Object& ovenFood() const override { return ovenFish; }
    Object& roastFishHand() const { return props().roastFishnHand; }
    Object& handRoasted() const { return props().fishObjHand; }  // the fish itself, in the hands' copy
    Object& heldFood() const override { return roastFishHand(); }
    const Texts& texts() const override {
        static const Texts fish{"Take the marinated fish. ", "Put the marinated fish into microwave. ",
                                "Take the roasted fish from microwave. ", "Put the roasted fish on the shelf. "};
        return fish;
    }
    bool doorSoundAtFridge() const override { return true; }

    void roasted() override {
        // Here the cooked look goes on separate fish objects, not on the ones food(), ovenFood()
        // and heldFood() return. A new copy of the fish would have to join this list.
        for (Object* fish : {&*fishRoasted, &*ovenRoasted, &handRoasted()}) dress(*fish, CookedFish);
    }

    void served() override {
        // Unlike the chicken, nothing is moved: the tray already has its place and only needs
        // showing.
        fishTray->show();
        start(Succeed());
    }
};
REGISTER_COMPONENT(Level_BakeFish)

}  // namespace bloom
