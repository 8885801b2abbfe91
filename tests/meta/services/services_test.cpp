#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/adverts.h"
#include "engine/platform/analytics.h"
#include "engine/platform/notifications.h"
#include "engine/platform/review.h"
#include "engine/platform/wall_clock.h"
#include "meta/services/advert_service.h"
#include "meta/services/analytics_mediator.h"
#include "meta/services/reminders.h"
#include "meta/services/review_handler.h"
#include "support/bare_world.h"

using namespace bloom;

namespace {

// Counts payments through a callback handed over with the offer, so a test can tell a missing
// payment from a double one.
struct Advertisements : BareWorld {
    LocalAdverts& provider = static_cast<LocalAdverts&>(*platform.adverts);
    int paid = 0;

    AdManager_Intersititial& service() { return world.instance<AdManager_Intersititial>(); }
    void offer() {
        service().offerVideo(&service(), [this] { ++paid; });
    }
    void watchToTheEnd() {
        run(3);
        tap("AdvertCard/Continue");
    }
};

TEST_F(Advertisements, AVideoStopsTheGamePaysOnceAndIsLoadedAgain) {
    launchServices();
    offer();
    // While the card is up the game's time stands still and the sound is off; closing the card,
    // early or at the end, must restore both.
    EXPECT_EQ(world.timeScale, 0);
    EXPECT_EQ(world.system<Audio>().volume, 0);
    watchToTheEnd();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(world.timeScale, 1);
    EXPECT_EQ(world.system<Audio>().volume, 1);
    // The next video is not there 4.5 seconds after the first one ends but is a second later, and
    // loading it must not pay again.
    run(4.5F);
    EXPECT_FALSE(provider.isLoaded(AdvertKind::rewardedVideo));
    run(1);
    EXPECT_TRUE(provider.isLoaded(AdvertKind::rewardedVideo));
    EXPECT_EQ(paid, 1);
}

TEST_F(Advertisements, AVideoClosedEarlyPaysNothingUntilTheNextInterstitialCloses) {
    launchServices();
    offer();
    tap("AdvertCard/Close");
    EXPECT_EQ(world.timeScale, 1);
    EXPECT_EQ(world.system<Audio>().volume, 1);
    run(0.1F);
    // Time passes before this check so that a late payment would be caught too.
    EXPECT_EQ(paid, 0);
    // The offer stays on the list, so the interstitial after a level's award pays it.
    service().ShowInterstitialAd();
    watchToTheEnd();
    EXPECT_EQ(paid, 1);
    // Once paid, the offer is off the list, so a later advert cannot pay for it again.
    EXPECT_TRUE(service().rewardedAdEvent.empty());
}

TEST_F(Advertisements, AnInterstitialIsRetriedAndStandsInForAMissingVideo) {
    // Nothing is in stock when the services start, so the first offer shows no card. Then just an
    // interstitial is stocked, and the retry has to find it within 5.5 seconds.
    provider.inStock = {};
    launchServices();
    offer();
    EXPECT_FALSE(provider.card());
    provider.inStock[std::size_t(AdvertKind::interstitial)] = true;
    run(5.5F);
    EXPECT_EQ(paid, 0);
    offer();
    watchToTheEnd();
    // Two offers have been made by now, yet the one advert watched pays once.
    EXPECT_EQ(paid, 1);
}

using Services = BareWorld;

TEST_F(Services, LevelEventsWaitForAnalyticsAndOthersDoNot) {
    auto& analytics = static_cast<RecordingAnalytics&>(*platform.analytics);
    // A problem that is not empty stands for analytics being unavailable at launch. The rating
    // event is recorded all the same.
    analytics.reportedProblem = "not installed";
    launchServices();
    Analytics_Mediator& mediator = Analytics_Mediator::Instance(world);
    mediator.Rated_No_Ad_Event();
    analytics.reportedProblem.clear();
    mediator.LevelStart_Event(2, 13);
    mediator.LevelComplete_Event(2, 13);
    // The comparison covers order as well as content. The level's start leaves no event, while its
    // completion, sent right after, does.
    EXPECT_EQ(analytics.events, (std::vector<std::string>{"RatingDialogue_NO", "Chapter2Level13Completed"}));
}

TEST_F(Services, AReviewIsLaunchedOnlyWithATicket) {
    launchServices();
    auto& store = static_cast<ReviewWithoutCard&>(*platform.review);
    // The expected messages are of level info, so the threshold is lowered for this test and put
    // back to warning at the end.
    log::setLevel(log::Level::info);
    for (const bool reachable : {false, true}) {
        store.reachable = reachable;
        testing::internal::CaptureStderr();
        world.instance<AndroidReviewHandler>()->Review();
        run(0.1F);
        const std::string said = testing::internal::GetCapturedStderr();
        // The count runs on across both rounds, which is why the unreachable store comes first: 0
        // launches, then 1.
        EXPECT_EQ(store.launches, int(reachable));
        // The line "error 1" is logged either way; the third line is what tells a failed request
        // apart.
        EXPECT_EQ(said, reachable ? "info: in corrountine\ninfo: error 1\n"
                                  : "info: in corrountine\ninfo: error 1\ninfo: error\n");
    }
    log::setLevel(log::Level::warning);
}

TEST_F(Services, ASecondMediatorGoesAndTheFirstStays) {
    launchServices();
    Analytics_Mediator& first = Analytics_Mediator::Instance(world);
    Analytics_Mediator& second = world.create("Ads_Mediator").add<Analytics_Mediator>();
    // The second mediator is marked for destruction as soon as it is added. The short run then
    // lets it go before the lookup is repeated.
    EXPECT_TRUE(second.destroying);
    EXPECT_FALSE(first.destroying);
    run(0.1F);
    EXPECT_EQ(&Analytics_Mediator::Instance(world), &first);
}

TEST_F(Services, EachLevelReplacesTheThreeReminders) {
    launchServices();
    auto& notifications = static_cast<NotificationList&>(*platform.notifications);
    NotificationManager& manager = world.instance<NotificationManager>();
    ASSERT_EQ(manager.notificationsString.size(), 98U);
    manager.CallAndResetNotifications(11);
    EXPECT_FALSE(platform.preferences->has("OpenedGameThroughNotification"));

    notifications.openedWith = "General";
    // This second call must replace what the first one planned. Otherwise six reminders would be
    // pending, three of them with the text for level 11.
    manager.CallAndResetNotifications(12);
    std::vector<std::int64_t> hours;
    for (const Notification& each : notifications.pending()) {
        EXPECT_EQ(each.text, manager.notificationsString[12]);
        // Seconds are divided into whole hours, rounding down, so a reminder due in 23 hours and
        // some minutes counts as 23.
        hours.push_back((each.fireTime - platform.clock->now()) / 3600);
    }
    EXPECT_EQ(hours, (std::vector<std::int64_t>{23, 46, 70}));
    // The start through a General notification is counted once, and the key for the rewarded kind
    // stays absent.
    EXPECT_EQ(platform.preferences->getInt("OpenedGameThroughNotification"), 1);
    EXPECT_FALSE(platform.preferences->has("rewardednotification"));
}

}  // namespace
