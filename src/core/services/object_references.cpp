/*
 * Connects the members of ObjectReferences with the fields that scene files fill in. It has no
 * behaviour of its own: the component is registered, and the field list supplies the sceneFields
 * that the header declares. Each slot therefore stands in two places, its declaration and this
 * list, and a new one must be added to both before a scene can fill it. The header declares types
 * such as ClipPlayer and engageScript by name alone, and further includes stand here instead.
 */
#include "core/services/object_references.h"

#include "core/interaction/interactables.h"
#include "core/services/widgets.h"
#include "engine/animation/clip_player.h"

namespace bloom {

// The names listed below are the members' own, so renaming one also means changing the scene files
// that fill it. Near twins are separate slots: husbandIKCntrol and husbandIKCtrl are both declared
// and both listed. Most slots hold one optional reference, while cleaningDummy is a list.
REGISTER_COMPONENT(ObjectReferences)

DEFINE_SCENE_FIELDS(ObjectReferences, progressBarMain, cleanBar, cleanProgressBar, cleanProgressText, timer, _timerEnd,
                    casualButton, casualScript, flushBar, _flushController, flushButton, commodeButton, fadeIn, fadeOut,
                    mainCanvas, blendCam, sunglasses, sunglassesHand, carKeys, carKeysHand, keyIK, glassesIK, bedQueen,
                    bedsideDrawer, reports, reportsHand, ReportFather, reportsIKFather, fatherHandBriefcase,
                    briefcaseIK, handPhone, follicTablet, follicAcid, follicHand, waterBottleHand, tabletPour,
                    creamLeftIK, creamRightIK, drinkAudio, exerciseMachine, _exerBT, fridgeItems, fridgeDoor, LowerDoor,
                    foodConsumeParticles, eatingAudio, eatingtSource, saladHand, rightSaladIK, saladIKRight,
                    saladIKLeft, saladIKewR, bowlIKL, bowlIKR, bowlNewHand, beetPiecesHand, carrotPiecesHand,
                    saladBowlHand, roastChickenHand, roastIKRight, roastIKLeft, roastFishnHand, fishObjHand,
                    icecreamHand, trayHand, trayIKLNew, trayIKRNew, plateFatherIK, breakfastHandObject, cattleIKF,
                    cattleHandF, coffeeHandF, sugarHandF, coffeeMachineSound, pourSound, powderSound, butterKnifeAfter,
                    fatherToastedHand1, fatherToastedHand2, fatherUntoastedHand, butterAppliedFather, handKnifeFather,
                    knifeButterObjFather, knifeIKLeftFather, breadIKFather, toasterStart, husbandIKCntrol,
                    husbandIKCtrl, husbandIKHand, husbandHandPaper, IKActivatorMagazineHusband, IKActivatorMagazineMom,
                    momIKHand, momHandPaper, momMagazineSailor, DVDRightIK, remoteRightIK, DVDHand, remoteHand,
                    ipadMainModel, momSitModel, musicPlayer, musicButton, babyNameButton, showerSound, toiletMain,
                    unconsciousParticle, dizzyParticles, emojiVomit, sootherTable, sootherHand, sootherIK, sootherBaby,
                    firstDrawer, feederHand, mainCap, capShelf, feederIK, feederHandWater, feederHandMilk,
                    feederBottleHand, feederShelf, feederBody, feederBottle, feederCap, tapWater, shakeSound,
                    feederMilk, feederMilkHand, babyMilk, babyFeederBottle, babyFeederCap, bibCupboard, bibBaby,
                    feederBaby, bibHand, basket, babyGiggle, cleaningDummy)

}  // namespace bloom
