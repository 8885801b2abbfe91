#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "core/interaction/interactables.h"
#include "core/player/hand_ik.h"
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

// Each jar pours from the hand that holds it: the hand has gone to the grip that tips it, the copy in the hand is what
// pours, and the jar itself is not left floating over the machine. Seen from behind, her jar pours into the machine.
TEST(CoffeeJars, PourFromTheHandThatHoldsThem) {
    const struct {
        int level;
        std::string root, grip;
        std::vector<std::pair<std::string, std::string>> jars;  // and what falls from the copy in the hand
        bool overTheMachine;
    } cases[] = {
        {12,
         "CoffeeForHim",
         "House/Kitchen/CoffeeMaker/JarGrip",
         {{"CoffeeJar", "Mouth/Grains"}, {"SugarJar", "Mouth/Grains"}, {"MilkCan", "Mouth/Stream"}},
         true},
        {32,
         "HisBlackCoffee",
         "HusbandArms/JarGrip",
         {{"CoffeeJar", "Mouth/Grains"}, {"SugarJar", "Mouth/Grains"}},
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        Session session;
        session.game().openLevel(each.level);
        session.run(0.5F);
        Tester tester(session);
        const Object& grip = session.at(each.grip);
        const vec3 machine = session.at("House/Kitchen/CoffeeMaker").position();
        for (const auto& [name, falls] : each.jars) {
            SCOPED_TRACE(name);
            const Object& jar = session.at(each.root + "/" + name);
            const Object& held = *jar.get<pickableObject>().handChildObject;
            const Object& falling = held.below(falls);
            tester.playUntil([&] { return falling.activeInHierarchy(); });
            session.run(0.7F);  // the tip
            ASSERT_TRUE(falling.activeInHierarchy());
            EXPECT_FALSE(jar.activeSelf()) << "the jar pours by itself";
            const auto* hand = held.inParents<IKControl>();
            ASSERT_TRUE(hand);
            EXPECT_TRUE(hand->ikActive && hand->rightHandObj.get() == &grip) << "the hand that holds it is elsewhere";
            if (each.overTheMachine) {  // at its top, give or take its edge
                const vec3 mouth = falling.position();
                EXPECT_LT(glm::distance(vec2(mouth.x, mouth.z), vec2(machine.x, machine.z)), 0.25F);
                EXPECT_GT(mouth.y, machine.y + 0.4F);
            }
        }
    }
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
