/*
 * Runs crate puzzles in which dragged pieces go into slots and broken eggs into a bin.
 * EggController holds the shared state, which the pieces reach through Instance: eggs and
 * vegetables set glowUp and have their own slot lit when taken, and CheckDone runs after a piece
 * is let go or has landed. A slot can be hit only while its collider is on; lightSlot turns it on
 * for a free slot and CheckDone turns it off for every slot. Eggs claim slots through
 * CheckObjectFlag, and CheckDone weighs those flags and the bin count to choose an ending.
 */
#include "blocks/minigames/egg_crate.h"

#include <algorithm>

#include "blocks/minigames/slot_sorting.h"
#include "core/flow/level_conductor.h"
#include "core/flow/level_start.h"
#include "core/interaction/glow.h"
#include "core/overlay/overlay.h"
#include "core/services/instruction_line.h"
#include "core/services/reference_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect.h"

namespace bloom {

REGISTER_COMPONENT(CheckObjectFlag)
REGISTER_COMPONENT(EggController)
REGISTER_COMPONENT(BrokenEggScript)
REGISTER_COMPONENT(DragEggs)
REGISTER_COMPONENT(DragEggBroken)
REGISTER_COMPONENT(DragVegetabl)
REGISTER_COMPONENT(EggControllerWithBroken)

namespace {

// Both cases leave the slot's meshes visible. Taking the light away does not turn the collider
// off; callers do that themselves or leave it to CheckDone.
void lightSlot(Object& slot, bool lit) {
    for (MeshRenderer* mesh : slot.allBelow<MeshRenderer>()) mesh->setEnabled(true);
    auto& glow = slot.get<GlowMaterialNew>();
    if (lit) {
        slot.get<BoxCollider>().enable();
        glow.enable();
        glow.Add_Glowing();
    } else {
        glow.Remove_Glowing();
    }
}

bool marked(const Object& slot) { return slot.get<CheckObjectFlag>().egg; }

mainMenuAudio& sounds(World& world) { return world.instance<mainMenuAudio>(); }

// The free slot, among those that are open to pieces, that the held piece passes over most squarely.
Object* touchedSlot(const std::vector<Ref<Object>>& slots,
                    const std::function<std::optional<float>(const Object&)>& brushes) {
    Object* nearest = nullptr;
    float least = 1e9F;
    for (const Ref<Object>& slot : slots) {
        const auto* flag = slot->tryGet<CheckObjectFlag>();
        // A slot that an egg has claimed is no longer empty, so it drops out of the search from
        // the next frame on.
        if (!flag || !flag->empty || slot->tag != "empty" || !slot->get<BoxCollider>().enabled()) continue;
        // The smallest distance wins, so of two slots passed at 12 and 30 pixels the first is
        // chosen. On a tie the earlier slot in the list stays.
        if (const auto miss = brushes(slot); miss && *miss < least) {
            least = *miss;
            nearest = slot.get();
        }
    }
    return nearest;
}

}  // namespace

// The crate.

EggController& EggController::Instance(World& world) {
    // The cached crate serves only the world it belongs to. Another world looks up its own, and a
    // bare controller is created where there is none, so callers always get a reference.
    if (!_instance || &_instance->world() != &world) _instance = world.instance<EggController>();
    if (!_instance) _instance = world.create("EggController").add<EggController>();
    return *_instance;
}

void EggController::onCreate() {
    if (showHelp && exampleClass && helpingHand) {
        exampleClass->startPos = helpingHandStartPoint;
        exampleClass->targetPos = helpingHandEndPoint;
        helpingHand->show();
    }
    if (const auto manager = world().instance<LevelManager>()) manager->noEvent = noEvent;
}

void EggController::onStart() {
    EggCrateAnimator = tryGet<ClipPlayer>();
    if (const auto puzzles = world().instance<CasualUIControl>()) puzzles->currentInteractableCam = interactableCam;
    if (const auto line = world().instance<InstructionsController>(); line && !dialogueText.empty())
        line->ShowInstruction(dialogueText);
    if (brokenAlso && binButton) binButton->show();
}

// Callers must set glowUp first, since the slot is lit only when it is free and glowUp is on;
// otherwise its glow is removed.
void EggController::Glowing(Object& slot) const { lightSlot(slot, slot.get<CheckObjectFlag>().empty && glowUp); }

// This also holds for a crate with no slots at all.
bool EggController::IsAllEggsPlaced() const { return std::ranges::all_of(emptyPlaces, marked); }

void EggController::CheckDone() {
    if (helpingHand) helpingHand->hide();
    const bool full = IsAllEggsPlaced();
    if (onlyEgg && full) {
        // Clearing the flag keeps later calls from starting the same ending again.
        onlyEgg = false;
        log::info("Finished");
        start(YouWon());
    }
    if (brokenAlso) {
        if (binButton) binButton->show();
        // Either condition may be met last. With a winCounter of 2, a full crate and one egg in
        // the bin do not end the level, but the CheckDone that follows the second egg does.
        if (full && currentCounter >= winCounter) {
            brokenAlso = false;
            log::info("Finished");
            if (binButton) binButton->hide();
            start(YouWon());
        }
    }
    if (potatoInstance) {
        log::debug("InPotato");
        if (full) {
            log::info("Finished Potato");
            start(SuccessfulPotato());
        }
    }
    if (tomatoInstance && full) {
        brokenAlso = false;
        log::info("Finished Tomato");
        start(SuccessfulTomato());
    }
    // With every slot closed, a piece can hit one only after a new press has lit it again.
    for (const Ref<Object>& slot : emptyPlaces) slot->get<BoxCollider>().disable();
}

// The pieces' colliders go off before the first wait, so they are out of play while the lid shuts.
// The waits here add up to 2.5 seconds, and celebrate adds 2 more before Success. The crate itself
// must carry the ClipPlayer that onStart looks up.
Routine EggController::YouWon() {
    for (const Ref<Object>& thing : interactableObjects)
        if (auto* box = thing->tryGet<BoxCollider>()) box->disable();
    co_await seconds(0.5F);
    if (eggCrateLid) eggCrateLid->setLayer(world().layer("interactables"));
    EggCrateAnimator->enable();
    co_await seconds(0.5F);
    for (const Ref<Object>& thing : interactableObjects) thing->hide();
    co_await seconds(1.5F);
    co_await celebrate();
}

Routine EggController::SuccessfulPotato() { co_await celebrate(); }

Routine EggController::SuccessfulTomato() {
    world().instance<PersistentCanvas>()->noEventMain = false;
    co_await seconds(1);
    co_await celebrate();
    // The manager's flag is cleared only after celebrate has called Success.
    if (const auto manager = world().instance<LevelManager>()) manager->noEvent = false;
}

Routine EggController::celebrate() {
    confeittiExplosion->show();
    world().instance<ReferenceManager>()->partyPopperPlay();
    co_await seconds(2);
    // The crate's view is the puzzle scene's only camera, so it stays on behind the success panel.
    world().instance<GamePlayManager>()->Success();
}

// The bin.

void BrokenEggScript::PointerEnterFunc() { EggController::Instance(world()).dumpFuncFlag = true; }
void BrokenEggScript::PointerExitFunc() { EggController::Instance(world()).dumpFuncFlag = false; }

// Reports only crossings of the button's edge, not each frame spent over it. With no touch the
// finger counts as outside, so lifting it over the bin also leads to an exit.
void BrokenEggScript::onUpdate() {
    const auto& touches = world().system<Input>().touches();
    const bool now = !touches.empty() && placementOf(object()).onScreen().contains(touches.front().position);
    if (now == over) return;
    over = now;
    if (over)
        PointerEnterFunc();
    else
        PointerExitFunc();
}

// An egg.

bool DragEggs::mayBeTaken() const {
    const EggController& crate = EggController::Instance(world());
    // While another egg glides, this one stays where it is.
    return crate.mouseUp && crate.grabAble && thisObjectMoveable;
}

void DragEggs::onTaken() {
    EggController& crate = EggController::Instance(world());
    sounds(world()).ObjectPickSound();
    thisObjectMoveable = false;
    crate.grabAble = crate.mouseUp = false;
    crate.glowUp = true;
    // This opens the egg's own slot to touchedSlot, provided nothing has filled it yet.
    crate.Glowing(thisEmptyPlace);
    mayBeNew = false;
}

void DragEggs::onCarried() {
    Object* slot =
        touchedSlot(EggController::Instance(world()).emptyPlaces, [this](const Object& each) { return brushes(each); });
    if (!slot) return;
    detectedGameObject = *slot;
    mayBeNew = true;
    auto& flag = slot->get<CheckObjectFlag>();
    // The slot is claimed on touch, before the finger lifts. The egg will glide there even if it
    // is carried away again, and this slot is not offered to another piece.
    flag.egg = true;
    flag.empty = false;
}

void DragEggs::onLetGo() {
    EggController::Instance(world()).mouseUp = true;
    // onLanded needs to know which way the glide went, and mayBeNew is cleared below, so the
    // answer is kept in originalPos.
    originalPos = !mayBeNew;
    if (originalPos) {
        log::debug("StartPos");
        return glideTo(home());
    }
    log::debug("TargetPos");
    if (helpingHand) helpingHand->hide();
    mayBeNew = false;
    auto& glow = get<GlowMaterialNew>();
    glow.Remove_Glowing();
    glow.all_Renders.clear();
    glow.disable();
    glideTo(detectedGameObject->pose());
}

void DragEggs::onLanded() {
    EggController& crate = EggController::Instance(world());
    sounds(world()).ObjectDropSound();
    crate.grabAble = true;
    // glowUp must be off before Glowing is called, or a slot that is still free would be lit
    // again.
    crate.glowUp = false;
    if (!originalPos) {
        crate.Glowing(thisEmptyPlace);
        get<BoxCollider>().disable();
    } else {
        thisEmptyPlace->get<BoxCollider>().disable();
        thisEmptyPlace->get<GlowMaterialNew>().Remove_Glowing();
    }
    thisObjectMoveable = true;
    // The check waits for the landing, so a slot claimed during the drag does not end the level
    // while its egg is still moving.
    crate.CheckDone();
}

// A broken egg.

vec3 DragEggBroken::placeAt(vec3 w) const {
    const vec3 ahead = Camera::main(world())->object().forward();
    // The camera's forward direction is flattened to the ground. A camera looking straight down
    // leaves almost no length to normalize, so the offset is then dropped altogether.
    const vec3 away = glm::length(vec2(ahead.x, ahead.z)) > 1e-3F ? glm::normalize(vec3(ahead.x, 0, ahead.z)) : vec3(0);
    // With away at (0, 0, 1) and an offset of (0.3, 0.2, 0.5), the egg sits at the finger's point
    // plus (0, 0.1, 0.5).
    return w + away * glm::dot(mOffset, away) + vec3(0, 0.1F, 0);
}

void DragEggBroken::onTaken() { EggController::Instance(world()).dragUp = false; }

void DragEggBroken::onLetGo() {
    EggController& crate = EggController::Instance(world());
    crate.dragUp = true;
    // An egg let go over the bin does not glide; DumpEgg makes its own call to CheckDone.
    if (crate.dumpFuncFlag) return DumpEgg();
    glideTo(home());
    crate.CheckDone();
}

void DragEggBroken::DumpEgg() {
    EggController& crate = EggController::Instance(world());
    // The flag is used up by this egg, and it comes back only when the finger enters the bin anew.
    crate.dumpFuncFlag = false;
    if (!crate.dragUp) return;
    // The count must rise before CheckDone compares it with winCounter, or the last egg would not
    // end the level.
    ++crate.currentCounter;
    crate.CheckDone();
    get<BoxCollider>().disable();
    start(dumping());
    log::debug("cccc{}", crate.currentCounter);
}

Routine DragEggBroken::dumping() {
    co_await seconds(0.1F);
    world().instance<ReferenceManager>()->eggBreakPlay();
    object().hide();
}

// A vegetable that marks nothing.

void DragVegetabl::onTaken() {
    EggController& crate = EggController::Instance(world());
    crate.glowUp = true;
    crate.Glowing(thisEmptyPlace);
}

void DragVegetabl::onCarried() {
    if (Object* slot = touchedSlot(EggController::Instance(world()).emptyPlaces,
                                   [this](const Object& each) { return brushes(each); })) {
        // The flags are left alone, so the slot stays free and can be found again in later frames;
        // the last slot touched is the one used.
        detectedGameObject = *slot;
        mayBeNew = true;
    }
}

void DragVegetabl::onLetGo() {
    EggController& crate = EggController::Instance(world());
    crate.glowUp = false;
    crate.Glowing(thisEmptyPlace);
    after(1, [this] { EggController::Instance(world()).CheckDone(); });
    // If no slot was touched, the piece stays where it was let go.
    if (mayBeNew) {
        auto& glow = get<GlowMaterialNew>();
        glow.Remove_Glowing();
        glow.all_Renders.clear();
        glideTo(detectedGameObject->pose());
    }
    crate.CheckDone();
}

// The watching crate.

EggControllerWithBroken& EggControllerWithBroken::Instance(World& world) {
    // The lookup is repeated on each call, with nothing cached, and a controller without slots is
    // created if none is found.
    if (const auto found = world.instance<EggControllerWithBroken>()) return *found;
    return world.create("EggControllerWithBroken").add<EggControllerWithBroken>();
}

// With no slots both messages are logged, since a test of all slots holds for an empty list.
void EggControllerWithBroken::CheckDone() const {
    if (std::ranges::all_of(emptyPlaces, marked)) log::info("Finished");
    if (std::ranges::all_of(emptyPlaces, [](const Object& slot) { return slot.get<CheckObjectFlag>().empty; }))
        log::info("Empty Bro");
}

void EggControllerWithBroken::Glowing(Object& slot) const {
    const auto* status = slot.tryGet<CheckObjectStatus>();
    // Unlike lightSlot, this shows and hides the meshes themselves. A slot without a
    // CheckObjectStatus is treated as taken, so its meshes are hidden.
    for (MeshRenderer* mesh : slot.allBelow<MeshRenderer>()) mesh->setEnabled(status && status->empty && glowUp);
}

}  // namespace bloom
