#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// Once both toasts are on the plate nothing else stays in his hands: the spread of the second toast used to hang on
// in the empty hand all the way to the bedroom.
TEST(BreakfastInBed, OnlyThePlateOfToastIsCarriedToHer) {
    Session session;
    session.game().openLevel(67);
    session.run(0.5F);
    const Object& plateInHands = session.at("PlateHeld");
    Tester tester(session);
    tester.playUntil([&] { return plateInHands.activeInHierarchy(); });
    EXPECT_FALSE(session.at("HusbandArms/RightGrip/Spread").activeInHierarchy());
    EXPECT_FALSE(session.at("HusbandArms/LeftGrip/Held").activeInHierarchy());
    tester.playUntil([&] { return session.world().instance<GamePlayManager>()->successCalls > 0; });
    const Object& plate = session.at("BreakfastInBed/Plate");
    EXPECT_TRUE(plate.activeInHierarchy());
    EXPECT_TRUE(session.at("BreakfastInBed/Plate/SecondToast").activeInHierarchy());
    EXPECT_LT(glm::distance(plate.position(), session.at("BreakfastInBed/BesideHer").position()), 0.01F);
    EXPECT_FALSE(plateInHands.activeInHierarchy());
}

// He pours from the kettle in his own hand, so his view keeps it while the camera is in close.
TEST(HisBlackCoffee, TheKettleStaysInHisHandWhileHePoursIntoTheCup) {
    Session session;
    session.game().openLevel(32);
    session.run(0.5F);
    const Object& stream = session.at("HusbandArms/RightGrip/Spout/Stream");
    Tester(session).playUntil([&] { return stream.activeInHierarchy(); });
    EXPECT_FALSE(session.at("Player").activeSelf());
    EXPECT_TRUE(session.at("HusbandArms").activeInHierarchy());
    EXPECT_TRUE(stream.parent()->parent()->activeInHierarchy());  // the kettle in his hand
}

}  // namespace
}  // namespace bloom
