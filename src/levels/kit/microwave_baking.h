// Dinner from the microwave: from the fridge, onto the turntable, a countdown with the light on, and out again roasted
// for the last place. David sits at the dining table meanwhile. The dishes and where the roast goes differ.
#pragma once

#include "engine/render/material.h"
#include "levels/kit/level_script.h"

namespace bloom {

class MicrowaveBaking : public LevelScript {
public:
    Ref<Object> ovenDoor, ovenPlaceObj, ovenInteract, ovenLight, tablePlaceObj, ovenPlate;
    Ref<Object> initPos, husbandSitPos;
    Clip ovenDoorCloseClip, ovenInteractClip, ovenDoorOpenClip;
    SCENE_FIELDS(ovenDoor, ovenPlaceObj, ovenInteract, ovenLight, tablePlaceObj, ovenPlate, initPos, husbandSitPos,
                 ovenDoorCloseClip, ovenInteractClip, ovenDoorOpenClip)

    // Gives every surface of that material's name at or below `thing` the material itself.
    static void dress(Object& thing, const SharedMaterial& look);

protected:
    struct Texts {
        std::string take, putIn, takeRoasted, lastPlace;
    };
    virtual Object& food() const = 0;      // in the fridge
    virtual Object& ovenFood() const = 0;  // on the turntable
    virtual Object& heldFood() const = 0;  // in both hands
    virtual const Texts& texts() const = 0;
    virtual bool doorSoundAtFridge() const = 0;  // the oven-door sound as the fridge opens, not the microwave
    virtual void roasted() = 0;                  // it has left the microwave: put the cooked look on
    virtual void served() = 0;                   // it stands at its last place, and nothing is in hand

    Object& lowerDoor() const { return props().LowerDoor; }  // the fridge's
    IKControl& _IKMain() const { return hands(); }
    Routine Succeed();

private:
    void onStart() override;
    void DoorOpened();
    void PickChicken();
    void OvenOpened();
    void RoastPlacedOven();
    Routine ClosingDoor();
    void OvenInteracted();
    void TimeEnd();
    void ChickenPicked();
    void RoastServed();
    void playDoor(const Clip& clip);
};

}  // namespace bloom
