#include "meta/economy/surprise_box.h"

#include <algorithm>

#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "meta/services/advert_service.h"

namespace bloom {

REGISTER_COMPONENT(SurpriseBoxController)

namespace {

struct Gift {
    const char* category;
    int item;
};

// In the order in which they are offered. The store keeps exactly these locked until then.
constexpr Gift gifts[] = {
    {"motherWatch", 2},    {"motherBracelet", 2}, {"motherRing", 2},  {"motherSkins", 2},    {"motherWatch", 3},
    {"motherBracelet", 3}, {"motherRing", 3},     {"motherSkins", 3}, {"motherWatch", 4},    {"motherBracelet", 4},
    {"motherRing", 4},     {"motherSkins", 4},    {"motherRing", 5},  {"babyGlasses", 4},    {"babyEyes", 4},
    {"babyFeeder", 4},     {"babySkin", 4},       {"dCupboard", 4},   {"dChangingTable", 4}, {"babyGlasses", 5},
    {"babyEyes", 5},       {"babyFeeder", 5},     {"babySkin", 5},    {"dStudyTable", 5},    {"dCrib", 5}};
constexpr int successesPerBox = 4, percentPerSuccess = 100 / successesPerBox;

const Gift* comingGift(const Preferences& saved) {
    const int row = saved.getInt("surpriseNumber");
    return row >= 0 && row < int(std::size(gifts)) ? &gifts[row] : nullptr;
}

}  // namespace

void SurpriseBoxController::CallSurpriseBox() {
    Preferences& saved = world().service<Preferences>();
    const Gift* gift = comingGift(saved);
    const int earlier = std::clamp(saved.getInt("surprise"), 0, successesPerBox);
    const bool due = gift && earlier >= successesPerBox - 1;
    offer(due);
    surpriseBox->setActive(due);
    BoxBarP->setActive(gift && !due);
    if (!gift) return;

    saved.setInt("surprise", earlier + 1);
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

void SurpriseBoxController::endOffer([[maybe_unused]] bool claimed) {
    Preferences& saved = world().service<Preferences>();
    offer(false);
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
