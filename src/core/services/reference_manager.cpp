/*
 * Gives a scene's shared objects one registry, along with the actions that put things in and out
 * of play. Arming switches on the component for the job and the box collider, sets the tag and
 * sees to the glow; disarming takes these back and sets the tag to Untagged. Picking up and
 * engaging follow the same pattern with different components and tags, and differ in how they
 * treat the glow. CasualUIControl stands apart and just switches the current puzzle's camera.
 */
#include "core/services/reference_manager.h"

#include "core/interaction/glow.h"
#include "core/interaction/interactables.h"
#include "core/overlay/overlay.h"
#include "core/player/event_helpers.h"
#include "engine/animation/animator.h"
#include "engine/base/errors.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

REGISTER_COMPONENT(ReferenceManager)
REGISTER_COMPONENT(CasualReferences)
REGISTER_COMPONENT(CasualUIControl)

DEFINE_SCENE_FIELDS(ReferenceManager, PopUpUnlock1, PopUpUnlock2, PopUpUnlock3, rateMenu, thirdPerson, thirdPersonCam,
                    momArms, momBlend, momParent, momModelLay, husbandArms, husbandCharacter, babyRoom, bathTub,
                    motherRFoot, motherLFoot, motherRLegT, motherLLegT, _IK, rightIK, leftIK, handsDummy, dummyReportIK,
                    blendFaceDummy, fpsCanvas, fpsNonDrag, pauseButton, mainBar, miniMap, touchModule, cleaningCanvas,
                    casualButton, casualScript, narrationBox, _narrationHandler, ChatControl, BubbleChatCtrl,
                    InvokeObject, _LM, outlineAnimObject, itemPrefabTemp, itemPrefab, bodyUpper, bodyLower, faceUpper,
                    faceLower, casualCam, maskControlBody, maskControlFace, babyBlend, diaperUpper, starParticlesBody,
                    swipeIndicator, foodParticlesMain, foodConsumableParticles, handAnimator, mainAudio, babyLaugh,
                    babyGiggle, babyCry, babyCryHand, babyLaughHand, feedSound, whipSound, rubbingHands, whipSoundAudio,
                    eggBreakSound, partyPopperSound)

void ReferenceManager::pickableFunc(Object& obj) {
    obj.get<pickableObject>().enable();
    obj.get<BoxCollider>().enable();
    obj.tag = "pickable";
    obj.get<GlowingMaterial_Setting>().enable();
}

void ReferenceManager::UnpickableFunc(Object& obj) {
    obj.get<pickableObject>().disable();
    obj.get<BoxCollider>().disable();
    obj.tag = "Untagged";
    // The glow component stays enabled here, unlike in UnEngageFunc, so arming the object again
    // finds it already on.
    obj.get<GlowingMaterial_Setting>().Remove_Glowing();
}

void ReferenceManager::engageFunc(Object& obj) {
    obj.get<engageScript>().enable();
    obj.get<BoxCollider>().enable();
    obj.tag = "engage";
    auto& glow = obj.get<GlowingMaterial_Setting>();
    glow.enable();
    // Lights the object explicitly, so it glows each time it is armed and not just when the
    // component is first enabled.
    glow.Add_Glowing();
}

void ReferenceManager::UnEngageFunc(Object& obj) {
    // Some levels put a pickable out of play this way.
    if (auto* target = obj.tryGet<engageScript>()) {
        target->disable();
        // Listeners don't outlast disarming: whoever arms the object again has to attach them
        // anew.
        target->_engageEvent.clear();
    }
    obj.get<BoxCollider>().disable();
    obj.tag = "Untagged";
    auto& glow = obj.get<GlowingMaterial_Setting>();
    glow.Remove_Glowing();
    glow.disable();
}

void ReferenceManager::Update_Material(MeshRenderer& _renderer, int Material_Index, SharedMaterial New_Material) {
    // The check for negatives comes before the conversion to an unsigned index, where -1 would
    // become a huge number. With two materials, 0 and 1 pass and 2 throws.
    if (Material_Index < 0 || Material_Index >= int(_renderer.materials.size()))
        throw SceneError(_renderer.object().path() + " has no material " + std::to_string(Material_Index));
    _renderer.materials[std::size_t(Material_Index)] = std::move(New_Material);
}

void ReferenceManager::FeetToggling() {
    motherLFoot->show();
    motherRFoot->show();
    // Scaling to zero makes the legs vanish while their objects stay active. Nothing here scales
    // them back, so a second call changes nothing more.
    motherRLegT->setLocalScale(vec3(0));
    motherLLegT->setLocalScale(vec3(0));
}

void ReferenceManager::CallStore() { world().instance<PersistentCanvas>()->OpenStore(); }

void CasualUIControl::OnInteractable() {
    // With no puzzle camera set, the buttons do nothing.
    if (currentInteractableCam) currentInteractableCam->show();
}

void CasualUIControl::OffInteractable() {
    if (currentInteractableCam) currentInteractableCam->hide();
}

}  // namespace bloom
