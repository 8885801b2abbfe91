#include "meta/services/advert_service.h"

#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/adverts.h"
#include "engine/platform/settings.h"

namespace bloom {

REGISTER_COMPONENT(AdManager_Intersititial)

void AdManager_Intersititial::onCreate() {
    if (world().instance<AdManager_Intersititial>() != this) object().destroy();
}

void AdManager_Intersititial::LoadAllAds() {
    for (const AdvertKind kind :
         {AdvertKind::interstitial, AdvertKind::rewardedVideo, AdvertKind::rewardedInterstitial})
        load(kind);
}

void AdManager_Intersititial::load(AdvertKind kind) {
    constexpr const char* unitSettings[] = {"interstitial_unit", "rewarded_unit", "rewarded_interstitial_unit"};
    const char* setting = unitSettings[std::size_t(kind)];
    log::debug("Loading the advertisement of {}", setting);
    world().service<Adverts>().load(kind, IsTestIds ? Adverts::testUnit : world().service<Settings>().text(setting));
}

Routine AdManager_Intersititial::reload(AdvertKind kind) {
    co_await seconds(2);
    if (kind == AdvertKind::interstitial) world().service<Adverts>().release(kind);
    co_await seconds(3);
    load(kind);
}

void AdManager_Intersititial::offerVideo(Entity* owner, std::function<void()> reward) {
    if (showing) return;
    rewardedAdEvent.clear();
    rewardedAdEvent.add(owner, std::move(reward));
    ShowRewardedAd();
}

void AdManager_Intersititial::ShowRewardedAd() {
    if (showing) return;
    Adverts& adverts = world().service<Adverts>();
    if (!adverts.isLoaded(AdvertKind::rewardedVideo)) return ShowInterstitialAd();
    showing = true;
    world().system<Audio>().volume = 0;
    world().timeScale = 0;
    adverts.show(AdvertKind::rewardedVideo);
}

void AdManager_Intersititial::ShowInterstitialAd() {
    if (showing) return;
    Adverts& adverts = world().service<Adverts>();
    if (!adverts.isLoaded(AdvertKind::interstitial)) {
        log::info("No advertisement is loaded");
        rewardedAdEvent.clear();
        return;
    }
    showing = true;
    world().system<Audio>().volume = 0;
    adverts.show(AdvertKind::interstitial);
}

void AdManager_Intersititial::onUpdate() {
    const bool interstitialClosed = std::exchange(reassignInter, false);
    if (std::exchange(reassignReward, false) || interstitialClosed) rewardedAdEvent.invokeOnce();
    for (const AdvertEvent& event : world().service<Adverts>().takeEvents()) handle(event);
}

void AdManager_Intersititial::handle(const AdvertEvent& event) {
    using What = AdvertEvent::What;
    const bool isInterstitial = event.kind == AdvertKind::interstitial;
    switch (event.what) {
        case What::loaded: break;
        case What::rewarded: reassignReward = true; break;
        case What::failedToLoad:
            if (isInterstitial) start(reload(event.kind));
            break;
        case What::failedToShow:
        case What::closed:
            showing = false;
            world().system<Audio>().volume = 1;
            world().timeScale = 1;
            reassignInter = isInterstitial && event.what == What::closed;
            if (!reassignInter && !reassignReward) rewardedAdEvent.clear();
            start(reload(event.kind));
            break;
    }
}

}  // namespace bloom
