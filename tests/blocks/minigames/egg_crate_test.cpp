/*
 * Carries eggs by touch in two crate levels and checks what happens when a drag is disturbed or
 * the work is done in a different order. The first level is reached by letting the Tester play up
 * to the puzzle; there, eggs are dragged to screen points worked out from the objects. In the
 * second, broken eggs go to the bin and whole ones into cups, and the level may end only when both
 * jobs are complete.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "blocks/minigames/egg_crate.h"
#include "core/flow/campaign.h"
#include "core/flow/level_conductor.h"
#include "engine/input/input.h"
#include "playtest/dragging.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// The first crate: David puts six eggs into their carton.
class EggCrate : public testing::Test {
protected:
    // Level 5 doesn't start at the crate, so the wait asks for the puzzle scene and for Egg1 in
    // it; the scene index alone wouldn't show that the eggs are there.
    EggCrate() {
        session.game().openLevel(5);
        Tester(session).playUntil([&] { return world.sceneIndex() == puzzleScene && world.find("Egg1"); });
        session.run(1);
    }

    // Looked up by name on each call, so the tests hold no reference to an egg from one step to
    // the next.
    DragEggs& egg(int number) { return session.at(fmt::format("Egg{}", number)).get<DragEggs>(); }
    vec2 seen(int number) { return pointToTouch(session, egg(number).object()).value(); }
    // An empty cup is a hollow of the carton, where the test knows it lies.
    vec2 cup(int number) {
        return Camera::main(world)->worldToScreen(session.at(fmt::format("Cup{}", number)).position());
    }
    bool won() { return world.instance<GamePlayManager>()->levelEnded(); }

    Session session;
    World& world = session.world();
};

TEST_F(EggCrate, AnEggPressedWhileAnotherGlidesStaysPutAndCanBeTakenOnceThatOneHasLanded) {
    session.drag(seen(1), cup(1), 0.6F);
    // The rest of the test means something only if the first egg is still on its way, so it stops
    // here if the egg has already landed.
    ASSERT_FALSE(egg(1).atRest()) << "the first egg should be gliding into its cup";
    const vec3 before = egg(2).object().position();
    const vec2 second = seen(2);
    session.input().press(Session::forefinger, second);
    session.slide(second, second + vec2(120, 80), 0.3F);
    EXPECT_FALSE(egg(2).held());
    // Compared exactly: the refused egg may not follow the finger even a little, though the finger
    // slides 120 by 80 pixels.
    EXPECT_EQ(egg(2).object().position(), before);
    session.liftFingers();

    ASSERT_TRUE(session.runUntil([&] { return egg(1).atRest(); }, 3));
    session.drag(seen(2), cup(2), 0.6F);
    ASSERT_TRUE(session.runUntil([&] { return egg(2).atRest(); }, 3));
    EXPECT_TRUE(session.at("Cup2").get<CheckObjectFlag>().egg);
}

TEST_F(EggCrate, AnEggWhoseDragIsCutShortCanBeTakenAgainAndTheCrateStillFills) {
    const std::vector<std::pair<const char*, std::function<void()>>> interruptions{
        {"a second finger",
         [&] {
             session.input().press(Session::strayFinger, {40, 40});
         }},
        {"the window losing focus", [&] { session.input().loseFocus(); }},
        {"the pause panel", [&] { world.instance<GamePlayManager>()->PauseGame(); }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        SCOPED_TRACE(what);
        // Found anew on each pass, since the cut-short drag before may have left the egg in
        // another place.
        const vec2 from = seen(3);
        session.input().press(Session::forefinger, from);
        // Only three tenths of the way to the cup, so the egg is in mid-air when the interruption
        // comes.
        session.slide(from, mix(from, cup(3), 0.3F), 0.3F);
        ASSERT_TRUE(egg(3).held());
        interrupt();
        session.run(0.1F);
        // The forefinger is still down here, so it is the interruption that makes the egg drop and
        // not the lifting of the finger.
        EXPECT_FALSE(egg(3).held());
        session.liftFingers();
        session.input().release(Session::strayFinger);
        // Only the pause case opens the panel. It gets 1.2 s before Resume is pressed, and the
        // game must be running again before the egg is expected to come to rest.
        if (world.instance<GamePlayManager>()->panelOn) {
            session.run(1.2F);
            session.press("PausePanel/Resume");
        }
        ASSERT_TRUE(session.runUntil([&] { return egg(3).atRest(); }, 3));
        session.run(0.3F);
    }
    // From here the Tester finishes the crate, starting from wherever the three broken-off drags
    // have left Egg3.
    Tester(session).playUntil([&] { return won(); }, 60);
    for (int number = 1; number <= 6; ++number)
        EXPECT_TRUE(session.at(fmt::format("Cup{}", number)).get<CheckObjectFlag>().egg) << number;
}

}  // namespace
}  // namespace bloom

namespace bloom {
namespace {

// Each order gets a session of its own, so the second pass starts with a full counter and an empty
// carton.
TEST(BrokenEggs, TheCrateShutsOnlyOnceItIsFullAndTheBrokenOnesAreInTheBinInEitherOrder) {
    for (const bool binFirst : {true, false}) {
        SCOPED_TRACE(binFirst ? "the bin first" : "the box first");
        Session session;
        World& world = session.world();
        session.game().openLevel(6);
        session.run(1);
        Object& bin = session.at("Bin/Button");
        EXPECT_TRUE(bin.activeInHierarchy());
        const auto won = [&] { return world.instance<GamePlayManager>()->levelEnded(); };
        const auto throwAway = [&] {
            // A failed ASSERT_TRUE inside a lambda leaves just that lambda, so the test body goes
            // on after it. The same holds for fill.
            for (const char* name : {"Broken1", "Broken2"})
                ASSERT_TRUE(carry(session, session.at(name), [&] { return &bin; })) << name;
        };
        const auto fill = [&] {
            for (int number = 1; number <= 6; ++number) {
                Object& cup = session.at(fmt::format("Cup{}", number));
                ASSERT_TRUE(carry(session, session.at(fmt::format("Egg{}", number)), [&] { return &cup; })) << number;
            }
        };

        // Let go anywhere else, a broken egg goes back where it lay.
        Object& broken = session.at("Broken1");
        // Taken before the egg is carried to the cloth, which is neither bin nor cup, to compare
        // with where it ends up.
        const vec3 home = broken.position();
        ASSERT_TRUE(carry(session, broken, [&] { return &session.at("Counter/Cloth"); }));
        EXPECT_TRUE(broken.activeSelf());
        EXPECT_LT(glm::distance(broken.position(), home), 0.001F);

        binFirst ? throwAway() : fill();
        // Four seconds are left for a crate that shuts too early to show itself: with only one of
        // the two jobs done the level must not have ended.
        session.run(4);
        EXPECT_FALSE(won());
        // The other half of the work, whichever it is; only now may the level end, within 8 s.
        binFirst ? fill() : throwAway();
        session.run(0.3F);
        EXPECT_FALSE(session.at("Broken1").activeSelf() || session.at("Broken2").activeSelf());
        ASSERT_TRUE(session.runUntil(won, 8));
        // The bin was there from the start and has to be put away once the level is won.
        EXPECT_FALSE(bin.activeInHierarchy());
    }
}

}  // namespace
}  // namespace bloom
