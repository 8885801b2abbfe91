/*
 * Moves one diaper change forward step by step: a step puts away what led to it, then arms the
 * next object or listens for it, and short routines fill the gaps where time must pass. The baby
 * in the room is engaged at three points, to be picked up, undressed and dressed again. The hand
 * goals, the reach of the look ray and the drawer's tag are shared state that one step changes and
 * a later one restores, so steps can't be dropped or reordered singly.
 */
#include "core/flow/level_conductor.h"
#include "core/interaction/glow.h"
#include "core/interaction/look_ray.h"
#include "core/player/movers.h"
#include "engine/render/mesh_renderer.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Her first diaper: from the cot to the changing table, the old one into the bin, a fresh one from the drawer.
class Level31_ChangeDiaper : public LevelScript {
public:
    SharedMaterial diaperClean, diaperDirty;
    Ref<Object> initPos, babyTablePos, babyDressIKRight, babyDressIKLeft, diaper, trashBin, babyHands, babyPlaceTable;
    Ref<Object> diaperIK, diaperHand, diaperBin, diaperNew, diaperNew2, diaperNew3, diaperBabyHand, diaperHandNew;
    Ref<Object> secondDrawer, diaperActual;
    SCENE_FIELDS(diaperClean, diaperDirty, initPos, babyTablePos, babyDressIKRight, babyDressIKLeft, diaper, trashBin,
                 babyHands, babyPlaceTable, diaperIK, diaperHand, diaperBin, diaperNew, diaperNew2, diaperNew3,
                 diaperBabyHand, diaperHandNew, secondDrawer, diaperActual)

private:
    Object& baby() const { return refs().babyRoom; }
    // Returns a reference, so assigning to the call writes straight into the camera's
    // raycastModule.
    float& rayLength() const { return followCamera().get<raycastModule>().Ray_length; }
    // The spare diapers in one list, so that openDrawer and diaperPicked treat them alike. One
    // left out here would be neither shown nor armed when the drawer opens.
    std::array<Object*, 3> newDiapers() const { return {diaperNew.get(), diaperNew2.get(), diaperNew3.get()}; }

    void onStart() override {
        baby().show();
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        resumePlay();
        instruct("Go to baby room and pick baby from cot. ");
        // Three renderers start with the dirty material, and only diaperActual is given the clean
        // one later, in diaperChanged.
        diaperActual->get<MeshRenderer>().materials.at(0) = diaperDirty;
        ReferenceManager::Update_Material(diaperBabyHand->get<MeshRenderer>(), 0, diaperDirty);
        diaperHand->get<MeshRenderer>().materials.at(0) = diaperDirty;
        setFlag(baby(), "cry");
        refs().babyCry->play();
        armEngage(baby(), &Level31_ChangeDiaper::babyPicked);
    }

    void babyPicked() {
        sounds().pickUpSoundPlay();
        instruct("Put baby on changing table. ");
        hands().rightHandObj = babyDressIKRight;
        hands().LeftHandObj = babyDressIKLeft;
        hands().ikActive = true;
        disarmEngage(baby());
        baby().hide();
        // Two models stand for the one baby, one in the room and one in her mother's arms. The
        // "cry" flag is set on whichever comes into view, here and again in babyPlaced.
        babyHands->show();
        setFlag(babyHands, "cry");
        refs().babyCryHand->play();
        armEngage(babyPlaceTable, &Level31_ChangeDiaper::babyPlaced);
    }

    void babyPlaced() {
        sounds().pickUpSoundPlay();
        disarmEngage(babyPlaceTable);
        freeHands();
        babyHands->hide();
        showAt(baby(), babyTablePos);
        setFlag(baby(), "cry");
        refs().babyCry->play();
        refs().babyCryHand->stop();
        start(waitPlace());
    }

    Routine waitPlace() {
        disarmEngage(baby());
        listen(baby().get<engageScript>()._engageEvent, &Level31_ChangeDiaper::removeDiaper);
        // This second parts the laying down from the undressing: removeDiaper is already
        // listening, but the instruction and engageFunc come only after the wait.
        co_await seconds(1);
        instruct("Remove the dirty diaper. ");
        refs().engageFunc(baby());
    }

    // The bin is across the room, so the look ray reaches that far while the old diaper is in her hand.
    void removeDiaper() {
        sounds().pickUpSoundPlay();
        instruct("Throw it into trash bin. ");
        disarmEngage(baby());
        setFlag(baby(), "cry", false);
        refs().babyCry->stop();
        diaper->hide();
        diaperHand->show();
        hands().rightHandObj = diaperIK;
        hands().ikActive = true;
        armEngage(trashBin, &Level31_ChangeDiaper::diaperDumped);
        rayLength() = 8;
    }

    void diaperDumped() {
        disarmEngage(trashBin);
        sounds().pickUpSoundPlay();
        diaperHand->get<Mover>().enable();
        // The hand lets go at once, while the Mover carries the diaper away from it.
        hands().ikActive = false;
        hands().rightHandObj = nullptr;
        start(basketOn());
    }

    // The old diaper flies into the bin; half a second later it lies there, flown or not.
    Routine basketOn() {
        diaperHand->setLayer(0);
        co_await seconds(0.5F);
        diaperHand->hide();
        diaperBin->show();
        // Left at 8, the ray would reach the drawer from across the room. The 2 is a fixed number,
        // not the length saved before removeDiaper changed it, so a different reach has to be
        // entered here too.
        rayLength() = 2;
        instruct("Open drawer and take new diaper. ");
        armOpen(secondDrawer, &Level31_ChangeDiaper::openDrawer);
    }

    void openDrawer() {
        // The drawer loses its tag while the diapers in it are on offer, and diaperPicked gives it
        // back.
        secondDrawer->tag = "Untagged";
        for (Object* fresh : newDiapers()) {
            fresh->show();
            armPick(*fresh, &Level31_ChangeDiaper::diaperPicked);
        }
        instruct("Pick diaper. ");
        secondDrawer->get<GlowingMaterial_Setting>().Remove_Glowing();
    }

    // Whichever she takes, the other two stay in the drawer.
    void diaperPicked() {
        // The chosen diaper is disarmed along with the others, so that one pick leads to one
        // waitPick.
        for (Object* fresh : newDiapers()) disarmPick(*fresh);
        secondDrawer->tag = "interactable";
        sounds().pickUpSoundPlay();
        instruct("Put on the new diaper to baby. ");
        start(waitPick());
    }

    Routine waitPick() {
        co_await seconds(0.5F);
        listen(baby().get<engageScript>()._engageEvent, &Level31_ChangeDiaper::diaperChanged);
        refs().engageFunc(baby());
    }

    void diaperChanged() {
        // The object hidden in removeDiaper comes back as the fresh diaper; the clean material on
        // diaperActual makes the difference.
        diaper->show();
        diaperActual->get<MeshRenderer>().materials.at(0) = diaperClean;
        disarmEngage(baby());
        diaperHandNew->hide();
        hands().ikActive = false;
        setFlag(baby(), "laugh");
        refs().babyCry->stop();
        refs().babyLaugh->play();
        start(happyEnd());
    }

    Routine happyEnd() {
        // She laughs for three seconds, and the ad is requested before the level reports success.
        co_await seconds(3);
        refs().babyLaugh->stop();
        conductor().loadHouseAd();
        succeed();
    }
};
REGISTER_COMPONENT(Level31_ChangeDiaper)

}  // namespace bloom
