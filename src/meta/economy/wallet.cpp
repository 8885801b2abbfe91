/*
 * Keeps the gem total in the preferences and animates the counter that shows it. Changes to the
 * total go through store, while routines launch flying gems and count the text up or down towards
 * a value already saved. The level award is opened by offerAward and closed by the first answer to
 * reach collectAward, which also has the conductor run the wait, the advert and the next level.
 * Video gifts arrive through callbacks and are added at once or with flying gems.
 */
#include "meta/economy/wallet.h"

#include <algorithm>
#include <limits>

#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "engine/animation/clip_player.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/preferences.h"
#include "meta/services/advert_service.h"
#include "meta/services/analytics_mediator.h"

namespace bloom {

REGISTER_COMPONENT(CoinsManager)
REGISTER_COMPONENT(CoinShopAnim)

// A gem that pops up, flies to the counter and makes it jump.
class GemMove : public Component {
public:
    void flyFrom(vec2 from) {
        const vec2 to = screenPositionOf(CoinsManager::_instance(world())->subEndTransform);
        setScreenPosition(object(), from);
        // The fifth power makes the gem linger and then rush: halfway through the time it has
        // covered only 1/32 of the way. The target was read at launch, so a counter that moves
        // later is not followed.
        const auto fly = [=, this](float t) { setScreenPosition(object(), mixClamped(from, to, t * t * t * t * t)); };
        tween(1.2F, fly, Ease::linear).unscaled().then([this] { arrive(); });
    }

private:
    void arrive() {
        const auto overlay = world().instance<PersistentCanvas>();
        // The counter's button may be hidden by then; the sound and the removal of the gem do not
        // depend on it.
        if (overlay->coinButton->activeInHierarchy()) overlay->coinButton->get<ClipPlayer>().play(overlay->poppingCoin);
        overlay->CoinSoundPlay();
        object().destroy();
    }
};
REGISTER_COMPONENT(GemMove)

void CoinShopAnim::onEnable() {
    // Put back off to the side at each showing, or a second one would begin where the last slide
    // ended.
    scrollObject->setLocalPosition({2000, -87, 0});
    tweenLocalPosition(scrollObject, {0, -87, 0}, 0.5F).unscaled();
}

bool CoinShopAnim::GetPath(Path& path, vec3 fromPos, vec3 toPos, [[maybe_unused]] int passableMask) {
    path.corners.clear();
    path = world().system<Navigation>().findPath(fromPos, toPos);
    // False for a partial path too, though path then still holds what was found.
    return path.status == PathStatus::complete;
}

namespace {

Routine WaitCoinAnim(Ref<GamePlayManager> conductor) {
    co_await seconds(2);
    // The player has already gone on by another way, so neither the advert nor a second nextLevel
    // may follow.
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

void CoinsManager::store(int gems) {
    // Summed in 64 bits and held between 0 and the largest int: spending 50 out of 30 leaves 0,
    // and a grant near the top cannot wrap to a negative total. The counter text is left to the
    // caller.
    const long long sum = std::min<long long>(static_cast<long long>(total()) + gems, std::numeric_limits<int>::max());
    world().service<Preferences>().setInt("totalGems", int(std::max(sum, 0LL)));
}

void CoinsManager::addAtOnce(int gems) {
    store(gems);
    topGemsText->text = std::to_string(total());
}

// Stored before the first wait, so that stopping the wallet's routines never loses a grant.
Routine CoinsManager::AddGemsNow([[maybe_unused]] int gemsToAdd, Ref<Object> spawnPoint, int numberOfInstances,
                                 int incrementSpeed) {
    // Copied before the first wait, so a later grant that rewrites the field cannot change this
    // count.
    const int granted = coinsToAddR;  // which its caller set to gemsToAdd
    store(granted);
    co_await launchGems(gemInstance, spawnPoint, numberOfInstances);
    co_await realSeconds(1);
    // Worked back from the present total: 50 gems and a grant of 100 count from 50 to 150, and if
    // 300 more came in meanwhile, from 350 to 450.
    start(AddingCoins(topGemsText, total() - granted, granted, incrementSpeed));
}

Routine CoinsManager::AddingCoins(Ref<Text> textBox, int startingValue, int coinsToAdd, int incrementValue) {
    const long long target = static_cast<long long>(startingValue) + coinsToAdd;
    for (long long shown = startingValue;;) {
        co_await endOfFrame();
        // A step of at least 1 lets the loop end even when the increment is zero or negative.
        shown += std::max(incrementValue, 1);
        if (shown >= target) break;
        textBox->text = std::to_string(shown);
    }
    // The last step may overshoot, so the exact target is written here: from 50 by 8 the text
    // reaches 146, then 150.
    textBox->text = std::to_string(target);
    topGemsText->text = std::to_string(total());
}

void CoinsManager::UniversalSubtractor(int startCoins, int subtractCoins, int decrement, float wait) {
    store(-subtractCoins);
    start(countingDown(startCoins, subtractCoins, decrement, wait));
}

Routine CoinsManager::countingDown(int startCoins, int subtractCoins, int decrement, float wait) {
    // Counting 500 down by 120 in steps of 50 shows 450, 400 and then 380.
    const long long target = static_cast<long long>(startCoins) - subtractCoins;
    co_await realSeconds(wait);
    for (long long shown = startCoins;;) {
        co_await endOfFrame();
        shown -= std::max(decrement, 1);
        if (shown <= target) break;
        topGemsText->text = std::to_string(shown);
    }
    topGemsText->text = std::to_string(target);
}

void CoinsManager::SubtractGemsAnim(const Object& subTransform) {
    // The cast is there to build the Ref; launchGems only asks the object for its screen position.
    start(SubtractGemsAnim(Ref<Object>(&const_cast<Object&>(subTransform)), subEndTransform, 8));
}

// Every gem flies to the counter, wherever it is then.
Routine CoinsManager::SubtractGemsAnim(Ref<Object> spawnPoint, [[maybe_unused]] Ref<Object> endPoint,
                                       int numberOfInstances) {
    co_await launchGems(gemSubInstance, spawnPoint, numberOfInstances);
}

// Launches one gem a frame, scattered around the spawn point. A caller that awaits it resumes
// after the last launch, not the last landing.
Routine CoinsManager::launchGems(Template gem, Ref<Object> spawnPoint, int numberOfInstances) {
    co_await realSeconds(0.1F);
    // The spread is 150 layer units turned into pixels: at 2 pixels a unit, up to 300 either way
    // on each axis.
    const float spread = 150 * placementOf(gemLayer).pixelsPerUnit;
    for (int launched = 0; launched < numberOfInstances; ++launched) {
        co_await endOfFrame();
        const vec2 offset{world().random().range(-spread, spread), world().random().range(-spread, spread)};
        world().instantiate(gem, gemLayer.get()).get<GemMove>().flyFrom(screenPositionOf(spawnPoint) + offset);
    }
}

void CoinsManager::offerAward() { awardOffered_ = levelCoinsButton->interactable = watchAdButton->interactable = true; }

void CoinsManager::showAwardAmounts() {
    levelCompleteGemsText->text = std::to_string(plainAward);
    watchAd2xGemsText->text = std::to_string(tripledAward);
}

void CoinsManager::AddGemsLevelComplete() {
    watchAdButton->object().show();
    currentLevelGems = plainAward;
    levelCompleteGemsText->text = std::to_string(currentLevelGems);
}

// The award is stored at the press, before any gem flies.
Routine CoinsManager::AddGemsAnimLevelComplete(Ref<Object> spawnPoint, int numberOfInstances,
                                               [[maybe_unused]] int incrementSpeed) {
    // Despite its name, give2X triples: 20 becomes 60, the amount shown by showAwardAmounts.
    const int award = give2X ? 3 * currentLevelGems : currentLevelGems;
    store(award);
    co_await launchGems(gemInstance, spawnPoint, numberOfInstances);
    // Shorter than the 1.2 seconds of flight, so the count starts just before the last gem lands.
    co_await realSeconds(1);
    start(AddingCoins(topGemsText, total() - award, award, 1));
}

// A level pays once, whichever of its offers answers first.
void CoinsManager::collectAward(bool tripled) {
    // The first answer clears the flag, so a video reward that arrives after NoThanks pays
    // nothing.
    if (!std::exchange(awardOffered_, false)) return;
    // Sets currentLevelGems, which the routine started below reads along with give2X; both must be
    // ready first.
    AddGemsLevelComplete();
    give2X = tripled;
    start(AddGemsAnimLevelComplete(coinSpawnPoint, 12, 1));
    // On the conductor, so that a gift asked for meanwhile cannot stop it, and it ends with the scene if the player
    // goes on by another way first.
    const auto conductor = world().instance<GamePlayManager>();
    conductor->start(WaitCoinAnim(conductor));
    levelCoinsButton->interactable = watchAdButton->interactable = false;
}

void CoinsManager::GiveCoinsAfterReward() {
    world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { GemsAfterRewardLevelComplete(); });
    stopCounting();
}

void CoinsManager::Give300CoinsOnLowCoins() {
    world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { Giving300(); });
    stopCounting();
}

// The gems of a stopped count were stored already, so the counter shows them at once rather than stop halfway.
void CoinsManager::stopCounting() {
    // Also ends a launch under way; gems already flying carry their own tween and still arrive.
    stopRoutines();
    topGemsText->text = std::to_string(total());
}

void CoinsManager::Give300CoinsStore() {
    world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { Giving300Store(); });
}

void CoinsManager::Giving300Store() {
    addAtOnce(100);
    if (watchAdCoinsStore) SubtractGemsAnim(watchAdCoinsStore);
}

void CoinsManager::RandomGemsOnAdd(int type) {
    // Any other type does nothing.
    if (type == 0) world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { AddCoinsRandom1(); });
}

void CoinsManager::AddCoinsRandom1() {
    // Must be set before the start, since AddGemsNow grants this field and ignores its own
    // gemsToAdd.
    coinsToAddR = 100;
    start(AddGemsNow(100, purchaseObjPanels.at(0), 8, 8));
}

}  // namespace bloom
