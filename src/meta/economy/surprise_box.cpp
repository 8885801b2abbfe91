#include "meta/economy/surprise_box.h"

#include <algorithm>

#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "meta/services/advert_service.h"
#include "meta/store/appliers.h"

namespace bloom {

REGISTER_COMPONENT(SurpriseBoxController)

namespace {

constexpr int successesPerBox = 4, percentPerSuccess = 100 / successesPerBox;

const StoreItem* comingGift(const Preferences& saved) {
    const int row = saved.getInt("surpriseNumber");
    return row >= 0 && row < int(surpriseItems.size()) ? &surpriseItems[std::size_t(row)] : nullptr;
}

}  // namespace

void SurpriseBoxController::CallSurpriseBox() {
    Preferences& saved = world().service<Preferences>();
    const StoreItem* gift = comingGift(saved);
    const int earlier = std::clamp(saved.getInt("surprise"), 0, successesPerBox);
    const bool due = gift && earlier >= successesPerBox - 1;
    offer(due);
    surpriseBox->setActive(due);
    BoxBarP->setActive(gift && !due);
    if (!gift) return;

    saved.setInt("surprise", earlier + 1);
    for (const Ref<Image>& image : boxOverlays) image->picture = world().system<Catalogue>().picture(*gift);
    if (due) {
        world().instance<PersistentCanvas>()->subCompletePanel->hide();
        overlayAnimation->play(waitingClip);
    } else {
        start(FillImage(earlier * percentPerSuccess, (earlier + 1) * percentPerSuccess));
    }
}

void SurpriseBoxController::showFill(int percent) {
    giftImageLoadBar->fillAmount = giftImageFill->fillAmount = float(percent) / 100;
    percentageText->text = fmt::format("{} %", percent);
}

Routine SurpriseBoxController::FillImage(int startFill, int endFill) {
    showFill(startFill);
    for (int percent = startFill + 1; percent <= endFill; ++percent) {
        co_await seconds(0.1F);
        showFill(percent);
    }
}

void SurpriseBoxController::offer(bool offered) {
    offered_ = offered;
    claimButton->object().setActive(offered);
    closeButton->object().setActive(offered);
}

void SurpriseBoxController::endOffer(bool claimed) {
    Preferences& saved = world().service<Preferences>();
    offer(false);
    if (const StoreItem* gift = comingGift(saved)) {
        Catalogue& catalogue = world().system<Catalogue>();
        catalogue.setLocked(*gift, false);
        if (claimed) {
            catalogue.own(*gift);
            catalogue.select(*gift);
            applyStoreChoices(world());
        }
    }
    saved.setInt("surprise", 0);
    saved.setInt("surpriseNumber", saved.getInt("surpriseNumber") + 1);
}

void SurpriseBoxController::SurpriseClicked() {
    world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { AfterRewardedAd(); });
}

void SurpriseBoxController::AfterRewardedAd() {
    if (!offered_) return;
    endOffer(true);
    overlayAnimation->play(overlayAnimClip);
    world().system<Audio>().play(claimSound);
    const auto conductor = world().instance<GamePlayManager>();
    conductor->after(2, [conductor] { conductor->nextLevel(); });
}

void SurpriseBoxController::LoseIt() {
    if (!offered_) return;
    endOffer(false);
    world().instance<AdManager_Intersititial>()->ShowInterstitialAd();
    world().instance<GamePlayManager>()->nextLevel();
    object().hide();
}

}  // namespace bloom
