#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "core/services/instruction_line.h"
#include "engine/platform/preferences.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// The glass of water after the vitamins raises the stored need by a tenth of its most, even past the most.
TEST(FirstVitamins, TheWaterAfterTheTabletsRaisesTheWaterNeedByATenth) {
    Session session;
    session.saved().setFloat("water", 480);
    session.saved().setFloat("waterMax", 500);
    session.game().openLevel(10);
    session.run(0.5F);
    Tester tester(session);
    const Object& glassInHand = session.at("PosedMother/GlassInHand");
    tester.playUntil([&] { return glassInHand.activeInHierarchy(); });
    float before = 0;
    tester.playUntil([&] {
        if (glassInHand.activeInHierarchy()) before = session.saved().getFloat("water");
        return !glassInHand.activeInHierarchy();
    });
    EXPECT_NEAR(session.saved().getFloat("water"), before + 50, 0.5F);
    EXPECT_FALSE(session.at("FirstVitamins/Glass/Water").activeSelf());
}

// She pours at the cup with the rig hidden, so what pours must not belong to the rig.
TEST(CoffeeForHim, TheKettleAndItsStreamStayInSightWhileTheCameraIsInClose) {
    Session session;
    session.game().openLevel(12);
    session.run(0.5F);
    const Object& stream = session.at("CoffeeForHim/PourGrip/Jug/Spout/Stream");
    Tester(session).playUntil([&] { return stream.activeInHierarchy(); });
    EXPECT_FALSE(session.at("Player").activeSelf());
    EXPECT_TRUE(session.at("PosedMother").activeInHierarchy());
    EXPECT_TRUE(session.at("CoffeeForHim/PourGrip/Jug").activeInHierarchy());
}

// Serving breakfast asks for the coffee cup without looking for the instruction line first; it plays on without one.
TEST(BreakfastIsServed, PlaysToTheEndWithoutAnInstructionLine) {
    Session session;
    session.game().openLevel(13);
    session.run(0.5F);
    session.world().instance<InstructionsController>()->object().destroy();
    session.run(0.1F);
    Tester(session).playUntil([&] { return session.world().instance<GamePlayManager>()->successCalls > 0; });
    EXPECT_TRUE(session.at("BreakfastIsServed/Served").activeSelf());
}

}  // namespace
}  // namespace bloom
