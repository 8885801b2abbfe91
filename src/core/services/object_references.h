#pragma once

#include "core/player/hand_ik.h"
#include "engine/audio/audio_source.h"

namespace engine {
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace bloom {

class engageScript;
class timerCount;

// The props and widgets that several levels share: `world().instance<ObjectReferences>()`. Each slot is optional, and a
// level's file fills those for its own props. A name ending in Hand is the copy that is shown while the thing is
// carried; one with IK in it is where the hand goes meanwhile.
class ObjectReferences : public Component {
public:
    using Slot = OptionalRef<Object>;

    // Shared widgets
    Slot progressBarMain, cleanBar, timer, casualButton, casualScript, flushBar, _flushController, flushButton,
        commodeButton, fadeIn, fadeOut, mainCanvas, blendCam;
    OptionalRef<Image> cleanProgressBar;
    OptionalRef<Text> cleanProgressText;
    OptionalRef<timerCount> _timerEnd;
    // Morning and going out
    Slot sunglasses, sunglassesHand, carKeys, carKeysHand, keyIK, glassesIK, bedQueen, bedsideDrawer, reports,
        reportsHand, ReportFather, reportsIKFather, fatherHandBriefcase, briefcaseIK, handPhone;
    // Vitamins, drinks and exercise
    Slot follicTablet, follicAcid, follicHand, waterBottleHand, tabletPour;
    OptionalRef<AudioSource> drinkAudio, exerciseMachine;
    OptionalRef<ClipPlayer> creamLeftIK, creamRightIK;
    OptionalRef<engageScript> _exerBT;
    // Kitchen and meals
    Slot fridgeItems, fridgeDoor, LowerDoor, foodConsumeParticles, saladHand, rightSaladIK, saladIKRight, saladIKLeft,
        saladIKewR, bowlIKL, bowlIKR, bowlNewHand, beetPiecesHand, carrotPiecesHand, saladBowlHand, roastChickenHand,
        roastIKRight, roastIKLeft, roastFishnHand, fishObjHand, icecreamHand, trayHand, trayIKLNew, trayIKRNew,
        plateFatherIK, breakfastHandObject;
    OptionalRef<AudioSource> eatingAudio, eatingtSource;
    // His coffee and toast
    Slot cattleIKF, cattleHandF, coffeeHandF, sugarHandF, butterKnifeAfter, fatherToastedHand1, fatherToastedHand2,
        fatherUntoastedHand, butterAppliedFather, handKnifeFather, knifeButterObjFather, knifeIKLeftFather,
        breadIKFather;
    OptionalRef<AudioSource> coffeeMachineSound, pourSound, powderSound, toasterStart;
    // His hands, and the magazines
    Slot husbandIKHand, husbandHandPaper, IKActivatorMagazineHusband, IKActivatorMagazineMom, momIKHand, momHandPaper,
        momMagazineSailor;
    OptionalRef<IKControl> husbandIKCntrol, husbandIKCtrl;
    // Lounge, tablet and bath
    Slot DVDRightIK, remoteRightIK, DVDHand, remoteHand, ipadMainModel, momSitModel, musicPlayer, musicButton,
        babyNameButton;
    OptionalRef<AudioSource> showerSound;
    // Sickness
    Slot toiletMain, unconsciousParticle, dizzyParticles, emojiVomit;
    // Baby care
    Slot sootherTable, sootherHand, sootherIK, sootherBaby, firstDrawer, feederHand, mainCap, capShelf, feederIK,
        feederHandWater, feederHandMilk, feederBottleHand, feederShelf, feederBody, feederBottle, feederCap, feederMilk,
        feederMilkHand, babyMilk, babyFeederBottle, babyFeederCap, bibCupboard, bibBaby, feederBaby, bibHand, basket;
    OptionalRef<AudioSource> tapWater, shakeSound, babyGiggle;
    std::vector<Ref<Object>> cleaningDummy;

    void sceneFields(Fields&) override;
};

}  // namespace bloom
