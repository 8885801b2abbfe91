#pragma once

#include "engine/world/component.h"

namespace engine {
class Adverts;
struct AdvertEvent;
enum class AdvertKind;
}  // namespace engine

namespace bloom {

using namespace engine;

// One of the provider's advertisements, as the game holds it: asked for, and loaded or not.
struct HeldAdvert {
    AdvertKind kind{};
    bool created = false;

    bool isLoaded(const Adverts& provider) const;
};

// Keeps an interstitial and a rewarded video loaded, and hands each reward to whoever asked for it.
// It lives under /Services: `world().instance<AdManager_Intersititial>()`.
class AdManager_Intersititial : public Component {
public:
    bool IsTestIds = false;
    SCENE_FIELDS(IsTestIds)

    // The provider's units, from the settings; the phone of the other kind has its own two, which this one never asks.
    std::string adUnitIdAndriod, rewardUnitIdAndroid, rewardInterUnitIdAnd;
    std::string adUnitIdIOS, rewardUnitIdIOS;
    HeldAdvert rewardedAd, interstitial, rewardedInterstitialAd;

    // Runs once, on the frame after a video has paid or an interstitial has closed, and is then renewed empty.
    Event rewardedAdEvent;

    AdManager_Intersititial();
    void offerVideo(Entity* owner, std::function<void()> reward);  // makes it the only listener, then asks for a video
    void ShowRewardedAd();                                         // an interstitial stands in if no video is loaded
    void ShowInterstitialAd();
    void LoadAllAds();
    void DestroyCreatedInterstitital();
    void DestroyCreatedRewarded() {}  // the provider lets a video go by itself once it has been shown
    bool isShowing() const { return showing; }

    // What the provider reports, one handler for each thing that can happen.
    void HandleOnAdLoaded() {}
    void HandleOnAdFailed();
    void HandleUserEarnedInterstitial();
    void HandleRewardedAdLoaded() {}
    void HandleRewardedAdFailedToShow();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward() { reassignReward = true; }

private:
    void onCreate() override;
    void onStart() override { LoadAllAds(); }
    void onUpdate() override;
    void handle(const AdvertEvent& event);
    void requestInterstitial();
    void requestRewarded();
    void restoreGame();
    Routine reloadInterstitial();
    Routine reloadRewarded();
    Adverts& provider() const;

    bool showing = false, reassignInter = false, reassignReward = false;
};

}  // namespace bloom
