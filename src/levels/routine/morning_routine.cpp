#include "engine/physics/collider.h"
#include "levels/kit/level_script.h"

namespace bloom {

// The next morning: she gets up, takes a shower and brushes her teeth.
class level5Script : public LevelScript {
public:
    Ref<Object> initPos, bedPos, levelCam, shoes, fadeScreen;
    Ref<Object> checkPoint1, showerPerson, allAvatarsShower, showerParticles, showerPos;
    OptionalRef<Object> bathTub;
    Ref<Object> checkPoint2, basinCam, washroomPosition, toothBrush, toothPaste, toothBrushPos;
    Ref<AudioSource> showerSound, toothBrushing;
    std::string firstInstruction, fourthInstruction;
    SCENE_FIELDS(initPos, bedPos, levelCam, shoes, fadeScreen, checkPoint1, showerPerson, allAvatarsShower,
                 showerParticles, showerPos, bathTub, checkPoint2, basinCam, washroomPosition, toothBrush, toothPaste,
                 toothBrushPos, showerSound, toothBrushing, firstInstruction, fourthInstruction)
    SCENE_OPERATIONS(levelSuccess)

    Routine levelSuccess() {
        co_await seconds(1);
        setFlag(posedMother(), "brushing", false);
        succeed();
    }

private:
    void onStart() override {
        props().bedQueen->setPosition(bedPos->position());
        if (bathTub) bathTub->get<BoxCollider>().disable();
        placeRig(initPos);
        cutTo(levelCam);
        start(getUp());
    }

    Routine getUp() {
        refs().momParent->get<Animator>().enable();
        setFlag(refs().momParent, "getUp");
        poseUnderParent();
        setFlag(posedMother(), "getUp");
        refs().FeetToggling();
        shoes->show();
        co_await seconds(1);
        setFlag(posedMother(), "getUp", false);
        co_await seconds(4);
        fadeScreen->show();
        shoes->hide();
        cutBack(levelCam);
        instruct(firstInstruction);
        walkTo(checkPoint1, &level5Script::waitBath);
    }

    Routine waitBath() {
        showerParticles->show();
        showerSound->play();
        finishInstructions();
        cutTo(showerPerson);
        followCamera().placeAt(showerPos);
        setFlag(allAvatarsShower, "shower");
        co_await seconds(15);
        showerSound->stop();
        showerParticles->hide();
        cutBack(showerPerson);
        instruct(fourthInstruction);
        walkTo(checkPoint2, &level5Script::brushing);
    }

    Routine brushing() {
        toothPaste->show();
        toothBrush->show();
        showAt(posedMother(), washroomPosition);
        finishInstructions();
        cutTo(basinCam);
        setFlag(posedMother(), "brushing");
        co_await seconds(1.5F);
        toothBrush->placeAt(toothBrushPos);
        co_await seconds(1);
        toothBrushing->play();
        co_await seconds(5);
        toothBrushing->stop();
        co_await levelSuccess();
    }
};
REGISTER_COMPONENT(level5Script)

}  // namespace bloom
