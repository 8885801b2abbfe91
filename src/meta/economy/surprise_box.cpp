/*
 * Counts successes towards a box and hands out the store items in their listed order. Two saved
 * numbers carry the state between levels: "surprise" is the progress and "surpriseNumber" the row
 * of the coming item. CallSurpriseBox advances the progress and shows either the bar or the box; a
 * claim or a refusal then goes through endOffer, which resets the progress and moves on to the
 * next row.
 */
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

// Null once the saved row has passed the last item, which callers take to mean that no box is
// left.
const StoreItem* comingGift(const Preferences& saved) {
    const int row = saved.getInt("surpriseNumber");
    return row >= 0 && row < int(surpriseItems.size()) ? &surpriseItems[std::size_t(row)] : nullptr;
}

}  // namespace

void SurpriseBoxController::onCreate() {
    giftImagesOverlay.clear();
    // Same order as surpriseItems, so that a row number also finds its picture.
    for (const StoreItem item : surpriseItems) giftImagesOverlay.push_back(world().system<Catalogue>().picture(item));
}

void SurpriseBoxController::CallSurpriseBox() {
    Preferences& saved = world().service<Preferences>();
    currentNo = saved.getInt("surpriseNumber");
    const StoreItem* gift = comingGift(saved);
    const int earlier = std::clamp(saved.getInt("surprise"), 0, successesPerBox);
    // With 0, 1 or 2 earlier successes the bar fills; with 3 the box opens. An offer left
    // unanswered has stored 4, so it comes back at the next success.
    const bool due = gift && earlier >= successesPerBox - 1;
    offer(due);
    surpriseBox->setActive(due);
    BoxBarP->setActive(gift && !due);
    // With no item left, both box and bar stay hidden and the row must not reach the at() below.
    if (!gift) return;

    saved.setInt("surprise", earlier + 1);
    boxOverlay->picture = giftImagesOverlay.at(std::size_t(currentNo));
    for (const Ref<Image>& image : barOverlays) image->picture = boxOverlay->picture;
    if (due) {
        world().instance<PersistentCanvas>()->subCompletePanel->hide();
        overlayAnimation->play(waitingClip);
    } else {
        // With 2 earlier successes the bar runs from 50 to 75, one percent every 0.1 seconds.
        start(FillImage(earlier * percentPerSuccess, (earlier + 1) * percentPerSuccess, 1));
    }
}

void SurpriseBoxController::showFill(int percent) {
    giftImageLoadBar->fillAmount = giftImageFill->fillAmount = float(percent) / 100;
    percentageText->text = fmt::format("{} %", percent);
}

Routine SurpriseBoxController::FillImage(int startFill, int endFill, [[maybe_unused]] float speedFactor) {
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
    // Closed before anything is given, so a second answer finds offered_ false and stops.
    offer(false);
    if (const StoreItem* gift = comingGift(saved)) {
        if (claimed)
            ItemFunctionClaim(gift->category, gift->index);
        else
            world().system<Catalogue>().setLocked(*gift, false);
    }
    saved.setInt("surprise", 0);
    // Advanced last, because comingGift above still needs the old row.
    saved.setInt("surpriseNumber", saved.getInt("surpriseNumber") + 1);
}

void SurpriseBoxController::SurpriseClicked() {
    world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { AfterRewardedAd(); });
}

void SurpriseBoxController::AfterRewardedAd() {
    // The player may have refused while the video was pending; the item is then no longer on
    // offer.
    if (!offered_) return;
    endOffer(true);
    log::error("SurpriseClicked");
    overlayAnimation->play(overlayAnimClip);
    world().system<Audio>().play(claimSound);
    start(ClosingBox());
}

Routine SurpriseBoxController::ClosingBox() {
    co_await seconds(2);
    world().instance<GamePlayManager>()->nextLevel();
    co_await seconds(1);
    surpriseBox->hide();
    world().instance<PersistentCanvas>()->SuccessPanel->hide();
}

// Unlocked, owned and worn at once.
void SurpriseBoxController::ItemFunctionClaim(std::string_view storeConstant, int itemNo) {
    Catalogue& catalogue = world().system<Catalogue>();
    const StoreItem item{storeConstant, itemNo};
    catalogue.setLocked(item, false);
    catalogue.own(item);
    catalogue.select(item);
    applyStoreChoices(world());
}

void SurpriseBoxController::LoseIt() {
    if (!offered_) return;
    endOffer(false);
    world().instance<AdManager_Intersititial>()->ShowInterstitialAd();
    world().instance<GamePlayManager>()->nextLevel();
    object().hide();
}

}  // namespace bloom
