// Crates to fill: eggs into their cups (and the broken ones into the bin), potatoes and tomatoes into their trays.
#pragma once

#include "blocks/minigames/drag_piece.h"
#include "blocks/minigames/hint_hand.h"
#include "engine/animation/clip_player.h"

namespace bloom {

// On each slot of a crate, which is tagged "empty" and has a box collider that is on only while its own piece is held.
class CheckObjectFlag : public Component {
public:
    bool egg = false;  // a piece has gone in
    bool empty = true;
    SCENE_FIELDS(egg, empty)
};

// One to a crate level: it lights the slots, and ends the level once the crate is full.
class EggController : public Component {
public:
    std::vector<Ref<Object>> emptyPlaces;
    std::vector<Ref<Object>> interactableObjects;  // cleared away once the lid is shut
    int winCounter = 0;                            // broken eggs that must go into the bin
    bool brokenAlso = false, onlyEgg = false, potatoInstance = false, tomatoInstance = false;
    OptionalRef<Object> eggCrateLid;  // sinks into the layer of the crate's view as it shuts
    Ref<Object> interactableCam, confeittiExplosion;
    bool showHelp = false;
    OptionalRef<Object> helpingHand, helpingHandStartPoint, helpingHandEndPoint, binButton;
    OptionalRef<ExampleClass> exampleClass;
    std::string dialogueText;
    bool mouseUp = false;  // no egg is held, so one may be taken
    bool noEvent = false;  // the level began in another scene, which has announced it
    SCENE_FIELDS(emptyPlaces, interactableObjects, winCounter, brokenAlso, onlyEgg, potatoInstance, tomatoInstance,
                 eggCrateLid, interactableCam, confeittiExplosion, showHelp, helpingHand, helpingHandStartPoint,
                 helpingHandEndPoint, binButton, exampleClass, dialogueText, mouseUp, noEvent)

    bool glowUp = false;        // a piece is held
    bool grabAble = true;       // no egg is gliding
    bool dragUp = false;        // the broken egg has been let go
    bool dumpFuncFlag = false;  // the finger is over the bin
    int currentCounter = 0;     // broken eggs in the bin

    static EggController& Instance(World& world);

    OptionalRef<ClipPlayer> EggCrateAnimator;  // the lid's, which shuts it at the end

    void Glowing(Object& slot) const;
    void CheckDone();
    bool IsAllEggsPlaced() const;
    bool IsAllPotatoesPlaced() const { return IsAllEggsPlaced(); }
    bool IsAllTomatoesPlaced() const { return IsAllEggsPlaced(); }

private:
    void onCreate() override;
    void onStart() override;
    Routine YouWon();
    Routine SuccessfulPotato();
    Routine SuccessfulTomato();
    Routine celebrate();

    static inline Ref<EggController> _instance;
};

// The bin's button: it tells the controller while the finger is over it.
class BrokenEggScript : public Component {
public:
    void PointerEnterFunc();
    void PointerExitFunc();

private:
    void onUpdate() override;
    bool over = false;
};

// An egg, or anything that fills a slot of its own: one is held or gliding at a time, and a slot it touches is its.
class DragEggs : public DragPiece {
public:
    OptionalRef<Object> helpingHand;  // hidden once the piece is in its slot
    Ref<Object> thisEmptyPlace;       // lit while the piece is held
    SCENE_FIELDS_AFTER(DragPiece, helpingHand, thisEmptyPlace)

    bool thisObjectMoveable = true;

    DragEggs() { speed = 3; }

private:
    bool mayBeTaken() const override;
    void onTaken() override;
    void onCarried() override;
    void onLetGo() override;
    void onLanded() override;

    bool mayBeNew = false;
    bool originalPos = true;  // the glide goes home
    Ref<Object> detectedGameObject;
};

// A broken egg, for the bin.
class DragEggBroken : public DragPiece {
public:
    DragEggBroken() { speed = 0.1F; }

private:
    bool heedsPanels() const override { return false; }
    // It rises a little over the finger, keeping only the part of its offset that runs away from the camera: the
    // crack sits right under the finger, across.
    vec3 placeAt(vec3 w) const override;
    void onTaken() override;
    void onLetGo() override;
    void DumpEgg();
    Routine dumping();
};

// A piece that glides into a slot it touches but marks none.
class DragVegetabl : public DragPiece {
public:
    Ref<Object> thisEmptyPlace;
    SCENE_FIELDS_AFTER(DragPiece, thisEmptyPlace)

    DragVegetabl() { speed = 0.1F; }

private:
    bool heedsPanels() const override { return false; }
    void onTaken() override;
    void onCarried() override;
    void onLetGo() override;

    bool mayBeNew = false;
    Ref<Object> detectedGameObject;
};

// The crate of the broken-egg kind that only keeps watch: it tells the log, and ends nothing.
class EggControllerWithBroken : public Component {
public:
    std::vector<Ref<Object>> emptyPlaces;
    SCENE_FIELDS(emptyPlaces)

    bool glowUp = false;

    static EggControllerWithBroken& Instance(World& world);
    void CheckDone() const;
    void Glowing(Object& slot) const;
};

}  // namespace bloom
