/*
 * Walks through the store as a player would and checks prices, ownership, locks and what is worn
 * or put up. The store is a tree of pages with numbered slots: the same slot leads to a deeper
 * page or, on the last page, tries an item on. Buying is a separate press, so the tests compare
 * what is seen with the gems and choices that are saved.
 */
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"
#include "meta/store/appliers.h"
#include "playtest/session.h"
#include "support/temporary_folder.h"

namespace bloom {
namespace {

// A player who has been here before, with the store open.
struct Shopper : Session {
    // The name and gems are saved before the menu opens, the progress after the daily reward is
    // closed. The final second is needed because the first page comes up about that long after the
    // store opens.
    Shopper(int gems, int progress, const std::string& folder = {}) : Session({.dataFolder = folder}) {
        saved().setString("player", "Amanda");
        saved().setInt("totalGems", gems);
        game().openMenu();
        press("DailyReward/Close");
        saved().setInt("unlockedMax", progress);
        press("Overlay/StoreButton");
        run(1);
    }

    // Presses slots in turn, with a pause for the next page to appear. For example {0, 0, 1} goes
    // to Mother, then Watches, then tries on the second watch.
    void choose(std::initializer_list<int> slots) {
        for (const int slot : slots) {
            press("Store/Slot" + std::to_string(slot));
            run(0.4F);
        }
    }
    // Taps a point on the screen instead of pressing a button by path, so a locked slot that does
    // not react can be tried as well.
    void tapOn(std::string_view path) {
        tap(screenPositionOf(at(path)));
        run(0.4F);
    }
    std::string title() { return at("Store/Box/Title/Label").get<Text>().text; }
    std::string label(int slot) { return at("Store/Slot" + std::to_string(slot) + "/Cost/Label").get<Text>().text; }
    bool shown(std::string_view path) { return at(path).activeInHierarchy(); }
    std::string onTheWrist() { return at("Turntable/Hand/WatchAnchor").child(0).name; }
};

TEST(Store, ABoughtWatchIsWornInTheStoryAfterARestart) {
    const TemporaryFolder folder;
    {
        // The inner block ends this session before the next one opens the same folder, so the
        // watch has to come back from the saved data.
        Shopper shop(60, 3, folder.path);
        shop.choose({0, 0});
        EXPECT_EQ(shop.title(), "Watches");
        EXPECT_EQ(shop.label(0), "Default");
        EXPECT_EQ(shop.label(1), "60");
        // Two watches are tried on in a row, and the purchase must cover the last one, not slot 5.
        shop.choose({5, 1});
        shop.press("Store/Buy");
        EXPECT_EQ(shop.saved().getInt("totalGems"), 0);
        EXPECT_EQ(shop.saved().getInt("motherWatch5"), 0);
        EXPECT_EQ(shop.label(1), "Owned");
        EXPECT_TRUE(shop.shown("Slot1/Tick"));
        EXPECT_FALSE(shop.shown("Slot0/Tick"));
        EXPECT_FALSE(shop.shown("Store/Buy"));
    }
    Session again({.dataFolder = folder.path});
    again.game().openLevel(2);
    again.run(1);
    EXPECT_EQ(again.saved().getInt("totalGems"), 0);
    EXPECT_EQ(again.saved().getInt("motherWatch11"), 1);
    EXPECT_EQ(again.at("Player/WatchAnchor").child(0).name, "watch_sport");
}

TEST(Store, WhatCannotBeAffordedIsOnlyTriedOn) {
    // One gem short of the price of 60.
    Shopper shop(59, 3);
    shop.choose({0, 0, 1});
    shop.press("Store/Buy");
    shop.press("NotEnough/Dismiss");
    EXPECT_EQ(shop.saved().getInt("totalGems"), 59);
    EXPECT_EQ(shop.label(1), "60");
    EXPECT_EQ(shop.onTheWrist(), "watch_sport");
    shop.press("Store/Screen/Close");
    shop.run(0.1F);
    // Closing the screen takes off the watch that was not paid for and puts the usual one back.
    EXPECT_EQ(shop.onTheWrist(), "watch_everyday");
}

TEST(Store, AnOwnedFinishIsPutBackForNothing) {
    Shopper shop(500, 55);
    shop.choose({2, 0, 1});
    shop.press("Store/Buy");
    EXPECT_EQ(restyle(shop.world(), "cot").picture->name(), "cloth/hearts");
    // Slot 2 is tried on in passing and slot 0 is the default finish, which shows as a cot without
    // a picture.
    shop.choose({2, 0});
    EXPECT_FALSE(shop.shown("Store/Buy"));
    EXPECT_FALSE(*restyle(shop.world(), "cot").picture);
    EXPECT_EQ(shop.label(1), "Owned");
    EXPECT_EQ(shop.saved().getInt("dCrib00"), 1);
    // The finish in slot 1 is still labelled as owned, so this key follows what is in use, not
    // what was bought. Going back is free: 500 less one price of 100 is 400.
    EXPECT_EQ(shop.saved().getInt("dCrib11"), 0);
    EXPECT_EQ(shop.saved().getInt("totalGems"), 400);
}

TEST(Store, LocksHoldUntilTheStoryOrASurpriseBoxOpensThem) {
    Shopper shop(500, 54);
    shop.tapOn("Store/Slot1");
    // The title has not changed, so the tap on the locked slot opened nothing.
    EXPECT_EQ(shop.title(), "Customize");
    shop.choose({0, 0});
    shop.tapOn("Store/Slot2");
    EXPECT_EQ(shop.label(2), "LOCKED");
    EXPECT_FALSE(shop.shown("Store/Buy"));

    // The same slot opens the baby store at both values, but the baby appears on the turntable
    // from 82 and not yet at 81. The loop below goes back to the first page before each try.
    for (const int progress : {81, 82}) {
        shop.saved().setInt("unlockedMax", progress);
        while (shop.shown("Store/Box/Back")) shop.tapOn("Store/Box/Back");
        shop.choose({1});
        EXPECT_EQ(shop.title(), "Baby Store");
        EXPECT_EQ(shop.shown("Turntable/Baby"), progress == 82);
    }
}

TEST(Store, EveryItemHasItsPictureAndCanBePutOn) {
    Shopper shop(0, 97);
    const Catalogue& catalogue = shop.world().system<Catalogue>();
    int tried = 0, locked = 0;
    for (const Category& category : catalogue.categories()) {
        for (int index = 0; index < std::ssize(category.products); ++index) {
            const StoreItem item{category.key, index};
            EXPECT_TRUE(catalogue.picture(item));
            // The first item of each category belongs to the player from the start; with no gems
            // spent, nothing else does.
            EXPECT_EQ(catalogue.owned(item), index == 0);
            locked += catalogue.locked(item) ? 1 : 0;
            // Selecting here goes past price and lock, so locked items are put on too.
            shop.world().system<Catalogue>().select(item);
            applyStoreChoices(shop.world());
            ++tried;
        }
    }
    EXPECT_GE(tried, 12 * 6);
    // Even at progress 97 this many items stay locked. A change to the catalogue's locks shows up
    // here.
    EXPECT_EQ(locked, 25);
}

TEST(Store, ItsFirstPageComesASecondAfterItFirstOpensAndItsVideoGiftPaysWhatItSays) {
    // A plain session, because Shopper already waits out the second that is measured here: no slot
    // after 0.8 seconds, the first page after 1.2.
    Session shop;
    shop.game().openMenu();
    shop.press("DailyReward/Close");
    shop.press("Overlay/StoreButton");
    shop.run(0.8F);
    EXPECT_FALSE(shop.at("Store/Slot0").activeInHierarchy());
    shop.run(0.4F);
    EXPECT_TRUE(shop.at("Store/Slot0").activeInHierarchy());
    EXPECT_EQ(shop.at("Store/Slot0/Name").get<Text>().text, "Mother");

    EXPECT_EQ(shop.at("Store/FreeGems/Label").get<Text>().text, "100 gems");
    shop.press("Store/FreeGems");
    shop.press("AdvertCard/Continue");
    shop.run(0.5F);
    // The label, the saved total and the counter on screen must agree on 100.
    EXPECT_EQ(shop.saved().getInt("totalGems"), 100);
    EXPECT_EQ(shop.at("GemCounter/Total").get<Text>().text, "100");
}

}  // namespace
}  // namespace bloom
