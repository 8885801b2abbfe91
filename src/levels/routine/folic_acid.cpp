#include "core/interaction/glow.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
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
    void onStart() override {
        controls().hide();
        placeRig(init);
        followCamera().show();
        armOpen(props().bedsideDrawer, &level12Script::drawerOpened);
        cameraEndCall();
        // The tablets that tumble out of the bottle look like the one in her palm.
        if (auto* tablet = firstRenderer(props().follicTablet); tablet && !tablet->materials.empty())
            for (Particles* pour : props().tabletPour->allBelow<Particles>())
                pour->colours = {tablet->materials.front()->tint};
    }

    void cameraEndCall() {
        resumePlay();
        instruct(instructions.at(0));
        listen(props().follicAcid->get<pickableObject>()._objEvent, &level12Script::follicPicked);
    }

    void drawerOpened() {
        instruct(instructions.at(1));
        Object& drawer = props().bedsideDrawer;
        drawer.get<GlowingMaterial_Setting>().Remove_Glowing();
        drawer.get<BoxCollider>().disable();  // so that the look ray reaches the bottle inside
        light(props().follicAcid, "pickable");
    }

    void follicPicked() {
        sounds().pickUpSoundPlay();
        props().bedsideDrawer->get<BoxCollider>().enable();
        hands().LeftHandObj = props().creamLeftIK->object();
        props().creamLeftIK->play(creamLeftClip);
        props().creamRightIK->play(creamRightClip);
        instruct(instructions.at(2));
        start(waitForTab());
    }

    Routine waitForTab() {
        co_await seconds(0.5F);
        props().follicTablet->show();
        co_await seconds(2);
        hands().LeftHandObj = {};
        hands().rightHandObj = {};  // the bottle is back, so nothing is left for her hand to hold up
        unlight(props().follicAcid);
        follicAcidNew->show();
        props().follicHand->hide();
        listen(tableBottle->get<pickableObject>()._objEvent, &level12Script::bottlePick);
        light(tableBottle, "pickable");
        instruct(instructions.at(2));
    }

    // The close-up of her drinking stays until the level is over.
    void bottlePick() {
        sounds().pickUpSoundPlay();
        posedMother().placeAt(momPos2);
        posedMother().show();
        finishInstructions();
        drinkCam->show();
        props().waterBottleHand->show();
        followCamera().hide();
        setFlag(posedMother(), "drink");
        start(waitWater());
    }

    Routine waitWater() {
        co_await seconds(1);
        controls().hide();
        props().drinkAudio->play();
        log::info("Start Sound");
        co_await seconds(4.5F);
        props().drinkAudio->stop();
        drank();
        co_await seconds(1);
        succeed();
    }

    static MeshRenderer* firstRenderer(const Object& thing) {
        const auto renderers = thing.allBelow<MeshRenderer>();
        return renderers.empty() ? nullptr : renderers.front();
    }
};
REGISTER_COMPONENT(level12Script)

}  // namespace bloom
