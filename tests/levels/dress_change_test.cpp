#include <gtest/gtest.h>

#include "blocks/characters/clothes.h"
#include "engine/platform/preferences.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

TEST(DressChange, SheSwapsTheDressSheWearsForAnotherAndKeepsItOn) {
    Session session;
    session.saved().setInt("itemM0", 1);
    session.game().openLevel(21);
    session.run(0.5F);
    EXPECT_EQ(session.at("Player/Body").get<Clothes>().worn(), "Outfit0");
    EXPECT_FALSE(session.at("FreshDress/Dresses/Sunshine").activeSelf());

    Tester(session).finishLevel();
    const std::string worn = session.at("PosedMother").get<Clothes>().worn();
    EXPECT_NE(worn, "Outfit0");
    for (const std::string number : {"0", "1", "2", "3"})
        EXPECT_EQ(session.saved().getInt("itemM" + number), worn == "Outfit" + number ? 1 : 0);

    session.game().openLevel(23);
    Tester(session).playUntil([&] { return session.at("Player/Body").activeInHierarchy(); });
    EXPECT_EQ(session.at("Player/Body").get<Clothes>().worn(), worn);
}

}  // namespace
}  // namespace bloom
