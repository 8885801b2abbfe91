/*
 * Plays through the ways gems, gifts, clothes and a name are gained, and compares what is saved
 * with what the screen shows. The two can differ for a while: the saved total changes at once, the
 * counter as frames run. How an advert ends, watched or closed early, decides the reward. Waits
 * between gifts are made by moving the clock by hand.
 */
#include "engine/ui/input_field.h"
#include "meta/economy/wallet.h"
#include "support/empty_levels.h"

namespace bloom {
namespace {

constexpr int day = 86'400;

class Economy : public EmptyLevels {
protected:
    int gems() { return saved.getInt("totalGems"); }
    std::string counter() { return textOf("GemCounter/Total"); }
    // Three quarters are saved beforehand, so this success adds the fourth and brings the box.
    void offerBox() {
        saved.setInt("surprise", 3);
        openLevel(10);
        conductor().Success();
    }
    // Reopens the menu and the gift panel on each call; the result tells whether the day's button
    // took the press.
    bool claimDay(int number) {
        session.game().openMenu();
        session.press("RewardButton");
        session.run(0.5F);
        return session.tryPress(session.at(fmt::format("DailyReward/Day{}", number)));
    }
};

TEST_F(Economy, ALevelPaysOneAwardAndAVideoClosedEarlyPaysNothing) {
    openLevel(10);
    conductor().Success();
    session.press("SuccessPanel/Triple");
    closeAdvertEarly();
    session.press("SuccessPanel/Collect");
    EXPECT_EQ(gems(), 20);
    EXPECT_EQ(counter(), "0") << "it waits for the gems to fly in";
    watchAdvert();
    awaitNextScene();
    EXPECT_EQ(counter(), "20");

    session.run(6);
    conductor().Success();
    session.press("SuccessPanel/Triple");
    watchAdvert();
    session.run(0.2F);
    EXPECT_FALSE(session.tryPress(session.at("SuccessPanel/Collect")));
    watchAdvert();
    awaitNextScene();
    session.run(5);
    // 20 from the first level and 3 x 20 from the tripled second.
    EXPECT_EQ(gems(), 80);
    EXPECT_EQ(levelInPlay(), 12);
}

TEST_F(Economy, GrantsAndSpendingsThatOverlapOrAreInterruptedEachCountOnce) {
    openMenuAt(0);
    CoinsManager& wallet = world.instance<CoinsManager>();
    const auto grant = [&](int gems, int flying, int increment) {
        // The second grant overwrites this with no frame run since the first, yet both must count:
        // 100 + 35 - 50 = 85.
        wallet.coinsToAddR = gems;
        wallet.start(wallet.AddGemsNow(gems, &session.at("StoreButton"), flying, increment));
    };
    grant(100, 8, 8);
    grant(35, 3, 10);
    wallet.UniversalSubtractor(wallet.total(), 50, 20);
    EXPECT_EQ(gems(), 85);
    session.run(3);
    EXPECT_EQ(counter(), "85");

    grant(15, 8, 8);
    // Closed early, this pays nothing, so the total stays at 85 + 15 = 100 until the watched offer
    // adds 100.
    wallet.Give300CoinsOnLowCoins();
    closeAdvertEarly();
    session.run(6);
    EXPECT_EQ(counter(), "100") << "a stopped count-up leaves the stored total shown";
    session.press("GemCounter");
    session.press("GemOffer/Watch");
    watchAdvert();
    session.run(3);
    EXPECT_EQ(gems(), 200);
    EXPECT_EQ(counter(), "200");
}

TEST_F(Economy, EachDailyGiftOpensOnlyAfterAWholeDayAndTheSeventhIsTheLast) {
    saved.setInt("justStarted", 1);
    EXPECT_FALSE(claimDay(2));
    EXPECT_TRUE(claimDay(1));
    EXPECT_EQ(saved.getString("sysString"), "-8584516068854775808");
    // Leaves 7 h and 309 s of the day, which the timer shows as 07:05:09.
    clock.time += day - 3600 * 7 - 309;
    EXPECT_FALSE(claimDay(2));
    EXPECT_EQ(textOf("DailyReward/Timer"), "Next Reward in: 07:05:09");
    clock.time += 3600 * 7 + 309;
    EXPECT_FALSE(claimDay(2));
    for (int number = 2; number <= 7; ++number) {
        // Exactly a day has passed already and was refused, so one second more opens the second
        // gift; the later ones wait from the claim before.
        clock.time += number == 2 ? 1 : day + 1;
        EXPECT_TRUE(claimDay(number)) << number;
    }
    clock.time += std::int64_t{2} * day;
    EXPECT_FALSE(claimDay(7) || claimDay(1));
    EXPECT_EQ(gems(), 2800);
}

TEST_F(Economy, AnUnreadableClaimTimeCountsAsNow) {
    saved.setInt("justStarted", 1);
    claimDay(1);
    saved.setString("sysString", "last Tuesday");
    // This refused try has to leave a readable time behind: if the text were taken as now at every
    // look, the day would never run out.
    EXPECT_FALSE(claimDay(2));
    clock.time += day + 1;
    EXPECT_TRUE(claimDay(2));
}

TEST_F(Economy, TheSurpriseBarFillsByAQuarterAndRetiresAfterTheLastBox) {
    saved.setInt("surprise", 2);
    openLevel(10);
    conductor().Success();
    session.run(3.5F);
    EXPECT_EQ(textOf("BoxBar/Percentage"), "75 %");
    // At three quarters the next success would bring a box, but this count says the last one is
    // gone.
    saved.setInt("surpriseNumber", 25);
    openLevel(11);
    conductor().Success();
    EXPECT_FALSE(shows("SurpriseBox") || shows("BoxBar"));
    EXPECT_TRUE(shows("SuccessPanel/Collect"));
}

TEST_F(Economy, AClaimedSurpriseIsOwnedAndWorn) {
    offerBox();
    EXPECT_FALSE(shows("SuccessPanel/Collect"));
    session.press("SurpriseBox/Claim");
    watchAdvert();
    awaitNextScene();
    EXPECT_EQ(levelInPlay(), 11);
    EXPECT_EQ(saved.getInt("motherWatch2") + saved.getInt("motherWatch22"), 2);
    EXPECT_EQ(saved.getInt("surpriseNumber"), 1);
    EXPECT_EQ(saved.getInt("surprise"), 0);
}

TEST_F(Economy, ASurpriseDeclinedAfterAnUnfinishedVideoIsOnlyUnlocked) {
    offerBox();
    session.press("SurpriseBox/Claim");
    closeAdvertEarly();
    session.press("SurpriseBox/Decline");
    watchAdvert();
    session.run(8);
    EXPECT_EQ(levelInPlay(), 11);
    // The fallback of 1 would come back for a missing entry, so 0 shows that the unlocking was
    // really saved.
    EXPECT_EQ(saved.getInt("lockedmotherWatch2", 1), 0);
    EXPECT_EQ(saved.getInt("motherWatch2"), 0);
    EXPECT_EQ(saved.getInt("surpriseNumber"), 1);
}

TEST_F(Economy, NobodyIsNamedUntilANameIsConfirmedAndAnEmptyOneIsTheDefault) {
    session.game().openMenu();
    session.press("DailyReward/Close");
    auto& field = session.at("NameField").get<InputField>();
    EXPECT_EQ(field.text, "AMANDA");
    // The default name is on show in the field, but the fallback comes back here: nothing is saved
    // yet.
    EXPECT_EQ(saved.getString("player", "absent"), "absent");

    for (const auto& [typed, stored, updated] : {std::tuple{"Mia", "Mia", 1}, {"", "AMANDA", 0}, {" ", " ", 1}}) {
        saved.setInt("updated", 0);
        field.text = typed;
        field.onSubmit.invoke();
        EXPECT_EQ(saved.getString("player"), stored) << typed;
        EXPECT_EQ(saved.getInt("updated"), updated) << typed;
    }
}

TEST_F(Economy, ACountUpStepsToItsTargetAndNeverPastIt) {
    openMenuAt(0);
    CoinsManager& wallet = world.instance<CoinsManager>();
    Text& shown = wallet.levelCompleteGemsText;
    // From 40 in steps of 8, the twelfth frame shows 136 and the thirteenth stops at 140 instead
    // of 144; two further frames show that it stays there. With nothing to add, 40 shows from the
    // first frame, and std::max keeps the index from falling below 0.
    for (const auto& [gems, frames, last] : {std::tuple{100, 13, "136"}, {0, 1, "40"}}) {
        wallet.start(wallet.AddingCoins(&shown, 40, gems, 8));
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames + 2; ++frame) {
            session.step();
            seen.push_back(shown.text);
        }
        EXPECT_EQ(seen.front(), gems == 0 ? "40" : "48");
        EXPECT_EQ(seen[std::size_t(std::max(frames - 2, 0))], last);
        EXPECT_EQ(seen[std::size_t(frames - 1)], std::to_string(40 + gems));
        EXPECT_EQ(seen.back(), std::to_string(40 + gems));
    }
}

}  // namespace
}  // namespace bloom
