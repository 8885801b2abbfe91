// Food and drink that answer to the events of a close-up's clip.
#include "core/player/hand_ik.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"

namespace bloom {

// A spoonful is shown by getIt and shrunk away by pourIt. Both use spoonObject without checking
// it, so it must have been filled in before either is called.
class sugarCoffeePour : public Component {
public:
    OptionalRef<Object> spoonObject;  // an assignParticle may fill it in later
    OptionalRef<AudioSource> stirAudio;
    SCENE_FIELDS(spoonObject, stirAudio)
    SCENE_OPERATIONS(getIt, pourIt, startStirSound, stopStirSound)

    // The last spoonful shrank away, so the next one is given its size back.
    void getIt() {
        // Until the first pour the spoonful keeps the size it has in the scene; after that it
        // comes back at a scale of exactly 1.
        if (poured) spoonObject->setLocalScale(vec3(1));
        spoonObject->show();
    }
    // The size drops to 0.8, 0.5 and 0.2 at about 0.05, 0.10 and 0.15 seconds, and the spoonful is
    // hidden at about 0.20.
    Routine pourIt() {
        poured = true;
        for (const float left : {0.8F, 0.5F, 0.2F}) {
            co_await seconds(0.05F);
            spoonObject->setLocalScale(vec3(left));
        }
        co_await seconds(0.05F);
        spoonObject->hide();
    }
    void startStirSound() { stirAudio->play(); }
    void stopStirSound() { stirAudio->stop(); }

private:
    bool poured = false;
};
REGISTER_COMPONENT(sugarCoffeePour)

class assignParticle : public Component {
public:
    Ref<sugarCoffeePour> _pH;
    Ref<Object> activeObject;
    SCENE_FIELDS(_pH, activeObject)

private:
    // Runs at each enabling, so several of these can take turns at handing over their own
    // spoonful. The poured flag stays with the sugarCoffeePour, so a new spoonful given after a
    // pour is also set to scale 1.
    void onEnable() override { _pH->spoonObject = activeObject; }
};
REGISTER_COMPONENT(assignParticle)

class pourFunc : public Component {
public:
    Event _pourEvent;
    Ref<IKControl> _IK;
    SCENE_FIELDS(_pourEvent, _IK)
    SCENE_OPERATIONS(pouringCall)

    void pouringCall() {
        // The listeners run while the left hand still has its target; only then is the hand let
        // go.
        _pourEvent.invoke();
        _IK->LeftHandObj = nullptr;
    }
};
REGISTER_COMPONENT(pourFunc)

// The feeder fills in three spoonfuls.
class powderMilkController : public Component {
public:
    Ref<Object> spoonHeap;
    std::vector<Ref<Object>> feederHeap;
    SCENE_FIELDS(spoonHeap, feederHeap)
    SCENE_OPERATIONS(powderPick, powdrerDone)

    void powderPick() { spoonHeap->show(); }
    void powdrerDone() {
        spoonHeap->hide();
        // Calls one to three show heaps 0, 1 and 2. Later calls only empty the spoon. The list
        // needs three entries, since at() throws on a shorter one.
        if (count <= 2) feederHeap.at(count)->show();
        ++count;
    }

private:
    std::size_t count = 0;
};
REGISTER_COMPONENT(powderMilkController)

class CapsulePourScript : public Component {
public:
    bool capsuleActive = false;
    OptionalRef<Object> capsuleParticles;
    SCENE_FIELDS(capsuleActive, capsuleParticles)
    SCENE_OPERATIONS(capsuleOn, capsuleOff)

    void capsuleOn() { pour(true); }
    void capsuleOff() { pour(false); }

private:
    void pour(bool pouring) {
        // capsuleActive gates both directions: once it is false, capsuleOff no longer hides
        // particles that are already showing.
        if (capsuleActive && capsuleParticles) capsuleParticles->setActive(pouring);
    }
};
REGISTER_COMPONENT(CapsulePourScript)

class AppleCutScript : public Component {
public:
    Ref<Animator> AppleCtrl;
    SCENE_FIELDS(AppleCtrl)
    SCENE_OPERATIONS(AppleRotate, AppleCut)

    void AppleRotate() { AppleCtrl->raiseFlag("rotate"); }
    void AppleCut() { AppleCtrl->raiseFlag("pieces"); }
};
REGISTER_COMPONENT(AppleCutScript)

class butterFade : public Component {
public:
    Clip butterFadeClip;
    Ref<ClipPlayer> butterAnim;
    SCENE_FIELDS(butterFadeClip, butterAnim)

private:
    void onEnable() override {
        // The clip goes in first, because playDefault is not told which one to play.
        butterAnim->clip = butterFadeClip;
        butterAnim->playDefault();
    }
};
REGISTER_COMPONENT(butterFade)

class waterCanScript : public Component {
public:
    Ref<Object> waterGlass, waterPartices, waterCam, newPos;
    Ref<AudioSource> waterPour;
    SCENE_FIELDS(waterGlass, waterPartices, waterCam, newPos, waterPour)
    SCENE_OPERATIONS(waterOn, waterOff)

    void waterOn() {
        waterPartices->show();
        waterGlass->show();
        waterGlass->get<ClipPlayer>().enable();
        waterPour->play();
    }
    // The glass stays in view; only the stream and its sound end.
    void waterOff() {
        waterPartices->hide();
        waterPour->stop();
    }

private:
    void onStart() override {
        // Only the position is taken from newPos; the camera keeps its own rotation.
        waterCam->setPosition(newPos->position());
        waterGlass->hide();
    }
};
REGISTER_COMPONENT(waterCanScript)

// Index for index, the two lists hold the same piece on the fork and in the bowl. The last always stays in the bowl.
class forkSaladHandler : public Component {
public:
    std::vector<Ref<Object>> saladFork, saladTablePieces;
    SCENE_FIELDS(saladFork, saladTablePieces)
    SCENE_OPERATIONS(saladPicked, saladEaten)

    void saladPicked() {
        // The upper bound is left out of the draw, so five pieces give an index from 0 to 3. The
        // index is kept for saladEaten, which must hide the same piece that was put on the fork.
        // Nothing excludes earlier picks, so a piece can come up twice.
        a = std::size_t(world().random().range(0, int(saladFork.size()) - 1));
        log::debug("aaa{}", a);
        saladFork.at(a)->show();
        saladTablePieces.at(a)->hide();
    }
    void saladEaten() { saladFork.at(a)->hide(); }

private:
    std::size_t a = 0;
};
REGISTER_COMPONENT(forkSaladHandler)

// Shows any group but the last.
class FoodRandomize : public Component {
public:
    std::vector<Ref<Object>> foodGroups;
    SCENE_FIELDS(foodGroups)

private:
    void onStart() override {
        // With four groups the index is 0, 1 or 2. The other groups are not hidden here, so they
        // have to be hidden in the scene already.
        foodGroups.at(std::size_t(world().random().range(0, int(foodGroups.size()) - 1)))->show();
    }
};
REGISTER_COMPONENT(FoodRandomize)

}  // namespace bloom
