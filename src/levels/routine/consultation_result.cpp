#include "blocks/dialogue/chat.h"
#include "levels/kit/consultation.h"

namespace bloom {

// The doctor reads her first report and has wonderful news. She takes the report home with her.
class level3Script : public Consultation {
public:
    Ref<Object> firstCheckPoint, checkPoint2, reportTableObj, reportPos, pos3, doctorCam, momCanvas, fadePanel;
    Ref<Object> chatNextButton;
    OptionalRef<Object> footStepsReturn, husbandSitPos;
    std::string firstInstruction, secondInstruction, thirdInstruction;
    bool chapter1 = false;  // the report changes hands late in the talk
    bool chapter3 = false;  // or at once, and is read straight away
    bool happyAnim = true;
    SCENE_FIELDS_AFTER(Consultation, firstCheckPoint, checkPoint2, reportTableObj, reportPos, pos3, doctorCam,
                       momCanvas, fadePanel, footStepsReturn, husbandSitPos, firstInstruction, secondInstruction,
                       thirdInstruction, chapter1, chapter3, happyAnim, chatNextButton)

    // Nothing in the game calls it: the hand-over and the reading in one, as the third variant plays them.
    void fifthCalled() { start(fifthCo()); }

private:
    Object& nextButton() const override { return chatNextButton; }
    Ref<ChatController> _NH;
    Ref<Object> husbandModel, momModel;

    void onStart() override {
        _NH = chat();
        momModel = refs().momBlend;
        husbandModel = refs().husbandCharacter;
        setOff();
        instruct(firstInstruction);
        walkTo(firstCheckPoint, &level3Script::checkPointFunc);
        if (chapter3) return;
        if (!chapter1) husbandModel->placeAt(husbandSitPos);
        onLine(levelNarration, chapter1 ? 4 : 1, &level3Script::thirdCalled);
        onLine(levelNarration, 5, &level3Script::fourthCalled);
    }

    void checkPointFunc() { start(sitAndTalk(&level3Script::afterDiscussion)); }
    void thirdCalled() { start(thirdCo()); }
    void fourthCalled() { start(fourthCo()); }
    Routine thirdCo() { return handOver(); }         // she hands the report over
    Routine fourthCo() { return readReport(); }      // the doctor reads it
    Routine fifthCo() { return handOverAndRead(); }  // both, without a tap in between

    // Nothing of the report is left on the desk while it is being talked about.
    void talkBegan() override {
        dummyTableReport->hide();
        reportTableObj->hide();
        if (chapter3) start(fifthCo());
    }

    Routine afterDiscussion() {
        reportTableObj->show();
        dummyTableReport->hide();
        refs().handsDummy->hide();
        if (happyAnim) co_await waitEnd();
        afterCongrats();
    }

    Routine waitEnd() {
        setFlag(posedMother(), "congrats");
        co_await nextFrame();  // the closing chat brings the controls back
        controls().hide();
        co_await seconds(1);
        sitCam->hide();
        doctorCam->show();
        sounds().IamPregnantPlay();
        setFlag(maleDoctor, "talk", false);
        co_await seconds(0.5F);
        momCanvas->show();
        co_await seconds(4);
    }

    void afterCongrats() {
        fadePanel->show();
        doctorCam->hide();
        placeRig(pos3);
        cutBack(sitCam);
        instruct(secondInstruction);
        reportTableObj->placeAt(reportPos);
        armPick(reportTableObj, &level3Script::afterObjectPick);
    }

    void afterObjectPick() {
        sounds().pickUpSoundPlay();
        if (footStepsReturn) footStepsReturn->show();
        instruct(thirdInstruction);
        walkTo(checkPoint2, &level3Script::succeed);
    }
};
REGISTER_COMPONENT(level3Script)

}  // namespace bloom
