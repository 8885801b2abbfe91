#include "blocks/cutscenes/animation_events.h"
#include "core/flow/level_conductor.h"
#include "engine/render/mesh_renderer.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Home from the hospital: she hangs up the car keys and puts her handbag away.
class level4Script : public LevelScript {
public:
    Ref<Object> levelCam, fpsController;
    Ref<Object> handPurse;             // the bag in her hand while she carries it
    Template handPurseObj, footSteps;  // where the bag goes, and the way there: copied as the level is made
    Ref<Object> handBag;               // in the posed mother's hand as she comes in
    Ref<Object> carKeyHand, carKeyTable;
    Ref<Object> initPos, handBagPos, footPos;
    Ref<camAnimFunc> _caf2;
    Ref<GamePlayManager> _gmp;
    std::string firstInstruction;
    std::vector<Ref<Object>> carkeyrenderers;  // the keys on their holder
    SCENE_FIELDS(levelCam, fpsController, handPurse, handPurseObj, handBag, footSteps, carKeyHand, carKeyTable, initPos,
                 handBagPos, footPos, _caf2, _gmp, firstInstruction, carkeyrenderers)
    SCENE_OPERATIONS(levelSuccess)

    void levelSuccess() { start(endingLevel()); }

private:
    Ref<Object> momBlend, thirdpersonCam, thirdPerson;
    Ref<Object> bagPlace, way;  // the copies

    void onCreate() override {
        momBlend = refs().momBlend;
        thirdpersonCam = refs().thirdPersonCam;
        thirdPerson = refs().thirdPerson;
        bagPlace = world().instantiate(handPurseObj, &object());
        way = world().instantiate(footSteps, &object());
        bagPlace->setPosition(handBagPos->position());
        way->setPosition(footPos->position());
        for (const auto& keys : carkeyrenderers) keys->hide();
    }

    void onStart() override {
        handBag->show();
        fpsController->hide();
        levelCam->show();
        momBlend->placeAt(initPos);
        standAt(initPos);
        momBlend->show();
        listen(_caf2->_camEvent, &level4Script::PutKey);
        carKeyHand->show();
        start(initiateCam());
    }

    // The follow camera takes its place behind her before the cut-scene hides it.
    Routine initiateCam() {
        thirdPerson->show();
        thirdpersonCam->show();
        co_await seconds(0.3F);
        thirdpersonCam->hide();
    }

    void PutKey() {
        handPurse->show();
        fpsController->show();
        momBlend->hide();
        thirdpersonCam->show();
        thirdPerson->show();
        carKeyTable->show();
        armEngage(carKeyTable, &level4Script::KeyPlaced);
        levelCam->hide();
        instruct("Go to your bedroom and hang the car keys on the key holder.");
        way->show();
    }

    void KeyPlaced() {
        disarmEngage(carKeyTable);
        carKeyHand->hide();
        for (const auto& keys : carkeyrenderers) keys->show();
        camAnimationEnd();
    }

    void camAnimationEnd() {
        handBag->hide();
        instruct(firstInstruction);
        armEngage(bagPlace, &level4Script::checkPointFunc);
    }

    void checkPointFunc() {
        disarmEngage(bagPlace);
        bagPlace->get<MeshRenderer>().enable();
        handPurse->hide();
        start(endingLevel());
    }

    Routine endingLevel() {
        co_await seconds(1);
        _gmp->Success();
    }
};
REGISTER_COMPONENT(level4Script)

}  // namespace bloom
