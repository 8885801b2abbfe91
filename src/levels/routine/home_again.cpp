#include "blocks/cutscenes/animation_events.h"
#include "engine/render/mesh_renderer.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Home from the hospital: she hangs up the car keys and puts her handbag away.
class level4Script : public LevelScript {
public:
    Ref<Object> levelCam, initPos;
    Ref<camAnimFunc> _caf2;
    Ref<Object> carKeyHand, carKeyTable;
    std::vector<Ref<Object>> carkeyrenderers;  // the keys on their holder
    Ref<Object> handBag, handPurse;            // in the posed mother's hand, and in the player's
    Ref<Object> handPurseObj, footSteps;       // where the bag goes, and the way there
    std::string firstInstruction;
    SCENE_FIELDS(levelCam, initPos, _caf2, carKeyHand, carKeyTable, carkeyrenderers, handBag, handPurse, handPurseObj,
                 footSteps, firstInstruction)
    SCENE_OPERATIONS(levelSuccess)

    void levelSuccess() { succeedAfter(1); }

private:
    void onStart() override {
        for (const auto& keys : carkeyrenderers) keys->hide();
        handBag->show();
        carKeyHand->show();
        placeRig(initPos);
        showAt(posedMother(), initPos);
        cutTo(levelCam);
        listen(_caf2->_camEvent, &level4Script::PutKey);
    }

    void PutKey() {
        handPurse->show();
        cutBack(levelCam);
        carKeyTable->show();
        armEngage(carKeyTable, &level4Script::KeyPlaced);
        instruct("Go to your bedroom and hang the car keys on the key holder.");
        footSteps->show();
    }

    void KeyPlaced() {
        disarmEngage(carKeyTable);
        carKeyHand->hide();
        for (const auto& keys : carkeyrenderers) keys->show();
        handBag->hide();
        footSteps->hide();
        instruct(firstInstruction);
        armEngage(handPurseObj, &level4Script::bagPlaced);
    }

    void bagPlaced() {
        disarmEngage(handPurseObj);
        handPurseObj->get<MeshRenderer>().enable();
        handPurse->hide();
        levelSuccess();
    }
};
REGISTER_COMPONENT(level4Script)

}  // namespace bloom
