#include "core/interaction/glow.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Her folic acid: the bottle from the bedside drawer, a tablet into her palm, and a long drink of water.
class level12Script : public LevelScript {
public:
    Ref<Object> drinkCam, init, momPos2;
    std::vector<std::string> instructions;  // 0 at the start, 1 with the drawer open, 2 for the tablet and the water
    Clip creamLeftClip, creamRightClip;
    Ref<Object> follicAcidNew, tableBottle;
    SCENE_FIELDS(drinkCam, init, momPos2, instructions, creamLeftClip, creamRightClip, follicAcidNew, tableBottle)

private:
    Ref<pickableObject> _poFollic, _po2Bottle;
    Ref<IKControl> _IK;
    Ref<interactableObject> _DfirstEvent;
    Ref<ClipPlayer> creamLeftIK, creamRightIK;
    Ref<mainMenuAudio> mmAudio;
    Ref<AudioSource> drinkAudio;
    Ref<Object> tabletPour, drawer, momModel, thirdPerson, thirdPersonCam, fpsControl;
    Ref<Object> follicTablet, follicAcid, follicHand, waterBottleHand;
    SharedMaterial tabletMat;

    void onStart() override {
        momModel = refs().momBlend;
        thirdPerson = refs().thirdPerson;
        thirdPersonCam = refs().thirdPersonCam;
        fpsControl = refs().fpsCanvas;
        mmAudio = refs().mainAudio;
        _IK = refs()._IK;
        drawer = props().bedsideDrawer;
        _DfirstEvent = drawer->get<interactableObject>();
        follicTablet = props().follicTablet;
        follicAcid = props().follicAcid;
        _poFollic = follicAcid->get<pickableObject>();
        follicHand = props().follicHand;
        waterBottleHand = props().waterBottleHand;
        creamLeftIK = props().creamLeftIK;
        creamRightIK = props().creamRightIK;
        drinkAudio = props().drinkAudio;
        tabletPour = props().tabletPour;
        _po2Bottle = tableBottle->get<pickableObject>();

        fpsControl->hide();
        thirdPerson->placeAt(init);
        thirdPersonCam->show();
        light(drawer, "interactable");
        listen(_DfirstEvent->_firstEvent, &level12Script::drawerOpened);
        cameraEndCall();
        tabletMat = pourLike(follicTablet, tabletPour);
    }

    void cameraEndCall() {
        fpsControl->show();
        instruct(instructions.at(0));
        listen(_poFollic->_objEvent, &level12Script::follicPicked);
    }

    // Its mesh is out of the way of the look ray while it stands open, so that the bottle inside can be aimed at.
    void drawerOpened() {
        instruct(instructions.at(1));
        drawer->get<GlowingMaterial_Setting>().Remove_Glowing();
        drawer->get<MeshCollider>().disable();
        light(follicAcid, "pickable");
    }

    void follicPicked() {
        mmAudio->pickUpSoundPlay();
        drawer->get<MeshCollider>().enable();
        _IK->LeftHandObj = creamLeftIK->object();
        creamLeftIK->play(creamLeftClip);
        creamRightIK->play(creamRightClip);
        instruct(instructions.at(2));
        start(waitForTab());
    }

    Routine waitForTab() {
        co_await seconds(0.5F);
        follicTablet->show();
        co_await seconds(2);
        _IK->LeftHandObj = nullptr;
        _IK->rightHandObj = nullptr;  // the bottle is back, so nothing is left for her hand to hold up
        follicAcid->tag = "Untagged";
        follicAcidNew->show();
        follicHand->hide();
        listen(_po2Bottle->_objEvent, &level12Script::bottlePick);
        light(tableBottle, "pickable");
        instruct(instructions.at(2));
    }

    // The close-up of her drinking stays until the level is over; the rig stays where she stood.
    void bottlePick() {
        mmAudio->pickUpSoundPlay();
        momModel->placeAt(momPos2);
        momModel->show();
        drinkCam->show();
        waterBottleHand->show();
        thirdPersonCam->hide();
        setFlag(momModel, "drink");
        start(waitWater());
    }

    Routine waitWater() {
        co_await seconds(1);
        fpsControl->hide();
        drinkAudio->play();
        log::info("Start Sound");
        co_await seconds(4.5F);
        drinkAudio->stop();
        drank();
        co_await seconds(1);
        succeed();
    }
};
REGISTER_COMPONENT(level12Script)

}  // namespace bloom
