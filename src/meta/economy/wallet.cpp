#include "meta/economy/wallet.h"

#include <algorithm>
#include <limits>

#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "engine/animation/clip_player.h"
#include "engine/platform/preferences.h"
#include "meta/services/advert_service.h"
#include "meta/services/analytics_mediator.h"

namespace bloom {

REGISTER_COMPONENT(CoinsManager)

// A gem that pops up, flies to the counter and makes it jump.
class GemMove : public Component {
public:
    void flyFrom(vec2 from) {
        const Ref<Object> counter = world().instance<CoinsManager>()->subEndTransform;
        setScreenPosition(object(), from);
        const auto fly = [=, this](float t) {
            setScreenPosition(object(), mixClamped(from, screenPositionOf(counter), t * t * t * t * t));
        };
        tween(1.2F, fly, Ease::linear).unscaled().then([this] { arrive(); });
    }

private:
    void arrive() {
        const auto overlay = world().instance<PersistentCanvas>();
        if (overlay->coinButton->activeInHierarchy()) overlay->coinButton->get<ClipPlayer>().play(overlay->poppingCoin);
        overlay->CoinSoundPlay();
        object().destroy();
    }
};
REGISTER_COMPONENT(GemMove)

// Slides the gem offer in whenever it is shown.
class CoinShopAnim : public Component {
public:
    Ref<Object> scrollObject;
    SCENE_FIELDS(scrollObject)

private:
    void onEnable() override {
        scrollObject->setLocalPosition({2000, -87, 0});
        tweenLocalPosition(scrollObject, {0, -87, 0}, 0.5F).unscaled();
    }
};
REGISTER_COMPONENT(CoinShopAnim)

namespace {

Routine WaitCoinAnim(Ref<GamePlayManager> conductor) {
    co_await seconds(2);
    if (conductor->movingOn()) co_return;
    AdManager_Intersititial* adverts = &*conductor->world().instance<AdManager_Intersititial>();
    adverts->ShowInterstitialAd();
    Analytics_Mediator::Instance(conductor->world()).Show_Interstitial_Ad_Event();
    while (adverts->isShowing()) co_await nextFrame();
    co_await seconds(1.5F);
    conductor->nextLevel();
}

}  // namespace

int CoinsManager::total() const { return world().service<Preferences>().getInt("totalGems"); }

void CoinsManager::addAtOnce(int gems) {
    const long long sum = std::min<long long>(static_cast<long long>(total()) + gems, std::numeric_limits<int>::max());
    world().service<Preferences>().setInt("totalGems", int(std::max(sum, 0LL)));
}

void CoinsManager::onLateUpdate() {
    topGemsText->text = std::to_string(std::max(static_cast<long long>(total()) - uncounted_, 0LL));
}

void CoinsManager::AddGemsNow(int gemsToAdd, const Object& spawnPoint, int numberOfInstances, int incrementSpeed) {
    addAtOnce(gemsToAdd);
    uncounted_ += gemsToAdd;
    start(earning(gemsToAdd, screenPositionOf(spawnPoint), numberOfInstances, incrementSpeed));
}

void CoinsManager::UniversalSubtractor(int subtractCoins, int decrement, float wait) {
    addAtOnce(-subtractCoins);
    uncounted_ -= subtractCoins;
    start(counting(wait, -subtractCoins, decrement));
}

void CoinsManager::SubtractGemsAnim(const Object& subTransform) {
    start(launchGems(gemSubInstance, screenPositionOf(subTransform), 8));
}

Routine CoinsManager::earning(int gems, vec2 from, int count, int increment) {
    co_await launchGems(gemInstance, from, count);
    co_await counting(1, gems, increment);
}

Routine CoinsManager::launchGems(Template gem, vec2 from, int count) {
    co_await realSeconds(0.1F);
    const float spread = 150 * placementOf(gemLayer).pixelsPerUnit;
    for (int launched = 0; launched < count; ++launched) {
        co_await endOfFrame();
        const vec2 offset{world().random().range(-spread, spread), world().random().range(-spread, spread)};
        world().instantiate(gem, gemLayer.get()).get<GemMove>().flyFrom(from + offset);
    }
}

Routine CoinsManager::counting(float wait, int gems, int step) {
    co_await realSeconds(wait);
    for (step = std::max(step, 1); gems != 0;) {
        co_await nextFrame();
        const int counted = std::clamp(gems, -step, step);
        gems -= counted;
        uncounted_ -= counted;
    }
}

void CoinsManager::stopAnimations() {
    stopRoutines();
    uncounted_ = 0;
}

void CoinsManager::offerAward() { awardOffered_ = levelCoinsButton->interactable = watchAdButton->interactable = true; }

void CoinsManager::showAwardAmounts() {
    levelCompleteGemsText->text = std::to_string(plainAward);
    watchAd2xGemsText->text = std::to_string(tripledAward);
}

void CoinsManager::payAward(int gems) {
    if (!std::exchange(awardOffered_, false)) return;
    levelCoinsButton->interactable = watchAdButton->interactable = false;
    AddGemsNow(gems, coinSpawnPoint, 12, 1);

    // On the conductor, so that it ends with the scene if the player goes on by another way first.
    const auto conductor = world().instance<GamePlayManager>();
    conductor->start(WaitCoinAnim(conductor));
}

void CoinsManager::GiveCoinsAfterReward() {
    world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { GemsAfterRewardLevelComplete(); });
    stopAnimations();
}

void CoinsManager::Give300CoinsOnLowCoins() {
    world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { Giving300(); });
    stopAnimations();
}

void CoinsManager::Give300CoinsStore() {
    world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { Giving300Store(); });
}

void CoinsManager::Giving300Store() {
    addAtOnce(100);
    if (watchAdCoinsStore) SubtractGemsAnim(watchAdCoinsStore);
}

void CoinsManager::RandomGemsOnAdd(int type) {
    if (type == 0) world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { AddCoinsRandom1(); });
}

void CoinsManager::AddCoinsRandom1() { AddGemsNow(100, purchaseObjPanels.at(0), 8, 8); }

}  // namespace bloom
