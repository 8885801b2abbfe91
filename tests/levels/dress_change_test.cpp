#include <gtest/gtest.h>

#include "blocks/characters/clothes.h"
#include "engine/platform/preferences.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// Each wardrobe keeps the worn outfit off its rail, stores the one changed into under its own key, and the wearer
// still has it on in a later level.
TEST(DressChange, TheOneChangedIntoIsStoredAndKeptOn) {
    const struct {
        int level;
        std::string key, firstOutfit, wearer, laterWearer;
        int outfits, laterLevel;
    } cases[] = {
        {21, "itemM", "FreshDress/Dresses/Sunshine", "PosedMother", "Player/Body", 4, 23},
        {43, "itemF", "HeGetsChanged/Shirts/Office", "Husband", "Husband", 3, 47},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.key);
        Session session;
        session.saved().setInt(each.key + "0", 1);
        session.game().openLevel(each.level);
        session.run(0.5F);
        EXPECT_FALSE(session.at(each.firstOutfit).activeSelf()) << "the outfit worn still hangs in the wardrobe";

        Tester(session).finishLevel();
        const std::string worn = session.at(each.wearer).get<Clothes>().worn();
        EXPECT_NE(worn, "Outfit0");
        for (int i = 0; i < each.outfits; ++i)
            EXPECT_EQ(session.saved().getInt(each.key + std::to_string(i)),
                      worn == "Outfit" + std::to_string(i) ? 1 : 0);

        session.game().openLevel(each.laterLevel);
        const Object& later = session.at(each.laterWearer);
        Tester(session).playUntil([&] { return later.activeInHierarchy(); });
        EXPECT_EQ(later.get<Clothes>().worn(), worn);
    }
}

}  // namespace
}  // namespace bloom
