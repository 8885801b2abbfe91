#pragma once

#include "core/player/hand_ik.h"
#include "core/services/sound_bank.h"
#include "engine/render/material.h"
#include "engine/world/scene_instance.h"

namespace engine {
class Animator;
class MeshRenderer;
}  // namespace engine

namespace bloom {

class InvokeEvent;
class raycastModule;

// What every scene has, by name: `world().instance<ReferenceManager>()`. Each slot is optional; using an empty one is
// a scene error that names it. A level's file fills the slots for its own things through `with: {/Registry: ...}`.
class ReferenceManager : public Component, public SceneInstance<ReferenceManager> {
public:
    using Slot = OptionalRef<Object>;

    // The chapter map
    Slot PopUpUnlock1, PopUpUnlock2, PopUpUnlock3, rateMenu;
    Ref<Object> currentChapter, currentData;
    // The rig and the people
    Slot thirdPerson, thirdPersonCam, momArms, momBlend, momParent, momModelLay, husbandArms, husbandCharacter,
        babyRoom, bathTub;
    Slot motherRFoot, motherLFoot, motherRLegT, motherLLegT;
    OptionalRef<IKControl> _IK;
    Slot rightIK, leftIK, handsDummy, dummyReportIK, blendFaceDummy;
    // The controls
    Slot fpsCanvas, fpsNonDrag, pauseButton, mainBar, miniMap, touchModule, cleaningCanvas, casualButton;
    Slot casualScript;  // carries the casualAction
    // Dialogue and services
    Slot narrationBox, _narrationHandler, ChatControl, BubbleChatCtrl;
    OptionalRef<InvokeEvent> InvokeObject;
    Slot _LM;  // carries the LevelManager
    // The glow, and the markers: one for a glowing thing or a checkpoint, one for the minimap's own items
    Slot outlineAnimObject;  // carries the OutlineAnimation that pulses the glow
    Template itemPrefabTemp, itemPrefab;
    // Baby care close up
    Slot bodyUpper, bodyLower, faceUpper, faceLower, casualCam, maskControlBody, maskControlFace, babyBlend,
        diaperUpper, starParticlesBody, swipeIndicator;
    Slot foodParticlesMain, foodConsumableParticles;
    OptionalRef<Animator> handAnimator;
    // Sound
    OptionalRef<mainMenuAudio> mainAudio;
    OptionalRef<AudioSource> babyLaugh, babyGiggle, babyCry, babyCryHand, babyLaughHand, feedSound, whipSound,
        rubbingHands;
    SoundClip whipSoundAudio, eggBreakSound, partyPopperSound;

    void sceneFields(Fields&) override;
    SCENE_OPERATIONS(pickableFunc, UnpickableFunc, engageFunc, UnEngageFunc, refreshIK, ResetIK, FeetToggling,
                     whipSoundPlay, CallStore)

    Ref<Object> currentPickedObject;
    Ref<raycastModule> currentRaycast;

    // Arming makes an object answer the action button. It needs a box collider, a glow and the component for the job.
    void pickableFunc(Object& obj);  // lights it only the first time
    void UnpickableFunc(Object& obj);
    void engageFunc(Object& obj);
    void UnEngageFunc(Object& obj);  // drops its listeners too

    void refreshIK() { _IK->release(); }
    void ResetIK() { refreshIK(); }
    static void Update_Material(MeshRenderer& _renderer, int Material_Index, SharedMaterial New_Material);
    void FeetToggling();  // the posed mother takes her shoes off

    void whipSoundPlay() { whipSound->playOnce(whipSoundAudio); }
    void eggBreakPlay() { mainAudio->play(eggBreakSound); }
    void partyPopperPlay() { mainAudio->play(partyPopperSound); }
    void CallStore();
};

// The things of the puzzle scene.
class CasualReferences : public Component {
public:
    OptionalRef<Object> mainCabinet, ExampleClassObject, helpImage, poppingHelpImage, booksParticle;
    SCENE_FIELDS(mainCabinet, ExampleClassObject, helpImage, poppingHelpImage, booksParticle)
};

// Knows the camera of the puzzle in play, so that buttons can switch it.
class CasualUIControl : public Component {
public:
    OptionalRef<Object> currentInteractableCam;
    SCENE_FIELDS(currentInteractableCam)
    SCENE_OPERATIONS(OnInteractable, OffInteractable)

    void OnInteractable();
    void OffInteractable();
};

}  // namespace bloom
