#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// At the twenty-week visit the file from the gynaecologist's desk is the report she carries to the radiologist, and
// it is put away once she sits at her desk. David stays in his chair in the first room for the rest of the level.
TEST(TheBigScan, TheFileSheTakesIsTheReportSheCarriesOnAndPutsAway) {
    Session session;
    session.game().openLevel(48);
    session.run(0.5F);
    const Object& report = session.at("Player/RightHold/Carried");
    const Object& trail = session.at("TheBigScan/Scan/ToRadiology");
    const Object& radiologistTalk = session.at("TheBigScan/Scan/ScanTalk");
    Object& husband = session.at("Husband");
    EXPECT_TRUE(report.activeInHierarchy()) << "she sets off with her report";

    Tester tester(session);
    tester.playUntil([&] { return trail.activeInHierarchy(); });
    EXPECT_TRUE(report.activeInHierarchy()) << "the file she picked is the report in her hand";
    EXPECT_FALSE(session.at("TheBigScan/Room/File").activeInHierarchy());

    tester.playUntil([&] { return radiologistTalk.activeInHierarchy(); });
    EXPECT_FALSE(report.activeInHierarchy());
    const vec3 seat = session.at("/Hospital/Gynaecology/HusbandChair/Sit").position();
    tester.playUntil([&] { return session.world().instance<GamePlayManager>()->successCalls > 0; });
    EXPECT_FALSE(husband.get<NavigationAgent>().enabled());
    EXPECT_TRUE(husband.get<Animator>().flag("sitting"));
    EXPECT_LT(glm::distance(husband.position(), seat), 0.01F);
}

}  // namespace
}  // namespace bloom
