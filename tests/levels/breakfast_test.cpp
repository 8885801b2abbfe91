#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "core/interaction/interactables.h"
#include "core/player/hand_ik.h"
#include "core/services/instruction_line.h"
#include "engine/platform/preferences.h"
#include "levels/kit/toast_making.h"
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

// The plate keeps its first listener, so laying the second toast down runs it again and lights the second toast: it is
// out of sight by then, both toasts lie on the plate, none is left in hand, and the level ends once.
TEST(ToastLevels, BothToastsEndOnThePlateAndTheLevelEndsOnce) {
    for (const auto& [index, root] : {std::pair{11, "ToastForBreakfast/Level"}, {42, "HeMakesHisOwnToast"}}) {
        SCOPED_TRACE(index);
        Session session;
        session.game().openLevel(index);
        Tester(session).playUntil([&] { return session.world().instance<GamePlayManager>()->successCalls > 0; });
        session.run(2);
        EXPECT_EQ(session.world().instance<GamePlayManager>()->successCalls, 1);
        for (const char* laid : {"/Plate/FirstToast", "/Plate/SecondToast"})
            EXPECT_TRUE(session.at(std::string(root) + laid).activeInHierarchy()) << laid;
        const auto& toast = session.at(root).get<ToastMaking>();
        EXPECT_EQ(toast.toasterToast2->tag, "pickable");
        EXPECT_FALSE(toast.toasterToast2->activeInHierarchy());
        EXPECT_FALSE(toast.toastedHand1->activeInHierarchy());
        EXPECT_FALSE(toast.toastedHand2->activeInHierarchy());
    }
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

// Each jar pours from the hand that holds it: the jar goes to its pour pose with its mouth over the machine's inlet,
// the hand that held it holds it there, and afterwards it stands exactly where it stood before.
TEST(CoffeeJars, PourFromTheHandThatHoldsThem) {
    const struct {
        int level;
        std::string root, grip;
        std::vector<std::pair<std::string, std::string>> jars;  // and what falls from it
    } cases[] = {
        {12,
         "CoffeeForHim",
         "Player/RightGrip",
         {{"CoffeeJar", "Mouth/Grains"}, {"SugarJar", "Mouth/Grains"}, {"MilkCan", "Mouth/Stream"}}},
        {32, "HisBlackCoffee", "HusbandArms/RightGrip", {{"CoffeeJar", "Mouth/Grains"}, {"SugarJar", "Mouth/Grains"}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.level);
        Session session;
        session.game().openLevel(each.level);
        session.run(0.5F);
        Tester tester(session);
        const Object& hand = session.at(each.grip);
        const Object& hold = session.at("House/Kitchen/CoffeeMaker/PourPose/Hold");
        const Object& inlet = session.at("House/Kitchen/CoffeeMaker");
        for (const auto& [name, falls] : each.jars) {
            SCOPED_TRACE(name);
            const Object& jar = session.at(each.root + "/" + name);
            const Pose before = jar.pose();
            const Object& held = *jar.get<pickableObject>().handChildObject;
            const Object& falling = jar.below(falls);
            tester.playUntil([&] { return falling.activeInHierarchy(); });
            session.run(0.5F);  // the hand comes to it
            ASSERT_TRUE(falling.activeInHierarchy());
            EXPECT_TRUE(jar.activeInHierarchy()) << "the jar itself pours";
            EXPECT_FALSE(held.activeSelf()) << "and not a copy of it in the hand";
            EXPECT_LT(glm::distance(hand.position(), hold.position()), 0.03F) << "the jar pours with no hand on it";
            const vec3 mouth = jar.below("Mouth").position(),
                       top = inlet.position() + inlet.rotation() * vec3(0, 0.44F, 0.055F);
            EXPECT_LT(glm::distance(vec2(mouth.x, mouth.z), vec2(top.x, top.z)), 0.06F) << "it misses the inlet";
            EXPECT_GT(mouth.y, top.y) << "it pours from below the top";
            tester.playUntil([&] { return !falling.activeInHierarchy(); });
            EXPECT_LT(glm::distance(jar.position(), before.position), 1e-4F) << "it is not put back where it stood";
            EXPECT_GT(std::abs(glm::dot(jar.rotation(), before.rotation)), 0.9999F);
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
