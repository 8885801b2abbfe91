#include "core/flow/level_conductor.h"
#include "core/interaction/glow.h"
#include "engine/physics/collider.h"
#include "levels/kit/level_script.h"

namespace bloom {

// An iced coffee: sugar and then coffee stirred into a glass of water, seen over her arms, ice from the fridge, and
// the glass set on the tray.
class level9Script : public LevelScript {
public:
    Ref<Object> thirdPerson, thirdPersonCam, fpsController;
    Ref<Object> animArm;  // her arms at the counter, with their own camera
    Ref<Object> initPos;
    Ref<GamePlayManager> _gm;
    Ref<IKControl> _IKTPS;
    std::vector<std::string> instructions;  // entries 1, 2, 5, 6 and 7 are shown
    Ref<pickableObject> _glassPick, _coffeePick, _sugarPick, _iceBowlEvent;
    Ref<interactableObject> _fridgeOpen;
    Ref<engageScript> _trayEvent, iceBlockEvent;
    Ref<Object> sugarJar, coffeeJar, sugarHandNew, coffeeHandNew, spoonNew;
    Ref<Object> coffeeGlass, coffeeGlassWater, liquid, glassHand;
    Ref<Object> fridgeDoor, iceBowlFridge, iceBowlHand, iceCubeBowlShelf, iceBlock, iceCubeGlass, iceCubeGlassHand;
    Ref<Object> tray, coffeeGlassTray;
    Ref<ClipPlayer> spoonrightAnim;  // moves the stirring hand's goal
    Clip spoonRightIKAnimClip;
    Ref<mainMenuAudio> mmAudio;
    Ref<IKControl> ArmsAvatar;
    Ref<Object> sugarIKRight, sugarIKLeft;
    SCENE_FIELDS(thirdPerson, thirdPersonCam, fpsController, animArm, initPos, _gm, _IKTPS, instructions, _glassPick,
                 _coffeePick, _sugarPick, _iceBowlEvent, _fridgeOpen, _trayEvent, iceBlockEvent, sugarJar, coffeeJar,
                 sugarHandNew, coffeeHandNew, spoonNew, coffeeGlass, coffeeGlassWater, liquid, glassHand, fridgeDoor,
                 iceBowlFridge, iceBowlHand, iceCubeBowlShelf, iceBlock, iceCubeGlass, iceCubeGlassHand, tray,
                 coffeeGlassTray, spoonrightAnim, spoonRightIKAnimClip, mmAudio, ArmsAvatar, sugarIKRight, sugarIKLeft)

private:
    void onStart() override {
        thirdPerson->placeAt(initPos);
        thirdPersonCam->show();
        light(sugarJar, "pickable");
        listen(_sugarPick->_objEvent, &level9Script::sugarPicked);
        instruct(instructions.at(1));
    }

    void sugarPicked() {
        stirringCloseUp(sugarHandNew, sugarJar);
        start(sugarMixed());
    }

    Routine sugarMixed() {
        instruct("Adding sugar....");
        fpsController->hide();
        co_await seconds(1);
        spoonrightAnim->play(spoonRightIKAnimClip);
        co_await seconds(8);
        instruct(instructions.at(2));
        sugarJar->show();
        sugarHandNew->hide();
        backFromCloseUp();
        unlight(sugarJar);
        light(coffeeJar, "pickable");
        listen(_coffeePick->_objEvent, &level9Script::coffeePicked);
    }

    void coffeePicked() {
        stirringCloseUp(coffeeHandNew, coffeeJar);
        start(waitCoffee());
    }

    Routine waitCoffee() {
        fpsController->hide();
        co_await seconds(1);
        spoonrightAnim->play(spoonRightIKAnimClip);
        co_await seconds(8);
        fpsController->show();
        instruct(instructions.at(2));
        coffeeJar->show();
        coffeeHandNew->hide();
        liquid->show();
        coffeeGlassWater->hide();
        backFromCloseUp();
        unlight(coffeeJar);
        light(fridgeDoor, "interactable");
        listen(_fridgeOpen->_firstEvent, &level9Script::fridgeOpened);
        instruct(instructions.at(5));
    }

    // The door then stays open: shut again, it would hide the ice where nothing glows to bring it back.
    void fridgeOpened() {
        unlight(*fridgeDoor);
        iceBowlFridge->show();
        light(iceBowlFridge, "pickable");
        listen(_iceBowlEvent->_objEvent, &level9Script::icePicked);
    }

    void icePicked() {
        mmAudio->pickUpSoundPlay();
        instruct(instructions.at(6));
        coffeeGlass->tag = "Untagged";
        iceBlock->show();
        coffeeGlass->get<BoxCollider>().disable();  // the ice goes in from above, where the glass would take the ray
        light(iceBlock, "engage");
        listen(iceBlockEvent->_engageEvent, &level9Script::iceCubePlaced);
    }

    // A press lingers over a few frames, and each would put the ice in again: the place is done with at once.
    void iceCubePlaced() {
        disarmEngage(iceBlock);
        start(placing());
    }

    Routine placing() {
        co_await seconds(0.2F);
        iceCubeBowlShelf->show();
        iceBowlHand->hide();
        _IKTPS->ikActive = false;
        iceCubeGlass->show();
        iceCubeGlassHand->show();
        start(waitForGlass());
        iceBlock->get<BoxCollider>().disable();
        iceBlock->hide();
        coffeeGlass->get<BoxCollider>().enable();
    }

    Routine waitForGlass() {
        co_await seconds(1.5F);
        instruct(instructions.at(7));
        light(coffeeGlass, "pickable");
        coffeeGlass->show();
        listen(_glassPick->_objEvent, &level9Script::placeInTray);
    }

    void placeInTray() {
        light(tray, "engage");
        listen(_trayEvent->_engageEvent, &level9Script::placed);
        instruct(instructions.at(7));
    }

    void placed() {
        glassHand->hide();
        mmAudio->pickUpSoundPlay();
        _IKTPS->ikActive = false;
        coffeeGlassTray->show();
        disarmEngage(tray);  // untagged, unlit, and deaf to the rest of the press
        start(completed());
    }

    Routine completed() {
        instruct("Task Completed!");
        co_await seconds(1);
        _gm->Success();
    }

    // The view drops to her arms at the counter: the jar in her left hand, the spoon in her right. The spoon stays
    // in the glass afterwards.
    void stirringCloseUp(Object& jarInHand, Object& jarOnCounter) {
        mmAudio->pickUpSoundPlay();
        spoonNew->show();
        thirdPersonCam->hide();
        animArm->show();
        ArmsAvatar->rightHandObj = sugarIKRight;
        ArmsAvatar->LeftHandObj = sugarIKLeft;
        jarInHand.show();
        jarOnCounter.hide();
    }

    void backFromCloseUp() {
        fpsController->show();
        animArm->hide();
        thirdPersonCam->show();
    }
};
REGISTER_COMPONENT(level9Script)

}  // namespace bloom
