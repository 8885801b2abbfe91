/*
 * Gives level scripts their building blocks: telling the player what to do, waiting for an action,
 * switching between play and close-ups, posing hands, moving other people and ending the level. A
 * level arms an object or event with a Step; when the event fires, the step runs on the same
 * script and can arm the next one. The helpers look the scene's registries up on each call and
 * change the objects they find, so tags, glow, listeners and what is shown carry the state from
 * step to step. listen() only adds to an event, so earlier listeners on it stay.
 */
#include "levels/kit/level_script.h"

#include "blocks/dialogue/chat.h"
#include "core/flow/level_conductor.h"
#include "core/interaction/glow.h"
#include "core/overlay/overlay.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "meta/needs/need_meter.h"

namespace bloom {

// The unnamed int carries nothing; it sets this constructor apart from the public template that
// delegates to it. That template has cast the method to the base class, so the step may only run
// on a script of the type that declared the method, which holds because listen() passes the script
// itself.
LevelScript::Step::Step(void (LevelScript::*method)(), int)
    : run([method](LevelScript& script) { (script.*method)(); }) {}

// The routine is handed to start() and not waited for, so the event that fired goes on while the
// routine is still running.
LevelScript::Step::Step(Routine (LevelScript::*routine)(), int)
    : run([routine](LevelScript& script) { script.start((script.*routine)()); }) {}

ReferenceManager& LevelScript::refs() const { return _instance<ReferenceManager>(); }
ObjectReferences& LevelScript::props() const { return _instance<ObjectReferences>(); }
mainMenuAudio& LevelScript::sounds() const { return refs().mainAudio; }
GamePlayManager& LevelScript::conductor() const { return _instance<GamePlayManager>(); }
ChatController& LevelScript::chat() const { return refs().ChatControl->get<ChatController>(); }
Preferences& LevelScript::prefs() const { return world().service<Preferences>(); }

// A level that has ticked off its tasks for a close-up and then gives a new one brings the line back for it.
void LevelScript::instruct(const std::string& text) const {
    const auto line = _instance<InstructionsController>();
    if (!line) return;
    const auto overlay = _instance<PersistentCanvas>();
    const bool storeOpen = overlay && overlay->storeMain && overlay->storeMain->activeSelf();
    // The line stays hidden while the store is open or once the level has ended, but its text is
    // set below in either case.
    if (!line->object().activeSelf() && !storeOpen && !conductor().levelEnded()) overlay->showInstructionLine(true);
    line->ShowInstruction(text);
}

void LevelScript::finishInstructions() const {
    if (const auto line = _instance<InstructionsController>()) line->FinalDone();
}

void LevelScript::listen(Event& event, const Step& next) {
    // The step is captured by value, so callers can pass a temporary such as `&Level::next`.
    event.add(this, [this, next] { next.run(*this); });
}

void LevelScript::armPick(Object& thing, const Step& next) {
    refs().pickableFunc(thing);
    thing.get<GlowingMaterial_Setting>().Add_Glowing();  // by itself it would light only the first time
    listen(thing.get<pickableObject>()._objEvent, next);
}

void LevelScript::armEngage(Object& target, const Step& next) {
    refs().engageFunc(target);
    // A place twinkles as the thing is put there; first, since the next step may clear the listeners.
    for (const auto& child : target.children())
        if (auto* twinkle = child->name == "Twinkle" ? child->tryGet<Particles>() : nullptr)
            listen(target.get<engageScript>()._engageEvent, [sparkle = Ref<Particles>(*twinkle)] { sparkle->play(); });
    listen(target.get<engageScript>()._engageEvent, next);
}

void LevelScript::armOpen(Object& door, const Step& next) {
    light(door, "interactable");
    listen(door.get<interactableObject>()._firstEvent, next);
}

void LevelScript::armClose(Object& door, const Step& next) {
    light(door, "interactable");
    listen(door.get<interactableObject>()._secondEvent, next);
}

void LevelScript::light(Object& thing, const std::string& tag) const {
    thing.tag = tag;
    // The glow component is enabled before it is told to glow, and unlight() goes the opposite
    // way: glow off first, then the component.
    thing.get<GlowingMaterial_Setting>().enable();
    thing.get<GlowingMaterial_Setting>().Add_Glowing();
}

void LevelScript::unlight(Object& thing) const {
    thing.tag = "Untagged";
    thing.get<GlowingMaterial_Setting>().Remove_Glowing();
    thing.get<GlowingMaterial_Setting>().disable();
}

void LevelScript::walkTo(Object& checkpoint, const Step& next) {
    checkpoint.show();
    listen(checkpoint.get<checkPointScript>()._checkEvent, next);
}

void LevelScript::talk(Object& conversation, const Step& afterwards) {
    // The end event belongs to the chat controller that all conversations share, not to
    // `conversation`. Listening comes before showing, so the end can't be missed even if the talk
    // starts as soon as it is shown.
    listen(chat()._endEvent, afterwards);
    conversation.show();
}

void LevelScript::onLine(Object& conversation, int line, const Step& step) {
    auto& lines = conversation.get<LevelChatter>().chatClassElements;
    // Lines count from zero: with three lines, 2 is the last one accepted and 3 throws, naming the
    // conversation at fault.
    if (line >= std::ssize(lines)) throw SceneError(conversation.path() + " has no line " + std::to_string(line));
    listen(lines[line]._stringEvent, step);
}

void LevelScript::playFrom(const Object& marker) const {
    placeRig(marker);
    resumePlay();
}

void LevelScript::playFrom(const Object& marker, Turn turn) const {
    if (turn == Turn::herOwn) {
        playFromSpot(marker);
    } else {
        playFrom(marker);
    }
}

// Her own rotation is left alone and only the camera takes the marker's, while placeRig() turns
// both.
void LevelScript::playFromSpot(const Object& marker) const {
    standAt(marker);
    followCamera().setRotation(marker.rotation());
    resumePlay();
}

void LevelScript::placeRig(const Object& marker) const {
    rig().placeAt(marker);
    followCamera().setRotation(marker.rotation());
}

void LevelScript::standAt(const Object& marker) const { rig().setPosition(marker.position()); }

// Sets the whole walking view whatever was on before, so it can follow any cutTo(). The posed
// mother goes before the rig appears, so that she is not seen twice.
void LevelScript::resumePlay() const {
    posedMother().hide();
    rig().show();
    followCamera().show();
    controls().show();
    refs().fpsNonDrag->show();
    refs().miniMap->show();
}

// The rig itself is not hidden here; a caller that wants her out of the shot does that separately.
void LevelScript::cutTo(Object& camera) const {
    followCamera().hide();
    controls().hide();
    refs().miniMap->hide();
    camera.show();
}

void LevelScript::cutBack(Object& camera) const {
    camera.hide();
    resumePlay();
}

void LevelScript::playAsHusband(const Object& marker) const {
    followCamera().hide();
    standAt(marker);
    rig().show();
    refs().husbandArms->setRotation(marker.rotation());
    refs().husbandArms->show();
    controls().show();
    refs().miniMap->show();
}

Routine LevelScript::glide(Ref<Object> camera, Ref<Object> marker, float duration) {
    float elapsed = 0;
    // The inner glide counts through a pointer to this routine's local, which stays valid because
    // this routine is suspended, not finished, until the inner one is done.
    co_await glide(camera, marker, duration, &elapsed);
}

Routine LevelScript::glide(Ref<Object> camera, Ref<Object> marker, float duration, float* elapsed,
                           const char* frameLog) {
    // The start pose is read once per run, but the marker is read each frame, so a moving marker
    // is followed.
    const Pose from = camera->pose();
    // A duration of zero skips the loop, so the division below never sees it. With a duration of 1
    // and frames of 0.25 s, t takes the values 0, 0.25, 0.5 and 0.75, and then the glide ends.
    while (*elapsed < duration) {
        if (frameLog) log::debug("{}", frameLog);
        const float t = *elapsed / duration;
        camera->setPose(
            {mixClamped(from.position, marker->position(), t), mixClamped(from.rotation, marker->rotation(), t)});
        *elapsed += deltaTime();
        co_await nextFrame();
    }
}

void LevelScript::poseUnderParent() const {
    posedMother().setParent(refs().momParent.get(), false);
    posedMother().setLocalPose({});
    posedMother().show();
}

SharedMaterial LevelScript::pourLike(const Object& tablet, Object& pour) {
    for (const MeshRenderer* mesh : tablet.allBelow<MeshRenderer>()) {
        // Meshes without materials are passed over, and the first one that has any decides the
        // look. If none has, `pour` is left as it was and the result is empty.
        if (mesh->materials.empty()) continue;
        const SharedMaterial& look = mesh->materials.front();
        for (Particles* particles : pour.allBelow<Particles>()) {
            particles->picture = look->picture;
            particles->colours = {look->tint};
        }
        return look;
    }
    return {};
}

void LevelScript::showAt(Object& person, const Object& marker) {
    person.placeAt(marker);
    person.show();
}

void LevelScript::setFlag(const Object& person, std::string_view flag, bool raised) {
    person.get<Animator>().setFlag(flag, raised);
}

void LevelScript::carry(Object& copyInHand, Object& rightGrip, Object* leftGrip) const {
    copyInHand.show();
    hands().rightHandObj = rightGrip;
    // Without a left grip the hands keep whatever left target they had before. The grips are set
    // before the pose is switched on, so it never starts on an old right-hand target.
    if (leftGrip) hands().LeftHandObj = leftGrip;
    hands().ikActive = true;
}

void LevelScript::holdOnPick(Object& thing, Object& copyInHand, Object& rightGrip,
                             const OptionalRef<Object>& leftGrip) const {
    auto& pickable = thing.get<pickableObject>();
    // Nothing is shown yet: the pickable only remembers the hands, the copy and the grips for the
    // moment it is picked. A missing left grip leaves its present one in place.
    pickable._IK = hands();
    pickable.handChildObject = copyInHand;
    pickable.IKObject = rightGrip;
    if (leftGrip) pickable.leftIKOBJ = leftGrip;
}

void LevelScript::sendTo(Object& walker, const Object& marker) {
    // The agent is enabled before it gets a destination, since stopWalking() leaves it disabled.
    walker.get<NavigationAgent>().enable();
    walker.get<NavigationAgent>().setDestination(marker.position());
    setFlag(walker, "walk");
}

void LevelScript::stopWalking(Object& walker) {
    walker.get<NavigationAgent>().disable();
    setFlag(walker, "walk", false);
}

void LevelScript::husbandFollows() const {
    auto& agent = husband().get<NavigationAgent>();
    agent.stoppingDistance = 2;
    if (agent.running()) {
        // He makes room when she walks up to him, or he could shut her in by standing in a doorway.
        constexpr float elbowRoom = 0.7F;
        // The height is zeroed, so a step or slope between them neither counts as distance nor
        // lifts him.
        const vec3 away = (husband().position() - rig().position()) * vec3(1, 0, 1);
        // A gap of exactly zero gives no direction and would divide by zero, so it is skipped. He
        // backs off at 2 units per second at most and never past the elbow room: at a gap of 0.5
        // and a frame of 0.02 s the move is min(0.2, 0.04) = 0.04. The mesh's slide() turns the
        // wanted spot into the one he gets.
        if (const float gap = glm::length(away); gap > 0 && gap < elbowRoom)
            husband().setPosition(world().system<Navigation>().mesh().slide(
                husband().position(), husband().position() + away / gap * std::min(elbowRoom - gap, 2 * deltaTime())));
        agent.setDestination(rig().position());
    }
    // An agent that isn't running counts as standing, so his walk flag also drops after the agent
    // is disabled. The flag is written only when it changes.
    const bool walking = agent.running() && agent.remainingDistance() > agent.stoppingDistance;
    if (husband().get<Animator>().flag("walk") != walking) setFlag(husband(), "walk", walking);
}

void LevelScript::drank() const { raiseNeedByTenth(world(), Need::water); }
void LevelScript::ate() const { raiseNeedByTenth(world(), Need::food); }

void LevelScript::succeed() { conductor().Success(); }

void LevelScript::succeedAfter(float delay) { start(waitAndSucceed(delay)); }

Routine LevelScript::waitAndSucceed(float delay) {
    co_await seconds(delay);
    succeed();
}

}  // namespace bloom
