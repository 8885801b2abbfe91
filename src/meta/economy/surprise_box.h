#pragma once

#include "engine/animation/clip_player.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bloom {

using namespace engine;

// A bar on the success panel fills by a quarter each level; the fourth success offers a store item instead of gems.
class SurpriseBoxController : public Component {
public:
    Ref<Object> surpriseBox, BoxBarP;
    Ref<Button> claimButton, closeButton;
    Ref<Image> giftImageLoadBar, giftImageFill;  // the bar, and the coming item gaining its colours beside it
    Ref<Text> percentageText;
    Ref<Image> boxOverlay;                // the coming item on the box
    std::vector<Ref<Image>> barOverlays;  // and beside the bar
    Ref<ClipPlayer> overlayAnimation;
    Clip overlayAnimClip, waitingClip;
    SoundClip claimSound;
    SCENE_FIELDS(surpriseBox, BoxBarP, claimButton, closeButton, giftImageLoadBar, giftImageFill, percentageText,
                 boxOverlay, barOverlays, overlayAnimation, overlayAnimClip, waitingClip, claimSound)
    SCENE_OPERATIONS(SurpriseClicked, LoseIt)

    static Ref<SurpriseBoxController> _instance(World& world) { return world.instance<SurpriseBoxController>(); }

    std::vector<Picture> giftImagesOverlay;  // the item of each box, in the order they come
    int currentNo = 0;                       // the box of this success

    void CallSurpriseBox();
    void SurpriseClicked();
    void AfterRewardedAd();
    void LoseIt();
    void ItemFunctionClaim(std::string_view storeConstant, int itemNo);

private:
    void onCreate() override;
    void showFill(int percent);
    void offer(bool offered);
    void endOffer(bool claimed);
    Routine FillImage(int startFill, int endFill, float speedFactor);
    Routine ClosingBox();

    bool offered_ = false;
};

}  // namespace bloom
