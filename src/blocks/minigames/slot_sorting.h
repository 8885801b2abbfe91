// Packing and loading: each loose thing is dragged into a slot of its own kind, where it stays.
#pragma once

#include "blocks/minigames/drag_piece.h"

namespace bloom {

struct EmptyRowClass {
    std::vector<Ref<Object>> emptyObjects;
    SCENE_FIELDS(emptyObjects)
};

// On a slot, which starts hidden and has a box collider and the tag of its kind.
class CheckObjectStatus : public Component {
public:
    std::string objectTag;  // of the things that fill it; by default its own tag
    bool currentObject = false, empty = true;
    SCENE_FIELDS(objectTag, currentObject, empty)
    SCENE_OPERATIONS(ResetFlags)

    bool takes(const Object& thing) const {
        return empty && thing.tag == (objectTag.empty() ? object().tag : objectTag);
    }
    void ResetFlags() { currentObject = empty = false; }
};

class SortChecker : public Component {
public:
    // Either may be left out: the slots are then all those below this object, and make one row.
    std::vector<EmptyRowClass> emptyRows;
    std::vector<Ref<Object>> allEmptyObjects;
    Event DoneEvent;  // comes once
    SCENE_FIELDS(emptyRows, allEmptyObjects, DoneEvent)

    bool mouseUp = false, succeeded = false;

    void ShowEmpty(const Object& dragObject);
    void HideEmpty();
    void CheckIt() { start(Checking()); }
    static bool IsAllTypeDone(const std::vector<Ref<Object>>& slots);

private:
    void onLoad() override;
    Routine Checking();

    bool announced = false;
};

class DragObject : public DragPiece {
public:
    Ref<SortChecker> sortChecker;
    std::string TargetTag;  // of the slots that it snaps into; by default its own tag
    OptionalRef<Object> helpingHand;
    SCENE_FIELDS_AFTER(DragPiece, sortChecker, TargetTag, helpingHand)

private:
    void onTaken() override;
    void onCarried() override;
    void onLetGo() override;
    void onLanded() override;
    void checkSoon();

    Ref<Object> detectedGameObject;  // the last free slot that this drag touched
};

}  // namespace bloom
