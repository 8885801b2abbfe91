/*
 * Runs a shelf puzzle in which books are dragged between slots until enough colours each fill a
 * row. A slot records the book it holds and the book records its slot; taking and letting go must
 * change both together. Each landing leads, after a short delay, to a check of the rows, which
 * relights the free slots and, once solved, starts the ending. The ended flag then blocks further
 * taking, checking and glowing while the books wave and the level is reported as won.
 */
#include "blocks/minigames/book_arranging.h"

#include <algorithm>

#include "blocks/minigames/hint_hand.h"

#include "core/flow/level_conductor.h"
#include "core/flow/level_start.h"
#include "core/interaction/glow.h"
#include "core/overlay/overlay.h"
#include "core/services/reference_manager.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"

namespace bloom {

REGISTER_COMPONENT(CheckObjectFlagNew)
REGISTER_COMPONENT(NewBookArrange)
REGISTER_COMPONENT(DragBook)

namespace {

constexpr float standingInSlot = 0.03F;  // metres between a book and the slot that it starts in
constexpr float waveReach = 0.25F;
constexpr float heldOut = 0.2F;  // a held book comes this far out of the shelf, towards the player

// True for an empty list, which is why CheckFunc skips rows without slots.
bool allOf(const std::vector<Ref<Object>>& slots, bool CheckObjectFlagNew::*colour) {
    return std::ranges::all_of(slots, [&](const Object& slot) { return slot.get<CheckObjectFlagNew>().*colour; });
}

}  // namespace

// Clears the old colour first, so at most one colour is set. A thing with an unknown tag is still
// remembered as held, although the slot counts as empty.
void CheckObjectFlagNew::hold(Object& book) {
    red = blue = yellow = green = false;
    holdingObject = book;
    empty = false;
    if (book.tag == "red")
        red = true;
    else if (book.tag == "blue")
        blue = true;
    else if (book.tag == "yellow")
        yellow = true;
    else if (book.tag == "green")
        green = true;
    else
        empty = true;  // what is not a book leaves room for one
}

void CheckObjectFlagNew::letGo() {
    red = blue = yellow = green = false;
    holdingObject = nullptr;
    empty = true;
}

bool NewBookArrange::IsAllRed(const std::vector<Ref<Object>>& slots) { return allOf(slots, &CheckObjectFlagNew::red); }
bool NewBookArrange::IsAllBlue(const std::vector<Ref<Object>>& slots) {
    return allOf(slots, &CheckObjectFlagNew::blue);
}
bool NewBookArrange::IsAllYellow(const std::vector<Ref<Object>>& slots) {
    return allOf(slots, &CheckObjectFlagNew::yellow);
}
bool NewBookArrange::IsAllGreen(const std::vector<Ref<Object>>& slots) {
    return allOf(slots, &CheckObjectFlagNew::green);
}

NewBookArrange& NewBookArrange::Instance(World& world) {
    // The cached shelf outlives a change of world, so it is looked up again whenever it belongs to
    // another one.
    if (!_instance || &_instance->world() != &world) _instance = world.instance<NewBookArrange>();
    if (!_instance) _instance = world.create("NewBookArrange").add<NewBookArrange>();
    return *_instance;
}

void NewBookArrange::onLoad() {
    if (allEmptyObjects.empty())
        for (const auto* slot : object().allBelow<CheckObjectFlagNew>()) allEmptyObjects.emplace_back(slot->object());
    if (emptyRows.empty())
        for (const auto& child : object().children()) {
            EmptyRowClass row;
            for (const auto* slot : child->allBelow<CheckObjectFlagNew>())
                row.emptyObjects.emplace_back(slot->object());
            // Children without slots make no row.
            if (!row.emptyObjects.empty()) emptyRows.push_back(std::move(row));
        }
    // Each book stands in a slot to begin with; the others are free.
    for (const auto& slot : allEmptyObjects) slot->get<CheckObjectFlagNew>().letGo();
    for (auto* book : object().allBelow<DragBook>()) {
        // A book further than 3 centimetres from each slot gets none, and its slot stays unset
        // until it is dropped into one.
        const auto standing = std::ranges::find_if(allEmptyObjects, [&](const Object& slot) {
            return glm::distance(slot.position(), book->object().position()) < standingInSlot;
        });
        if (standing == allEmptyObjects.end()) continue;
        (*standing)->get<CheckObjectFlagNew>().hold(book->object());
        book->slot = *standing;
    }
}

void NewBookArrange::onStart() {
    if (const auto levels = world().instance<LevelManager>()) levels->noEvent = noEvent;
    after(0.5F, [this] { GlowThem(); });
    after(1.6F, [this] { ShowHelp(); });  // with the instruction, once the loading panel has gone
}

// The move that the hand shows: a book to a free place in another row, where its colour gains the most.
void NewBookArrange::ShowHelp() {
    // Does nothing without a hand, or once the puzzle has ended.
    if (!helpingHand || ended) return;
    const auto count = [](const EmptyRowClass& row, const std::string& colour) {
        return std::ranges::count_if(row.emptyObjects, [&](const Object& slot) {
            const auto& book = slot.get<CheckObjectFlagNew>().holdingObject;
            return book && book->tag == colour;
        });
    };
    Object *book = nullptr, *place = nullptr;
    std::ptrdiff_t best = 0;
    for (const auto& row : emptyRows) {
        // Only the first free slot of a row is considered, since any place in the row adds the
        // same to its colour.
        const auto free = std::ranges::find_if(
            row.emptyObjects, [](const Object& slot) { return slot.get<CheckObjectFlagNew>().free(); });
        if (free == row.emptyObjects.end()) continue;
        for (const auto& other : emptyRows)
            for (const Object& slot : other.emptyObjects) {
                Object* standing = slot.get<CheckObjectFlagNew>().holdingObject.get();
                if (&other == &row || !standing) continue;
                // Moving a red book from a row with one red to a row with three gains 3 - 1 = 2.
                // The book itself is counted in its old row.
                const auto gain = count(row, standing->tag) - count(other, standing->tag);
                // The first candidate is taken whatever its gain, even a negative one, so that
                // there is a move to show if any exists. Later ones must be strictly better, so a
                // tie keeps the earlier.
                if (book && gain <= best) continue;
                book = standing;
                place = free->get();
                best = gain;
            }
    }
    // There is nothing to show when no row has a free slot, or when no book stands in another row.
    if (!book) return;
    auto& hint = helpingHand->get<ExampleClass>();
    // Both ends of the move are set before the hand is shown.
    hint.startPos = *book;
    hint.targetPos = *place;
    helpingHand->show();
}

void NewBookArrange::HideHelp() const {
    if (helpingHand) helpingHand->hide();
}

// The number of book types decides which colours must be done; a number outside 2 to 4 is never
// solved.
bool NewBookArrange::solved() const {
    switch (typesOfBooks) {
        case 2: return redDone && greenDone;
        case 3: return redDone && greenDone && yellowDone;
        case 4: return redDone && greenDone && yellowDone && blueDone;
        default: return false;
    }
}

void NewBookArrange::CheckFunc() {
    if (ended) return;
    for (const auto& row : emptyRows) {
        if (row.emptyObjects.empty()) continue;
        // A colour once done stays done, even if its row is broken up later, so the rows need not
        // all be complete at the same moment.
        blueDone = blueDone || IsAllBlue(row.emptyObjects);
        redDone = redDone || IsAllRed(row.emptyObjects);
        yellowDone = yellowDone || IsAllYellow(row.emptyObjects);
        greenDone = greenDone || IsAllGreen(row.emptyObjects);
    }
    GlowThem();
    ObjectsNow();
    if (!solved()) return;
    switch (typesOfBooks) {
        case 2: log::info("Success Two"); break;
        case 3: log::info("Success Three"); break;
        default: log::info("Success Four"); break;
    }
    AnimateBooks();
}

void NewBookArrange::GlowThem() {
    // After the end the slots must stay dark, so a late call may not light them again.
    if (ended) return;
    for (const auto& slot : allEmptyObjects) {
        auto& glow = slot->get<GlowMaterialNew>();
        if (slot->get<CheckObjectFlagNew>().empty)
            glow.Add_Glowing();
        else
            glow.Remove_Glowing();
    }
}

void NewBookArrange::ObjectsNow() {
    // Rebuilt from nothing in slot order, which is also the order in which the books wave at the
    // end.
    residingObjects.clear();
    log::debug("CheckObjects");
    for (const auto& slot : allEmptyObjects) {
        log::debug("CheckIF");
        if (const auto& book = slot->get<CheckObjectFlagNew>().holdingObject) residingObjects.push_back(book);
    }
}

void NewBookArrange::RemoveGlow() {
    after(0.1F, [this] {
        for (const auto& slot : allEmptyObjects) slot->get<GlowMaterialNew>().Remove_Glowing();
    });
}

void NewBookArrange::AnimateBooks() {
    // The flag is set and tested in one step, so the ending runs once however often this is
    // called. It is already set when the last books land, so their delayed checks return at once.
    if (!std::exchange(ended, true)) start(AnimCo());
}

Routine NewBookArrange::AnimCo() {
    RemoveGlow();
    HideHelp();
    // Play ends here: a book in the hand goes back to its place, and none can be taken again.
    for (auto* book : object().allBelow<DragBook>()) {
        book->onPointerUp();
        book->get<BoxCollider>().disable();
    }
    // A book put back above may still be gliding. The wait lets it arrive first, because the wave
    // takes the place where a book is as its place of rest.
    const auto books = object().allBelow<DragBook>();
    while (!std::ranges::all_of(books, &DragBook::atRest)) co_await nextFrame();
    // The list is gathered again, since the book just put back may not have been in a slot at the
    // last check.
    ObjectsNow();
    for (const Ref<Object>& book : residingObjects) {
        book->get<DragBook>().LerpNow();
        // The waves are started 0.02 seconds apart and overlap, so they run along the shelf as a
        // ripple; the twentieth book starts 0.38 seconds after the first.
        co_await seconds(0.02F);
    }
    co_await seconds(0.5F);
    if (const auto scene = world().instance<CasualReferences>(); scene && scene->booksParticle)
        scene->booksParticle->show();
    co_await seconds(0.5F);
    if (const auto refs = world().instance<ReferenceManager>()) refs->partyPopperPlay();
    world().instance<PersistentCanvas>()->noEventMain = false;
    co_await seconds(1.5F);
    world().instance<GamePlayManager>()->Success();
}

// Towards the player, who looks at the shelf from its front.
vec3 DragBook::outOfShelf(float metres) const { return shelf().object().forward() * metres; }

// Once the shelf has finished, no book can be picked up.
bool DragBook::mayBeTaken() const { return !shelf().finished(); }

void DragBook::onTaken() {
    object().setLayer(world().layer("interactables"));
    // It comes out of the shelf to follow the finger, in front of the others.
    mOffset += outOfShelf(heldOut);
    // A slot found in an earlier drag must not decide this one.
    detectedGameObject = nullptr;
    // The old slot is kept in both fields: slot stays the place to return to if no other is found,
    // and leftFrom lets onLetGo tell a real move from a return.
    leftFrom = slot;
    // Its own slot becomes free too, so the book can find it again during the drag. This has to
    // come before GlowThem, which lights the slots marked empty.
    if (slot) slot->get<CheckObjectFlagNew>().letGo();
    shelf().GlowThem();  // the place that it leaves
}

void DragBook::onCarried() {
    // The distance starts afresh on each call, so slots are compared only with those touched at
    // the same moment. A later touch replaces an earlier one, and touching nothing keeps the last
    // find.
    float nearest = 1e9F;
    for (const auto& free : shelf().allEmptyObjects) {
        if (!free->get<CheckObjectFlagNew>().free()) continue;
        if (const auto miss = brushes(free); miss && *miss < nearest) {
            nearest = *miss;
            detectedGameObject = free;
            currentPosName = free->name;
            checkEmpty = true;
        }
    }
}

void DragBook::onLetGo() {
    // A slot that it brushed on the way counts, even if it is let go past it. It is taken at once, so that no other
    // book can go there meanwhile.
    if (detectedGameObject && detectedGameObject->get<CheckObjectFlagNew>().free()) slot = detectedGameObject;
    detectedGameObject = nullptr;
    // Going back to the same slot is not a move, so the hint stays.
    if (slot != leftFrom) shelf().HideHelp();  // the player has the way of it
    // The book's home is the goal when it has no slot at all.
    Pose goal = home();
    if (slot) {
        // This also runs for a return to the old slot, which onTaken had emptied.
        slot->get<CheckObjectFlagNew>().hold(object());
        // Into the slot across, at the depth in the shelf that it was taken from.
        const Object& frame = shelf().object();
        // The places are mixed in the shelf's own axes, so width and height come from the slot and
        // depth from the book even if the shelf is turned.
        const vec3 place = frame.toLocal(slot->position()), taken = frame.toLocal(startPos);
        goal.position = frame.toWorld({place.x, place.y, taken.z});
    }
    if (slot && slot != leftFrom)
        log::debug("newPos");
    else
        log::debug("prePos");
    glideTo(goal);
}

void DragBook::onLanded() {
    // The slot was filled at release, but the rows are judged only from here, 0.2 seconds after
    // the glide ends.
    after(0.2F, [this] { shelf().CheckFunc(); });
    object().setLayer(world().layer("Default"));
}

Routine DragBook::waving() {
    // Both ends are fixed before the first move, so the book comes back exactly to where it stood.
    const vec3 rest = object().position(), out = rest + outOfShelf(waveReach);
    co_await RepositionIt(object(), {{out, object().rotation()}, waveSpeed});
    co_await RepositionIt(object(), {{rest, object().rotation()}, waveSpeed});
}

}  // namespace bloom
