/*
 * Loads, shows and replaces adverts, and pays the reward that a caller left with offerVideo().
 * Showing one mutes the game, and a rewarded video also stops its time; the provider's events,
 * collected in onUpdate(), bring both back and order the next advert. The reward waits in
 * rewardedAdEvent and is paid from onUpdate() through a flag, not inside the event that earned it.
 * The showing flag ties it together: while it is set, no other advert or offer is accepted.
 */
#include "meta/services/advert_service.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/adverts.h"
#include "engine/platform/settings.h"

namespace bloom {

REGISTER_COMPONENT(AdManager_Intersititial)

bool HeldAdvert::isLoaded(const Adverts& provider) const { return created && provider.isLoaded(kind); }

AdManager_Intersititial::AdManager_Intersititial()
    : rewardedAd{AdvertKind::rewardedVideo},
      interstitial{AdvertKind::interstitial},
      rewardedInterstitialAd{AdvertKind::rewardedInterstitial} {}

Adverts& AdManager_Intersititial::provider() const { return world().service<Adverts>(); }

void AdManager_Intersititial::onCreate() {
    // One instance serves the world; a further one removes its own object before it reads any
    // settings.
    if (world().instance<AdManager_Intersititial>() != this) return object().destroy();
    const Settings& settings = world().service<Settings>();
    adUnitIdAndriod = settings.text("interstitial_unit");
    rewardUnitIdAndroid = settings.text("rewarded_unit");
    rewardInterUnitIdAnd = settings.text("rewarded_interstitial_unit");
    adUnitIdIOS = settings.text("interstitial_unit_ios");
    rewardUnitIdIOS = settings.text("rewarded_unit_ios");
    if (IsTestIds) {
        log::info("UsingTest IDs");
        adUnitIdAndriod = rewardUnitIdAndroid = Adverts::testUnit;
    }
}

void AdManager_Intersititial::LoadAllAds() {
    requestInterstitial();
    requestRewarded();
    log::info("Requesting Rewarded Interstitial Ad.");
    provider().load(AdvertKind::rewardedInterstitial, rewardInterUnitIdAnd);
    rewardedInterstitialAd.created = true;
}

void AdManager_Intersititial::requestInterstitial() {
    provider().load(AdvertKind::interstitial, adUnitIdAndriod);
    // Marks that a request was made, not that the advert has arrived; isLoaded() asks the provider
    // for that as well.
    interstitial.created = true;
    log::info("Loading Interstitial.....");
}

void AdManager_Intersititial::requestRewarded() {
    provider().load(AdvertKind::rewardedVideo, rewardUnitIdAndroid);
    rewardedAd.created = true;
    log::info("Loading Interstitial.....");
}

void AdManager_Intersititial::DestroyCreatedInterstitital() {
    if (!interstitial.created) return;
    provider().release(AdvertKind::interstitial);
    interstitial.created = false;
}

Routine AdManager_Intersititial::reloadInterstitial() {
    // Five seconds in all, with the old advert released after two. A load that fails comes back
    // here through HandleOnAdFailed(), so the pause also spaces out the retries.
    co_await seconds(2);
    DestroyCreatedInterstitital();
    co_await seconds(3);
    requestInterstitial();
}

Routine AdManager_Intersititial::reloadRewarded() {
    co_await seconds(2);
    co_await seconds(3);
    requestRewarded();
}

void AdManager_Intersititial::offerVideo(Entity* owner, std::function<void()> reward) {
    // Tested before the clearing, or a second offer would wipe out the reward of the video now on
    // screen. The clearing itself drops an earlier offer that was never paid, so this video pays
    // for one thing only.
    if (showing) return;
    rewardedAdEvent.clear();
    rewardedAdEvent.add(owner, std::move(reward));
    ShowRewardedAd();
}

// One card at a time: a second request while one shows would freeze the game under it for good.
void AdManager_Intersititial::ShowRewardedAd() {
    if (showing) return;
    // An interstitial stands in when no video is ready. Closing it raises reassignInter, so the
    // player who accepted the offer is still paid.
    if (!rewardedAd.isLoaded(provider())) return ShowInterstitialAd();
    showing = true;
    world().system<Audio>().volume = 0;
    world().timeScale = 0;
    provider().show(AdvertKind::rewardedVideo);
}

void AdManager_Intersititial::ShowInterstitialAd() {
    if (showing) return;
    if (!interstitial.isLoaded(provider())) return log::info("No interstitial is loaded");
    showing = true;
    world().system<Audio>().volume = 0;
    provider().show(AdvertKind::interstitial);
}

void AdManager_Intersititial::restoreGame() {
    // Every way out of a shown advert has to pass here: with the flag left set, all later adverts
    // would be refused.
    showing = false;
    world().system<Audio>().volume = 1;
    world().timeScale = 1;
}

void AdManager_Intersititial::HandleOnAdFailed() {
    world().system<Audio>().volume = 1;
    // Nothing was on screen when a load failed, so showing is left alone and only a new request is
    // due.
    start(reloadInterstitial());
}

void AdManager_Intersititial::HandleUserEarnedInterstitial() {
    restoreGame();
    reassignInter = true;
}

void AdManager_Intersititial::HandleRewardedAdFailedToShow() {
    restoreGame();
    start(reloadRewarded());
}

void AdManager_Intersititial::HandleRewardedAdClosed() {
    restoreGame();
    start(reloadRewarded());
}

void AdManager_Intersititial::onUpdate() {
    // The flags are looked at before the new events, so a reward raised by a closing interstitial
    // is paid in the next update, after restoreGame() has set sound and time going. The exchange
    // lowers the flag first and keeps it to one payment.
    if (std::exchange(reassignInter, false)) {
        rewardedAdEvent.invokeOnce();
        start(reloadInterstitial());
    }
    if (std::exchange(reassignReward, false)) {
        rewardedAdEvent.invokeOnce();
        start(reloadRewarded());
    }
    for (const AdvertEvent& event : provider().takeEvents()) handle(event);
}

void AdManager_Intersititial::handle(const AdvertEvent& event) {
    using What = AdvertEvent::What;
    switch (event.kind) {
        case AdvertKind::interstitial:
            if (event.what == What::loaded) HandleOnAdLoaded();
            if (event.what == What::failedToLoad) HandleOnAdFailed();
            if (event.what == What::closed) HandleUserEarnedInterstitial();
            // The provider may also fail to show one; the game must not stay silent after it.
            if (event.what == What::failedToShow) {
                restoreGame();
                start(reloadInterstitial());
            }
            break;
        case AdvertKind::rewardedVideo:
            if (event.what == What::loaded) HandleRewardedAdLoaded();
            if (event.what == What::failedToShow) HandleRewardedAdFailedToShow();
            // Closing only restores the game and orders the next video; the reward hangs on its
            // own event below.
            if (event.what == What::closed) HandleRewardedAdClosed();
            if (event.what == What::rewarded) HandleUserEarnedReward();
            break;
        // This kind is requested by LoadAllAds(), but its events change nothing here.
        case AdvertKind::rewardedInterstitial: break;
    }
}

}  // namespace bloom
