#pragma once

#include "engine/navigation/navigation_mesh.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace bloom {

using namespace engine;

// The player's gems. Every earning and spending is stored the moment it is decided; the counters catch up afterwards,
// so nothing is lost by leaving, quitting or starting something else meanwhile.
class CoinsManager : public Component {
public:
    static constexpr int plainAward = 20, tripledAward = 3 * plainAward;

    static Ref<CoinsManager> _instance(World& world) { return world.instance<CoinsManager>(); }

    Ref<Text> topGemsText, levelCompleteGemsText, watchAd2xGemsText;
    Ref<Button> levelCoinsButton, watchAdButton;
    Template gemInstance, gemSubInstance;
    Ref<Object> gemLayer;  // holds the flying gems, above every panel
    Ref<Object> coinSpawnPoint, subEndTransform;
    OptionalRef<Object> watchAdCoinsStore;
    std::vector<Ref<Object>> purchaseObjPanels;
    SCENE_FIELDS(topGemsText, levelCompleteGemsText, watchAd2xGemsText, levelCoinsButton, watchAdButton, gemInstance,
                 gemSubInstance, gemLayer, coinSpawnPoint, subEndTransform, watchAdCoinsStore, purchaseObjPanels)
    SCENE_OPERATIONS(NoThanks, GiveCoinsAfterReward, Give300CoinsOnLowCoins, Give300CoinsStore, RandomGemsOnAdd,
                     AddGemsTemp)

    int currentLevelGems = plainAward;
    bool give2X = false;
    int coinsToAddR = 0;  // the animated grant's amount: its caller writes it first

    int total() const;
    void addAtOnce(int gems);  // and the counter shows the new total
    // Gems fly from the spawn point to the counter, which then counts up by `incrementSpeed` a frame. The caller
    // starts it, on itself or on the wallet; the count-up runs on the wallet.
    Routine AddGemsNow(int gemsToAdd, Ref<Object> spawnPoint, int numberOfInstances, int incrementSpeed);
    Routine AddingCoins(Ref<Text> textBox, int startingValue, int coinsToAdd, int incrementValue);
    // The caller has checked the total. The counter counts down from `startCoins` by `decrement` a frame, after a
    // wait that a refill, whose panel counts along, leaves out.
    void UniversalSubtractor(int startCoins, int subtractCoins, int decrement, float wait = 1.5F);
    void SubtractGemsAnim(const Object& subTransform);
    Routine SubtractGemsAnim(Ref<Object> spawnPoint, Ref<Object> endPoint, int numberOfInstances);

    // The success panel's award.
    void offerAward();
    void showAwardAmounts();
    void AddGemsLevelComplete();
    Routine AddGemsAnimLevelComplete(Ref<Object> spawnPoint, int numberOfInstances, int incrementSpeed);
    void NoThanks() { collectAward(false); }
    void GiveCoinsAfterReward();
    void GemsAfterRewardLevelComplete() { collectAward(true); }

    // Gifts for watching a video.
    void Give300CoinsOnLowCoins();
    void Giving300() { addAtOnce(300); }
    void Give300CoinsStore();
    void Giving300Store();
    void RandomGemsOnAdd(int type);
    void AddCoinsRandom1();
    void AddGemsTemp() { addAtOnce(500); }

private:
    void onEnable() override { topGemsText->text = std::to_string(total()); }
    void store(int gems);
    void collectAward(bool tripled);
    void stopCounting();
    Routine launchGems(Template gem, Ref<Object> spawnPoint, int numberOfInstances);
    Routine countingDown(int startCoins, int subtractCoins, int decrement, float wait);

    bool awardOffered_ = false;
};

// Slides the gem offer in whenever it is shown.
class CoinShopAnim : public Component {
public:
    Ref<Object> scrollObject;
    SCENE_FIELDS(scrollObject)

    // Our floor has a single kind of ground, so every mask passes it.
    bool GetPath(Path& path, vec3 fromPos, vec3 toPos, int passableMask);

private:
    void onEnable() override;
};

}  // namespace bloom
