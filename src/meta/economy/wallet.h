#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace bloom {

using namespace engine;

// The player's gems. Every earning and spending is stored the moment it is decided; the counter at the top of the
// screen catches up afterwards, so nothing is lost by leaving, quitting or starting something else meanwhile.
class CoinsManager : public Component {
public:
    static constexpr int plainAward = 20, tripledAward = 3 * plainAward;

    Ref<Text> topGemsText, levelCompleteGemsText, watchAd2xGemsText;
    Ref<Button> levelCoinsButton, watchAdButton;
    Template gemInstance, gemSubInstance;
    Ref<Object> gemLayer;  // holds the flying gems
    Ref<Object> coinSpawnPoint, subEndTransform;
    OptionalRef<Object> watchAdCoinsStore;
    std::vector<Ref<Object>> purchaseObjPanels;
    SCENE_FIELDS(topGemsText, levelCompleteGemsText, watchAd2xGemsText, levelCoinsButton, watchAdButton, gemInstance,
                 gemSubInstance, gemLayer, coinSpawnPoint, subEndTransform, watchAdCoinsStore, purchaseObjPanels)
    SCENE_OPERATIONS(NoThanks, GiveCoinsAfterReward, Give300CoinsOnLowCoins, Give300CoinsStore, RandomGemsOnAdd,
                     AddGemsTemp)

    int total() const;
    void addAtOnce(int gems);
    // Gems fly from the spawn point to the counter, which then counts up by `incrementSpeed` a frame.
    void AddGemsNow(int gemsToAdd, const Object& spawnPoint, int numberOfInstances, int incrementSpeed);
    // The caller has checked the total. The counter counts down by `decrement` a frame, after a wait.
    void UniversalSubtractor(int subtractCoins, int decrement, float wait = 1.5F);
    void SubtractGemsAnim(const Object& subTransform);

    // The success panel's award.
    void offerAward();
    void showAwardAmounts();
    void NoThanks() { payAward(plainAward); }
    void GiveCoinsAfterReward();
    void GemsAfterRewardLevelComplete() { payAward(tripledAward); }

    // Gifts for watching a video.
    void Give300CoinsOnLowCoins();
    void Giving300() { addAtOnce(300); }
    void Give300CoinsStore();
    void Giving300Store();
    void RandomGemsOnAdd(int type);
    void AddCoinsRandom1();
    void AddGemsTemp() { addAtOnce(500); }

private:
    void onEnable() override { onLateUpdate(); }
    void onLateUpdate() override;
    void payAward(int gems);
    void stopAnimations();
    Routine launchGems(Template gem, vec2 from, int count);
    Routine earning(int gems, vec2 from, int count, int increment);
    Routine counting(float wait, int gems, int step);

    int uncounted_ = 0;  // stored, but not yet on the counter
    bool awardOffered_ = false;
};

}  // namespace bloom
