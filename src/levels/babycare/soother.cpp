/*
 * Runs the level as a chain of armed steps: reaching the room arms the drawer, the open drawer
 * arms the soother, and the picked soother arms its place on the baby. A handler sets up just the
 * step after it, so the order of play is fixed. The crying starts at once and ends when the
 * soother is given.
 */
#include "core/interaction/glow.h"
#include "engine/render/mesh_renderer.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Her first cry at home: the soother is in the nursery's drawer, and it calms her.
class Level27_Soother : public LevelScript {
public:
    Ref<Object> initPos, inRoomCheck;
    SCENE_FIELDS(initPos, inRoomCheck)

private:
    Object& baby() const { return refs().babyRoom; }
    Object& drawer() const { return props().firstDrawer; }
    Object& sootherTable() const { return props().sootherTable; }
    Object& sootherBaby() const { return props().sootherBaby; }
    Object& TPerson() const { return rig(); }
    Object& TPersonCam() const { return followCamera(); }

    void onStart() override {
        controls().hide();
        baby().show();
        setFlag(baby(), "cry");
        refs().babyCry->play();
        TPersonCam().show();
        controls().show();
        walkTo(inRoomCheck, &Level27_Soother::OpenDrawerPlease);  // the room's checkpoint shows only now
        TPerson().setPosition(initPos->position());
        TPersonCam().setRotation(initPos->rotation());
        instruct("Baby is hungry and crying. Go to her room.");
    }

    void OpenDrawerPlease() {
        instruct("Open the drawer and find soother.");
        armOpen(drawer(), &Level27_Soother::drawerOpened);
    }

    // The drawer stays open while the soother is out of it.
    void drawerOpened() {
        // drawerOn puts the "interactable" tag back, but it is started only from sootherPicked, so
        // the drawer goes without that tag for as long as the soother lies in it.
        drawer().tag = "Untagged";
        instruct("Collect soother from drawer.");
        drawer().get<interactableObject>()._firstEvent = {};
        drawer().get<GlowingMaterial_Setting>().Remove_Glowing();
        armPick(sootherTable(), &Level27_Soother::sootherPicked);
    }

    void sootherPicked() {
        sounds().pickUpSoundPlay();
        sootherTable().get<GlowingMaterial_Setting>().Remove_Glowing();
        instruct("Give it to the baby.");
        // The soother at her mouth is shown with its renderer off: it is there to be engaged, yet
        // she still appears without one until sootherEngage turns the renderer on.
        sootherBaby().get<MeshRenderer>().disable();
        sootherBaby().show();
        armEngage(sootherBaby(), &Level27_Soother::sootherEngage);
        start(drawerOn());
    }

    Routine drawerOn() {
        co_await seconds(0.3F);
        drawer().tag = "interactable";
    }

    void sootherEngage() {
        props().sootherHand->hide();
        sootherBaby().get<MeshRenderer>().enable();
        refs().refreshIK();
        disarmEngage(sootherBaby());
        // "cry" is cleared before "suck" is set, so the two flags are not on together.
        setFlag(baby(), "cry", false);
        refs().babyCry->stop();
        setFlag(baby(), "suck");
        refs().feedSound->play();
        start(Success());
    }

    Routine Success() {
        co_await seconds(3);
        refs().feedSound->stop();
        succeed();
    }
};
REGISTER_COMPONENT(Level27_Soother)

}  // namespace bloom
