#include <gtest/gtest.h>

#include <set>

#include "blocks/minigames/book_arranging.h"
#include "blocks/minigames/hint_hand.h"
#include "core/flow/campaign.h"
#include "core/flow/level_conductor.h"
#include "core/flow/level_start.h"
#include "engine/platform/preferences.h"
#include "playtest/dragging.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// The study shelf with three colours, played straight in the puzzle scene.
class BookShelf : public testing::Test {
protected:
    BookShelf() {
        session.game().openLevel(31);
        session.run(2.5F);
    }

    NewBookArrange& shelf() { return *world.instance<NewBookArrange>(); }
    Object& slotAt(std::string_view row, int place) {
        return shelf().object().below(row).below("Place" + std::to_string(place));
    }
    // Every book stands in a slot of its own, and each slot knows the book in it.
    void expectEveryBookInItsOwnSlot() {
        std::set<const Object*> slots;
        for (const DragBook* book : shelf().object().allBelow<DragBook>()) {
            ASSERT_TRUE(book->slot) << book->object().path();
            EXPECT_TRUE(slots.insert(book->slot.get()).second) << "two books in " << book->slot->path();
            EXPECT_EQ(book->slot->get<CheckObjectFlagNew>().holdingObject.get(), &book->object());
            EXPECT_LT(glm::distance(book->object().position(), book->slot->position()), 0.001F);
        }
    }

    Session session;
    World& world = session.world();
};

struct Interruption {
    const char* name;
    std::function<void(Session&)> cut, after;
};

TEST_F(BookShelf, ABookWhoseDragIsCutShortGoesToASlotAndCanBeTakenAgain) {
    const std::vector<Interruption> interruptions{
        {"pause", [](Session& s) { s.world().instance<GamePlayManager>()->PauseGame(); },
         [](Session& s) { s.press("PausePanel/Resume"); }},
        {"second finger",
         [](Session& s) {
             s.input().press(Session::thumb, {40, 600});
         },
         [](Session& s) { s.input().release(Session::thumb); }},
        {"lost focus", [](Session& s) { s.input().loseFocus(); }, [](Session&) {}},
    };
    Object& free = slotAt("TopLeft", 4);
    for (const auto& interruption : interruptions) {
        SCOPED_TRACE(interruption.name);
        Object& book = slotAt("LowRight", 2).get<CheckObjectFlagNew>().holdingObject;
        const DragBook& drag = book.get<DragBook>();
        const vec2 from = pointToTouch(session, book).value();
        session.input().press(Session::forefinger, from);
        session.run(0.2F);
        ASSERT_TRUE(drag.held());
        session.slide(from, from + (seenAt(session, free).value() - seenAt(session, book).value()) * 0.5F, 0.3F);
        interruption.cut(session);
        session.run(0.5F);
        EXPECT_FALSE(drag.held());
        session.liftFingers();
        interruption.after(session);
        ASSERT_TRUE(session.runUntil([&] { return drag.atRest(); }, 3));
        session.run(0.5F);
        expectEveryBookInItsOwnSlot();

        ASSERT_TRUE(carry(session, book, [&] { return &free; })) << "it cannot be taken again";
        EXPECT_EQ(book.get<DragBook>().slot.get(), &free);
        // Back where it was, for the next case.
        ASSERT_TRUE(carry(session, book, [&] { return &slotAt("LowRight", 2); }));
        session.run(0.5F);
        expectEveryBookInItsOwnSlot();
    }
    Tester(session).playUntil([&] { return world.instance<GamePlayManager>()->successCalls > 0; }, 90);
    EXPECT_TRUE(shelf().redDone && shelf().greenDone && shelf().yellowDone);
}

// As in the other puzzles, a hand shows a first move, and no bad one: a book goes to a free place in a row that holds
// as many of its colour as its own row does, or more. It goes once a book has been put somewhere new.
TEST_F(BookShelf, AHandShowsAHelpfulMoveUntilABookIsPutElsewhere) {
    Object& hand = session.at("Hud/Help/DragHint");
    ASSERT_TRUE(hand.activeInHierarchy());
    const auto& hint = hand.get<ExampleClass>();
    Object& book = *hint.startPos;
    Object& place = *hint.targetPos;
    ASSERT_TRUE(book.tryGet<DragBook>());
    EXPECT_TRUE(place.get<CheckObjectFlagNew>().free());
    const auto alike = [&](const Object& row) {
        int count = 0;
        for (const auto* slot : row.allBelow<CheckObjectFlagNew>())
            count += slot->holdingObject && slot->holdingObject->tag == book.tag;
        return count;
    };
    EXPECT_GE(alike(*place.parent()), alike(*book.get<DragBook>().slot->parent()));

    Object& home = book.get<DragBook>().slot;
    ASSERT_TRUE(carry(session, book, [&] { return &home; }));
    session.run(0.5F);
    EXPECT_TRUE(hand.activeInHierarchy()) << "put back where it was, and the hand went";
    ASSERT_TRUE(carry(session, book, [&] { return &place; }));
    session.run(0.5F);
    EXPECT_FALSE(hand.activeInHierarchy());
}

// From the chapter map the first shelf skips David's walk through the house.
TEST(FirstBookShelf, StartedFromTheMapOpensInThePuzzleSceneAndEndsThere) {
    Session session;
    session.saved().removeAll();
    session.saved().setInt("justStarted", 1);
    session.saved().setInt("unlockedMax", 30);
    session.saved().setInt("currentLevel", 30);
    session.game().openMenu();
    session.run(0.1F);
    if (session.tryPress(session.at("MainMenu/Play"))) session.run(1.2F);
    session.press("Chapter3/Medallion");
    session.run(1.2F);
    session.press("Panels/Chapter3Panel/Start");
    World& world = session.world();
    ASSERT_TRUE(session.runUntil([&] { return world.sceneIndex() == puzzleScene; }, 5));
    Tester(session).playUntil([&] { return world.instance<GamePlayManager>()->successCalls > 0; }, 90);
    EXPECT_EQ(world.instance<LevelManager>()->i, 30);
    EXPECT_EQ(session.saved().getInt("unlockedMax"), 31);
}

}  // namespace
}  // namespace bloom
