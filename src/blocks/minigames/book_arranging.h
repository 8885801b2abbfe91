// The study shelf: books are dragged from slot to slot until enough rows each hold books of one colour.
#pragma once

#include "blocks/minigames/slot_sorting.h"

namespace bloom {

// On every slot of the shelf, tagged "empty": which colour of book stands in it. It needs a box collider (which may be
// off) and a GlowMaterialNew.
class CheckObjectFlagNew : public Component {
public:
    bool red = false, blue = false, yellow = false, green = false, empty = false;
    SCENE_FIELDS(red, blue, yellow, green, empty)
    SCENE_OPERATIONS(ResetFlags)

    Ref<Object> holdingObject;

    bool free() const { return empty && object().tag == "empty"; }
    void hold(Object& book);  // its colour is its tag
    void letGo();
    void ResetFlags() { empty = red = blue = yellow = green = false; }
};

class DragBook;

class NewBookArrange : public Component {
public:
    // Either may be left out: the rows are then the children that hold slots, and the slots all those below.
    std::vector<EmptyRowClass> emptyRows;
    std::vector<Ref<Object>> allEmptyObjects;
    int typesOfBooks = 2;  // red and green, then yellow, then blue
    bool noEvent = false;  // no level-start event
    // A hand with an `ExampleClass` that shows one helpful move until a book is first put in another place.
    OptionalRef<Object> helpingHand;
    SCENE_FIELDS(emptyRows, allEmptyObjects, typesOfBooks, noEvent, helpingHand)
    SCENE_OPERATIONS(CheckFunc, GlowThem, RemoveGlow, AnimateBooks)

    static inline Ref<NewBookArrange> _instance;
    // The shelf of this world; one is made if there is none.
    static NewBookArrange& Instance(World& world);

    bool redDone = false, yellowDone = false, blueDone = false, greenDone = false;
    std::vector<Ref<Object>> residingObjects;  // the books in slots at the last check, in slot order

    void CheckFunc();
    void GlowThem();
    void ObjectsNow();
    void RemoveGlow();
    void AnimateBooks();
    bool finished() const { return ended; }
    void ShowHelp();
    void HideHelp() const;

    static bool IsAllRed(const std::vector<Ref<Object>>& slots);
    static bool IsAllBlue(const std::vector<Ref<Object>>& slots);
    static bool IsAllYellow(const std::vector<Ref<Object>>& slots);
    static bool IsAllGreen(const std::vector<Ref<Object>>& slots);

private:
    void onLoad() override;
    void onStart() override;
    bool solved() const;
    Routine AnimCo();

    bool ended = false;
};

// On every book, which has a box collider and its colour as its tag, and starts standing in a slot.
class DragBook : public DragPiece {
public:
    float waveSpeed = 2;
    SCENE_FIELDS_AFTER(DragPiece, waveSpeed)

    DragBook() { speed = 2.5F; }

    Ref<Object> slot;            // where it stands, or is going
    std::string currentPosName;  // of the last free slot that it touched
    bool checkEmpty = false;
    void LerpNow() { start(waving()); }

private:
    vec3 placeAt(vec3 w) const override { return w + mOffset; }
    vec3 outOfShelf(float metres) const;
    bool mayBeTaken() const override;
    void onTaken() override;
    void onCarried() override;
    void onLetGo() override;
    void onLanded() override;
    Routine waving();

    Ref<Object> leftFrom;  // the slot that it stood in when it was taken

    NewBookArrange& shelf() const { return NewBookArrange::Instance(world()); }
    Ref<Object> detectedGameObject;  // the free slot nearest to it in this drag
};

}  // namespace bloom
