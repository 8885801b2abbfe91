#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "core/services/sound_bank.h"
#include "engine/platform/preferences.h"
#include "meta/economy/wallet.h"
#include "meta/needs/speed_adjuster.h"
#include "meta/services/advert_service.h"

namespace bloom {

// The refill panel of either need: for gems, for a video, or at the price of three levels.
class WaterManager : public Component {
public:
    Need need = Need::water;
    Ref<Object> subPanel, subPanelWatchAdd;  // offers gems for a video when she has too few
    Ref<Object> closeButton, Incr30Button, Incr60Button, Incr100Button;
    int increase30Price = 0, increase60Price = 0, increase100Price = 0;
    SCENE_FIELDS(need, subPanel, subPanelWatchAdd, closeButton, Incr30Button, Incr60Button, Incr100Button,
                 increase30Price, increase60Price, increase100Price)
    SCENE_OPERATIONS(CloseButton, Increase30Func, Increase60Func, Increase100Func, IncreasePowerOnAd, IncreaseOnAddFunc,
                     NoNeed)

    void CloseButton() { object().hide(); }
    void Increase30Func() { buy(Incr30Button, 3, increase30Price, 2); }
    void Increase60Func() { buy(Incr60Button, 1.62F, increase60Price, 5); }
    void Increase100Func() { buy(Incr100Button, 1, increase100Price, 8); }

    void IncreasePowerOnAd() {
        if (!isOffering()) return;
        adverts().offerVideo(this, [this] {
            FillEvent(2);
            start(WaitToClose());
        });
    }

    void IncreaseOnAddFunc() {
        adverts().offerVideo(this, [this] {
            wallet().coinsToAddR = 100;
            start(wallet().AddGemsNow(100, subPanelWatchAdd, 12, 5));
            subPanel->hide();
        });
    }

    void NoNeed() {
        if (!isOffering()) return;
        FillEvent(2);
        world().instance<GamePlayManager>()->goBackThreeLevels();
        CloseButton();
    }

private:
    void onEnable() override {
        closeButton->show();
        subPanel->hide();
    }

    // One refill for each opening, however often a button is pressed while the panel is closing.
    bool isOffering() const { return running() && closeButton->activeSelf(); }

    void buy(const Object& button, float divisor, int price, int countDownStep) {
        if (!isOffering()) return;
        if (wallet().total() < price) {
            overlay().ErrorSoundPlay();
            return subPanel->show();
        }
        wallet().SubtractGemsAnim(button);
        wallet().UniversalSubtractor(wallet().total(), price, countDownStep, 0);
        FillEvent(divisor);
        playEnergySound();
        start(closeAfterCountDown(price, countDownStep));
    }

    void FillEvent(float divisor) {
        closeButton->hide();
        NeedMeter* meter = NeedMeter::of(world(), need);
        if (!meter) return;
        if (const auto adjuster = world().instance<SpeedAdjuster>()) adjuster->updateIt = false;
        meter->refill(meter->maxLevel / divisor);
    }

    Routine closeAfterCountDown(int price, int step) {
        for (int counted = 0; counted < price; counted += step) co_await nextFrame();
        CloseButton();
    }

    Routine WaitToClose() {
        co_await seconds(1.5F);
        Object& congratulation = need == Need::water ? overlay().waterCongrats : overlay().foodCongrats;
        congratulation.hide();
        congratulation.show();
        playEnergySound();
        CloseButton();
    }

    void playEnergySound() const {
        if (const auto sounds = world().instance<mainMenuAudio>()) sounds->EnergyUpSoundPlay();
    }
    CoinsManager& wallet() const { return world().instance<CoinsManager>(); }
    PersistentCanvas& overlay() const { return world().instance<PersistentCanvas>(); }
    AdManager_Intersititial& adverts() const { return world().instance<AdManager_Intersititial>(); }
};
REGISTER_COMPONENT(WaterManager)

}  // namespace bloom
