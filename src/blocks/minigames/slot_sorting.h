// Packing and loading: each loose thing is dragged into a slot of its own kind, where it stays.
#pragma once

#include "blocks/minigames/drag_piece.h"

namespace bloom {

struct EmptyRowClass {
    std::vector<Ref<Object>> emptyObjects;
    std::string statusMain;  // a note for whoever sets up the scene
    SCENE_FIELDS(emptyObjects, statusMain)
};

// On a slot, which starts hidden and has a box collider and the tag of its kind. What stays in it sets its flags.
class CheckObjectStatus : public Component {
public:
    std::string objectTag;  // of the things that fill it; by default its own tag
    bool currentObject = false, empty = true;
    SCENE_FIELDS(objectTag, currentObject, empty)
    SCENE_OPERATIONS(ResetFlags)

    const std::string& kind() const { return objectTag.empty() ? object().tag : objectTag; }
    void ResetFlags() { currentObject = empty = false; }

private:
    void onTriggerStay(Object& other) override;
};

// One to a puzzle. Its done event comes at every check that finds every slot filled with the finger up, so a level
// that must go on once keeps count itself.
class SortChecker : public Component {
public:
    // Either may be left out: the slots are then all those below this object, and make one row.
    std::vector<EmptyRowClass> emptyRows;
    std::vector<Ref<Object>> allEmptyObjects;
    Event DoneEvent;
    SCENE_FIELDS(emptyRows, allEmptyObjects, DoneEvent)

    static inline Ref<SortChecker> Instance;
    // The checker of this world, if there is one.
    static SortChecker* _instance(World& world);

    int i = 0;  // the row being checked
    bool mouseUp = false, succeeded = false;

    void ShowEmpty(const Object& dragObject);
    void HideEmpty();
    void CheckIt() { start(Checking()); }
    static bool IsAllTypeDone(const std::vector<Ref<Object>>& slots);

private:
    void onLoad() override;
    Routine Checking();
    Routine Done();
};

class DragObject : public DragPiece {
public:
    Ref<SortChecker> sortChecker;
    std::string TargetTag;  // of the slots that it snaps into; by default its own tag
    OptionalRef<Object> helpingHand;
    SCENE_FIELDS_AFTER(DragPiece, sortChecker, TargetTag, helpingHand)

    bool mayBeNew = false;           // a free slot of its kind was touched since it was last let go
    Ref<Object> detectedGameObject;  // that slot
    bool checkEmpty = false;
    bool originalPos = true;  // the last glide went back to where it was taken from

private:
    bool heedsPanels() const override { return false; }
    void onTaken() override;
    void onCarried() override;
    void onLetGo() override;
    void onLanded() override;
    void onTriggerEnter(Object& other) override { onTriggerStay(other); }
    void onTriggerStay(Object& other) override;
    void detect(Object& slot);
    void checkSoon();
    const std::string& targetTag() const { return TargetTag.empty() ? object().tag : TargetTag; }
};

}  // namespace bloom
