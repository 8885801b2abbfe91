// Getting changed: pick an outfit from the wardrobe, carry it to the washroom, and come out wearing it.
#pragma once

#include "blocks/characters/clothes.h"
#include "levels/kit/level_script.h"

namespace engine {
class Collider;
}

namespace bloom {

// A wardrobe's rail: per outfit number, the outfit hanging there and the copy carried in the hands. The key and an
// outfit's number are 1 in the preferences for the one worn, which no longer hangs there.
class WardrobeController : public Component {
public:
    std::vector<Ref<Object>> items;
    std::vector<std::string> dressMaterials;  // per outfit number, the clothes the wearer puts on for it
    int l = 0;                                // the outfit in the hands

    void DressNow();  // puts on the one chosen, if any
    void TurnOnHandDress(int k);
    void TurnOffHandDress();
    void ChangeDress();

protected:
    explicit WardrobeController(const char* key) : key_(key) {}
    virtual std::vector<Ref<Object>>& carried() = 0;
    virtual void wear(const std::string& outfit) = 0;
    virtual void changed() {}
    std::string key(int outfit) const { return key_ + std::to_string(outfit); }

private:
    void onStart() override;

    const char* key_;
};

// Her wardrobe.
class DressController : public WardrobeController {
public:
    std::vector<Ref<Object>> momHandDresses;
    Ref<Clothes> momBlend;
    SCENE_FIELDS(items, momHandDresses, dressMaterials, momBlend)

    DressController() : WardrobeController("itemM") {}

private:
    std::vector<Ref<Object>>& carried() override { return momHandDresses; }
    void wear(const std::string& outfit) override { momBlend->wear(outfit); }
};

// His wardrobe: both of his bodies, standing and lying, wear what he chose.
class FatherDressController : public WardrobeController {
public:
    std::vector<Ref<Object>> fatherHandDress;
    Ref<Clothes> fatherModel;
    OptionalRef<Clothes> fatherModelLay;
    SCENE_FIELDS(items, fatherHandDress, dressMaterials, fatherModel, fatherModelLay)

    FatherDressController() : WardrobeController("itemF") {}

private:
    std::vector<Ref<Object>>& carried() override { return fatherHandDress; }
    void wear(const std::string& outfit) override;
    void changed() override;
};

// Where the walk out of the washroom ends: it answers the one who walks it, by tag.
class DressChange;
class FinalPoint : public Component {
public:
    Ref<DressChange> ldc;
    SCENE_FIELDS(ldc)

protected:
    explicit FinalPoint(const char* walker) : walker_(walker) {}

private:
    void onTriggerEnter(Object& other) override;
    const char* walker_;
};

class finalPointScript : public FinalPoint {
public:
    finalPointScript() : FinalPoint("Mom") {}
};

class FinalPointFather : public FinalPoint {
public:
    FinalPointFather() : FinalPoint("husband") {}
};

// The level: what the two share. Each names its own people.
class DressChange : public LevelScript {
public:
    Ref<Object> corridorCam, initPos, checkPoint, dressChangePoint, finalPoint;
    OptionalRef<Object> doorway;  // straight out from the washroom door: walked to first, to go through it square
    Ref<ClipPlayer> washroomDoor;
    Clip leftDoorOpen, leftDoorClose;
    std::string dressPickText;
    Ref<Object> DressController, cupboardDoor;
    Event _changed, _shown;  // behind the closed door, and when the new outfit is shown off
    SCENE_FIELDS(corridorCam, initPos, washroomDoor, leftDoorOpen, leftDoorClose, checkPoint, dressChangePoint,
                 finalPoint, doorway, dressPickText, DressController, cupboardDoor, _changed, _shown)

    void finalPointReached();

protected:
    Ref<Object> thirdPerson, thirdPersonCam, fpsController;
    Ref<WardrobeController> _DC;

    virtual Object& model() const = 0;  // who walks into the washroom
    virtual IKControl& modelIK() const = 0;
    virtual Collider& modelCollider() const = 0;
    virtual void begin() = 0;  // the player at `initPos`, and what the code fetches
    virtual void pickedFromWardrobe() {}
    virtual void atTheWashroom() = 0;  // the model takes the player's place

    void onStart() override;
    void dressPicked();
    void checkPointDone();
    Routine waitForDressChange();
    Routine successWait();
};

}  // namespace bloom
