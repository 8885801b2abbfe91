#pragma once

#include "engine/world/component.h"

namespace engine {
struct AdvertEvent;
enum class AdvertKind;
}  // namespace engine

namespace bloom {

using namespace engine;

// Keeps an interstitial and a rewarded video loaded, and hands each reward to whoever asked for it.
// It lives under /Services: `world().instance<AdManager_Intersititial>()`.
class AdManager_Intersititial : public Component {
public:
    bool IsTestIds = false;
    SCENE_FIELDS(IsTestIds)

    // Runs once, on the frame after a video has paid or an interstitial has closed. A request that ends with no reward
    // empties it, so that a later advertisement cannot pay for it.
    Event rewardedAdEvent;

    void offerVideo(Entity* owner, std::function<void()> reward);  // makes it the only listener, then asks for a video
    void ShowRewardedAd();                                         // an interstitial stands in if no video is loaded
    void ShowInterstitialAd();
    void LoadAllAds();
    bool isShowing() const { return showing; }

private:
    void onCreate() override;
    void onStart() override { LoadAllAds(); }
    void onUpdate() override;
    void handle(const AdvertEvent& event);
    void load(AdvertKind kind);
    Routine reload(AdvertKind kind);

    bool showing = false, reassignInter = false, reassignReward = false;
};

}  // namespace bloom
