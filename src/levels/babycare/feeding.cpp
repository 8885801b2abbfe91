/*
 * Plays the feeding as a chain of steps, where each step arms the next object and names the method
 * to run when it is used. The soother goes from the baby to the drawer, the bib from the drawer to
 * the baby, and then the feeder is given and the camera moves to the cot. The baby's "suck" and
 * "cry" flags and their sounds follow the steps. The right hand holds the feeder throughout, while
 * the left carries the soother and then the bib.
 */
#include "core/interaction/glow.h"
#include "core/player/follow_camera.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "levels/kit/level_script.h"

namespace bloom {

// With the warm feeder in her right hand she swaps the soother for a bib, and feeds her daughter.
class Level29_BabyFeed : public LevelScript {
public:
    Ref<Object> initPos, handFeederIK, handCotPos;
    Clip handToBabyAnim;
    // Goes to `glide` as the time of the camera's way to the cot, together with `elapsedTime`.
    float animTime = 10;
    SCENE_FIELDS(initPos, handFeederIK, handCotPos, handToBabyAnim, animTime)

private:
    float elapsedTime = 0;  // of the glide down to the cot

    Object& baby() const { return refs().babyRoom; }
    Object& drawer() const { return props().firstDrawer; }
    Object& sootherMouth() const { return props().sootherBaby; }
    IKControl& _AllAvatarsIK() const { return hands(); }

    void onStart() override {
        baby().show();
        instruct("Pick feeder.");
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        resumePlay();
        // The target is set before the reaching is switched on, and the feeder's parts are shown
        // after that.
        _AllAvatarsIK().rightHandObj = handFeederIK;
        _AllAvatarsIK().ikActive = true;
        props().feederHand->show();
        props().feederMilkHand->show();
        props().babyMilk->show();
        props().sootherTable->hide();
        sootherMouth().show();
        setFlag(baby(), "suck");
        instruct("Go to baby room and take soother from baby.");
        armPick(sootherMouth(), &Level29_BabyFeed::openDrawer);
    }

    void openDrawer() {
        instruct("Now open drawer. ");
        setFlag(baby(), "suck", false);
        setFlag(baby(), "cry");
        refs().babyCry->play();
        // When `action` is set already, the step goes straight on, since waiting for the first
        // event could leave the player stuck.
        if (drawer().get<interactableObject>().action) return drawerOpened();
        drawer().get<GlowingMaterial_Setting>().enable();
        drawer().get<GlowingMaterial_Setting>().Add_Glowing();
        // The tag lets the player use the drawer; `drawerOpened` takes it away again.
        drawer().tag = "interactable";
        listen(drawer().get<interactableObject>()._firstEvent, &Level29_BabyFeed::drawerOpened);
    }

    // The drawer stays open until the bib is out of it.
    void drawerOpened() {
        // Without the tag the drawer cannot be shut on the soother or the bib. `drawerOn` gives it
        // back.
        drawer().tag = "Untagged";
        drawer().get<GlowingMaterial_Setting>().Remove_Glowing();
        instruct("Put soother in drawer.");
        // Cleared so that a later use of the drawer does not run this step again.
        drawer().get<interactableObject>()._firstEvent = {};
        // The soother is in place but not drawn, so the player can aim at the spot where it will
        // lie. `sootherPlaced` turns the drawing on. The bib on the baby is handled the same way.
        props().sootherTable->get<MeshRenderer>().disable();
        props().sootherTable->show();
        armEngage(props().sootherTable, &Level29_BabyFeed::sootherPlaced);
    }

    void sootherPlaced() {
        sounds().pickUpSoundPlay();
        instruct("Pick bib from Drawer.");
        props().sootherTable->get<MeshRenderer>().enable();
        props().sootherHand->hide();
        // Frees the left hand for the bib. The right hand's target stays, as it still holds the
        // feeder.
        _AllAvatarsIK().LeftHandObj = nullptr;
        disarmEngage(props().sootherTable);
        armPick(props().bibCupboard, &Level29_BabyFeed::bibPicked);
    }

    void bibPicked() {
        sounds().pickUpSoundPlay();
        instruct("Put bib on baby. ");
        props().bibBaby->get<MeshRenderer>().disable();
        props().bibBaby->show();
        armEngage(props().bibBaby, &Level29_BabyFeed::babyBibPlaced);
        start(drawerOn());
    }

    Routine drawerOn() {
        // A short wait after the bib is taken, so that the same press does not also shut the
        // drawer.
        co_await seconds(0.3F);
        drawer().tag = "interactable";
    }

    void babyBibPlaced() {
        instruct("Give feeder to baby. ");
        props().bibBaby->get<MeshRenderer>().enable();
        disarmEngage(props().bibBaby);
        props().bibHand->hide();
        _AllAvatarsIK().LeftHandObj = nullptr;
        start(waitFeeder());
    }

    Routine waitFeeder() {
        instruct("Put feeder in mouth of your baby. ");
        co_await seconds(0.5F);
        // The spot at the mouth is armed while bottle, cap and milk are hidden, so the baby does
        // not seem to have the feeder yet. `GivingFeeder` shows them once the hand has arrived.
        props().feederBaby->show();
        props().babyFeederBottle->hide();
        props().babyFeederCap->hide();
        props().babyMilk->hide();
        armEngage(props().feederBaby, &Level29_BabyFeed::feedingStarted);
    }

    void feedingStarted() {
        // Disarmed before the routine starts, so that a second press cannot start another feeding.
        disarmEngage(props().feederBaby);
        start(GivingFeeder());
    }

    // Her view comes down to the cot as she bends over it, and the feeder goes to the baby's mouth.
    Routine GivingFeeder() {
        rig().hide();
        // Switched off before the glide, or the following would pull against the movement of the
        // same camera.
        followCamera().get<ThirdPersonCamera>().disable();
        refs().fpsNonDrag->hide();
        // Nothing below runs until the camera has arrived, so the hand's clip is seen from the
        // cot.
        co_await glide(followCamera(), handCotPos, animTime, &elapsedTime, "Lerping");
        log::debug("GivingFeeder");
        handFeederIK->get<ClipPlayer>().play(handToBabyAnim);
        co_await seconds(1);
        props().babyFeederBottle->show();
        props().babyFeederCap->show();
        props().babyMilk->show();
        // The feeder in the hand vanishes in the same step as the one at the mouth appears, so one
        // feeder is seen.
        props().feederHand->hide();
        // Undoes what `openDrawer` began: sucking replaces crying, in the flags and in the sound.
        setFlag(baby(), "suck");
        setFlag(baby(), "cry", false);
        refs().babyCry->stop();
        refs().feedSound->play();
        _AllAvatarsIK().LeftHandObj = nullptr;
        start(completedLevel());
    }

    Routine completedLevel() {
        // The baby is heard feeding for two seconds, and then the level is won.
        co_await seconds(2);
        refs().feedSound->stop();
        succeed();
    }
};
REGISTER_COMPONENT(Level29_BabyFeed)

}  // namespace bloom
