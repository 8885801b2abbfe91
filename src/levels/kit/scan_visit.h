#pragma once

#include "blocks/characters/followers.h"
#include "engine/render/mesh_renderer.h"
#include "levels/kit/level_script.h"

namespace bloom {

// A visit to the radiologist: a talk at her desk, the scan, and a report to take away.
class ScanVisit : public LevelScript, public AwaitsDoctor {
public:
    Ref<Object> initPos, slip, slipIK;                      // where she sets off, and the paper that she carries
    Ref<Object> firstCheckPoint, checkPoint2, checkPoint3;  // the desk, the bed and the door
    Ref<Object> footSteps, pos2, momCam, levelNarration;
    Ref<Object> ladyDoctor, ladyDoctorSit,
        doctorTarget;  // at her desk, on the stool, and the way from one to the other
    Ref<Object> ultrasoundCam, uremote, loadBar, tableReportObj;
    OptionalRef<Object> shoesMain;  // by the bed while she lies on it, where a level puts them there
    Ref<ClipPlayer> stoolAnim;
    Clip stoolClip, stoolClip2;  // up to the bed, and away again
    Ref<AudioSource> ultraSound;
    bool changeCostume = false;
    OptionalRef<MeshRenderer> momModelRenderer;
    SharedMaterial New_Material;
    std::string firstInstruction, secondInstruction, thirdInstruction, fourthInstruction;
    SCENE_FIELDS(initPos, slip, slipIK, firstCheckPoint, checkPoint2, checkPoint3, footSteps, pos2, momCam,
                 levelNarration, ladyDoctor, ladyDoctorSit, doctorTarget, ultrasoundCam, uremote, shoesMain, loadBar,
                 tableReportObj, stoolAnim, stoolClip, stoolClip2, ultraSound, changeCostume, momModelRenderer,
                 New_Material, firstInstruction, secondInstruction, thirdInstruction, fourthInstruction)

    void doctorBack() override;

protected:
    void setOff(Turn turn = Turn::marker);  // from initPos, with the paper in her hand
    void putPaperAway();
    void goToTheRadiologist();
    virtual void checkPointFunc();  // at the desk: sitAtTheDesk, then the talk there
    void sitAtTheDesk();
    // From the moment that the stool reaches the bed until the doctor is ready to stand up.
    virtual Routine scan();
    virtual void afterDiscussion();  // after the talk at the desk: toTheBed
    void toTheBed();
    void exitLab() { succeed(); }  // out of the door

    void secondCheck();

private:
    Routine narrationWait();
    Routine afterUltrasound();
    Routine CancellingGetUp();
    void tableReportFunc();

    Ref<checkPointScript> _cps3;  // at the door
    bool reportLaidOut = false;
};

}  // namespace bloom
