// Getting changed: pick an outfit from the wardrobe, carry it to the washroom, and come out wearing it.
#pragma once

#include "blocks/characters/clothes.h"
#include "levels/kit/level_script.h"

namespace bloom {

// A wardrobe's rail. Its children are the outfits, in the order of their numbers; the one being worn is missing.
class DressController : public Component {
public:
    Ref<Clothes> wearer;
    std::vector<Ref<Object>> momHandDresses;  // the copies that the wearer carries into the washroom
    SCENE_FIELDS(wearer, momHandDresses)

    void TurnOnHandDress(int k);
    void ChangeDress();

private:
    void onStart() override;

    int inHand_ = 0;
};

// Where the walk out of the washroom ends.
class finalPointScript : public Component {
public:
    Event reached;

    void onTriggerEnter(Object& other) override;
};

class DressChange : public LevelScript {
public:
    Ref<DressController> _DC;
    Ref<Object> corridorCam, initPos, momPos, momDressIK, checkPoint, dressChangePoint, finalPoint, cupboardDoor;
    Ref<ClipPlayer> washroomDoor;
    Clip leftDoorOpen, leftDoorClose;
    std::string dressPickText;
    Event _changed, _shown;  // behind the closed door, and when the new outfit is shown off
    SCENE_FIELDS(_DC, corridorCam, initPos, momPos, momDressIK, checkPoint, dressChangePoint, finalPoint, cupboardDoor,
                 washroomDoor, leftDoorOpen, leftDoorClose, dressPickText, _changed, _shown)

protected:
    virtual void begin() = 0;  // gives the player the mother or the husband at `initPos`

private:
    void onStart() override;
    void dressPicked();
    Routine checkPointDone();
    void finalPointReached();
    Object& model() const { return _DC->wearer->object(); }
};

}  // namespace bloom
