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
    std::vector<Ref<Image>> boxOverlays;  // everything that shows the coming item
    Ref<ClipPlayer> overlayAnimation;
    Clip overlayAnimClip, waitingClip;
    SoundClip claimSound;
    SCENE_FIELDS(surpriseBox, BoxBarP, claimButton, closeButton, giftImageLoadBar, giftImageFill, percentageText,
                 boxOverlays, overlayAnimation, overlayAnimClip, waitingClip, claimSound)
    SCENE_OPERATIONS(SurpriseClicked, LoseIt)

    void CallSurpriseBox();
    void SurpriseClicked();
    void AfterRewardedAd();
    void LoseIt();

private:
    void showFill(int percent);
    void offer(bool offered);
    void endOffer(bool claimed);
    Routine FillImage(int startFill, int endFill);

    bool offered_ = false;
};

}  // namespace bloom
