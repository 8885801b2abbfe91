/*
 * Fits the husband and a video of the baby into the shared scan visit. It overrides the visit's
 * steps, does its own part first and then, except in the scan itself, passes on to the base
 * version. The husband follows on every update, is stopped and placed when the checkpoint is
 * reached, and is set walking again when the report is picked.
 */
#include "engine/navigation/navigation.h"
#include "engine/render/video_player.h"
#include "levels/kit/scan_visit.h"

namespace bloom {

// The twelve-week scan: David comes along, and they see their baby for the first time.
class Level_UltrasoundBaby : public ScanVisit {
public:
    Ref<Object> husbandPos, husbandPosUltrasound;
    Ref<VideoPlayer> videoPlayer;
    Clip ultrasoundCamAnim, ultrasoundCamAnimReturn;  // up to the screen, and back
    Ref<CollideEventCall> cec;
    OptionalRef<MeshRenderer> momLayRenderer;  // her lying pose, dressed like her sitting one when the outfit changes
    SCENE_FIELDS_AFTER(ScanVisit, husbandPos, husbandPosUltrasound, videoPlayer, ultrasoundCamAnim,
                       ultrasoundCamAnimReturn, cec, momLayRenderer)

    Level_UltrasoundBaby() {
        firstInstruction = "Go to the Radiologist for Ultrasound. ";
        secondInstruction = "Lay on the bed. ";
        thirdInstruction = "Collect your report from table. ";
        fourthInstruction = "Leave the radiologist room. ";
    }

private:
    Ref<Object> husbandModel;

    void onStart() override {
        husbandModel = refs().husbandCharacter;
        setOff();
        showAt(husbandModel, husbandPos);
        husbandModel->get<NavigationAgent>().enable();
        goToTheRadiologist();
        // checkPointFunc halts him for the scan, so picking up the report has to enable his agent
        // again or he would stay behind.
        listen(tableReportObj->get<pickableObject>()._objEvent,
               [this] { husbandModel->get<NavigationAgent>().enable(); });
    }

    void onUpdate() override { husbandFollows(); }

    void checkPointFunc() override {
        // He is stopped before he is placed, so that his walking does not carry him off the spot.
        stopWalking(husbandModel);
        husbandModel->placeAt(husbandPosUltrasound);
        ScanVisit::checkPointFunc();
    }

    void afterDiscussion() override {
        if (changeCostume) momLayRenderer->materials.at(0) = New_Material;
        ScanVisit::afterDiscussion();
    }

    // Replaces the base scan with a fixed timeline. The video runs from second 1 to second 5, the
    // machine's sound from 0 to 7, and "baby" is cleared at 8.5. The collision that brings
    // doctorBack is listened for only from 9.5 seconds on, so an earlier one does not call it.
    Routine scan() override {
        auto& camera = ultrasoundCam->get<ClipPlayer>();
        setFlag(ladyDoctorSit, "baby");
        uremote->show();
        ultraSound->play();
        co_await seconds(1);
        videoPlayer->object().show();
        videoPlayer->play();
        co_await seconds(2);
        camera.play(ultrasoundCamAnim);
        co_await seconds(2);
        videoPlayer->stop();
        camera.play(ultrasoundCamAnimReturn);
        co_await seconds(2);
        ultraSound->stop();
        uremote->hide();
        stoolAnim->play(stoolClip2);
        co_await seconds(1.5F);
        setFlag(ladyDoctorSit, "baby", false);
        co_await seconds(1);
        listen(cec->_collidedEvent, &ScanVisit::doctorBack);
    }
};
REGISTER_COMPONENT(Level_UltrasoundBaby)

}  // namespace bloom
