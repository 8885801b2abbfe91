#include "engine/physics/collider.h"
#include "levels/kit/dress_change.h"

namespace bloom {

// She chooses a dress and changes into it.
class LevelDressChange : public DressChange {
public:
    Ref<IKControl> momIK;
    Ref<Object> momPos, momDressIK;
    Ref<CapsuleCollider> momCollider;
    SCENE_FIELDS_AFTER(DressChange, momIK, momPos, momDressIK, momCollider)

private:
    Ref<Object> momModel;

    Object& model() const override { return momModel; }
    IKControl& modelIK() const override { return momIK; }
    Collider& modelCollider() const override { return momCollider; }

    void begin() override {
        thirdPerson = refs().thirdPerson;
        thirdPersonCam = refs().thirdPersonCam;
        momModel = refs().momBlend;
        fpsController = refs().fpsCanvas;
        standAt(initPos);
        thirdPersonCam->show();
    }

    // The file gives her a parent of the size that keeps her at her own height at this scale.
    void atTheWashroom() override {
        momModel->placeAt(momPos);
        momModel->show();
        momModel->setLocalScale(vec3(1.2F));
        momIK->ikActive = true;
        momIK->rightHandObj = momDressIK;
    }
};
REGISTER_COMPONENT(LevelDressChange)

}  // namespace bloom
