/*
 * Fits the shared dress-changing flow to the husband by filling in its hooks: which model, hand
 * control and collider it works on, how the level opens, and how he appears at the washroom. begin
 * must set the inherited rig, camera and controls before it uses them.
 */
#include "core/interaction/glow.h"
#include "engine/physics/collider.h"
#include "levels/kit/dress_change.h"

namespace bloom {

// David chooses a shirt from his wardrobe and changes into it.
class LevelFatherDressChange : public DressChange {
public:
    Ref<IKControl> husbandIK;
    Ref<Object> husbandPos, fatherModelDressIK;
    Ref<CapsuleCollider> fatherCollider;
    SCENE_FIELDS_AFTER(DressChange, husbandIK, husbandPos, fatherModelDressIK, fatherCollider)

private:
    Ref<Object> fatherModel;

    Object& model() const override { return fatherModel; }
    IKControl& modelIK() const override { return husbandIK; }
    Collider& modelCollider() const override { return fatherCollider; }

    void begin() override {
        thirdPerson = refs().thirdPerson;
        thirdPersonCam = refs().husbandArms;
        fatherModel = refs().husbandCharacter;
        // The inherited camera field now holds his arms, so the ordinary follow camera is hidden
        // separately through followCamera().
        fpsController = refs().fpsCanvas;
        followCamera().hide();
        standAt(initPos);
        thirdPerson->show();
        thirdPersonCam->show();
        controls().show();
        auto& carrying = fatherModel->get<IKControl>();
        carrying.rightHandObj = fatherModelDressIK;
        carrying.ikActive = true;
    }

    void pickedFromWardrobe() override { cupboardDoor->get<GlowingMaterial_Setting>().Remove_Glowing(); }

    void atTheWashroom() override {
        // He is placed before he is shown, so he never appears at his old spot.
        fatherModel->placeAt(husbandPos);
        fatherModel->show();
        husbandIK->enable();
        husbandIK->ikActive = true;
    }
};
REGISTER_COMPONENT(LevelFatherDressChange)

}  // namespace bloom
