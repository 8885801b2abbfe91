/*
 * Sells a refill and closes the panel when it has been shown. A gem purchase goes through buy(),
 * which fills the need, takes the price and counts the shown total down, and the end of the count
 * closes the panel. A video comes back through a callback to the same FillEvent(), with
 * WaitToClose() closing instead. The visible close button doubles as the sign that the panel still
 * has a refill to give.
 */
#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "core/services/sound_bank.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "meta/economy/wallet.h"
#include "meta/needs/speed_adjuster.h"
#include "meta/services/advert_service.h"

namespace bloom {

// The refill panel of either need: for gems, for a video, or at the price of three levels.
class WaterManager : public Component {
public:
    Ref<Object> subPanel;  // offers gems for a video when she has too few
    OptionalRef<Object> subPanelClose, gemInstance;
    Ref<Object> subPanelWatchAdd;
    Ref<Object> closeButton, Incr30Button, Incr60Button, Incr100Button;
    std::string maxStringName, currentStringName;  // the keys of the need's maximum and of the need
    bool foodBool = false;
    int increase30Price = 0, increase60Price = 0, increase100Price = 0;
    SCENE_FIELDS(subPanel, subPanelClose, gemInstance, subPanelWatchAdd, closeButton, Incr30Button, Incr60Button,
                 Incr100Button, maxStringName, currentStringName, foodBool, increase30Price, increase60Price,
                 increase100Price)
    SCENE_OPERATIONS(CloseButton, Increase30Func, Increase60Func, Increase100Func, IncreasePowerOnAd, IncreaseOnAddFunc,
                     NoNeed)

    bool onAdd = false;  // the refill on its way was paid for by a video

    void CloseButton() { object().hide(); }
    // The second argument divides the maximum: with 500, dividing by 3 adds about 167, by 1.62
    // about 309 and by 1 the full 500. The last one is how many gems the shown total drops each
    // frame.
    void Increase30Func() { buy(Incr30Button, 3, increase30Price, 2); }
    void Increase60Func() { buy(Incr60Button, 1.62F, increase60Price, 5); }
    void Increase100Func() { buy(Incr100Button, 1, increase100Price, 8); }

    void IncreasePowerOnAd() {
        if (!isOffering()) return;
        onAdd = true;
        adverts().offerVideo(this, [this] { FillEnergy50(); });
    }
    void FillEnergy50() { FillEvent(2); }

    void IncreaseOnAddFunc() {
        adverts().offerVideo(this, [this] { IncrementOnAd(); });
    }
    void IncrementOnAd() {
        wallet().coinsToAddR = 100;
        start(wallet().AddGemsNow(100, subPanelWatchAdd, 12, 5));
        // The gems do not buy the refill by themselves; the player is back at the price buttons
        // and presses one again.
        subPanel->hide();
    }

    void NoNeed() {
        if (!isOffering()) return;
        closeButton->hide();
        Preferences& saved = world().service<Preferences>();
        const int L = saved.getInt("currentLevel");
        const float half = saved.getFloat(maxStringName) * 0.5F;
        // Without a meter this half is what remains. With one, the half is added to the meter's
        // own level instead, and the next pass of its drain stores that: 40 of 500 becomes 290
        // there.
        saved.setFloat(currentStringName, half);
        if (NeedMeter* meter = NeedMeter::of(world(), need())) {
            meter->counter = 0;
            meter->level = std::min(meter->level + half, meter->maxLevel);
            meter->oneTime = true;
            meter->Resetted();
        }
        if (L >= 4) {
            log::error("m>3");
        } else {
            log::error("m<3");
            CloseButton();
        }
        // A replay goes back within its own chapter; the road knows which level that is.
        world().instance<GamePlayManager>()->goBackThreeLevels();
    }

private:
    void onEnable() override {
        // Makes isOffering() true again for this opening, after FillEvent() or NoNeed() hid the
        // button in the last one.
        closeButton->show();
        subPanel->hide();
    }

    // Picks the meter, while the two key names pick the saved values. All three are set in the
    // scene and must speak of the same need.
    Need need() const { return foodBool ? Need::food : Need::water; }

    // One refill for each opening: a second press while the panel closes would pay twice.
    bool isOffering() const { return running() && closeButton->activeSelf(); }

    void NotEnoughFunc() {
        overlay().ErrorSoundPlay();
        log::error("Not Enough Coins");
        subPanel->show();
    }

    void buy(const Object& button, float divisor, int price, int countDownStep) {
        if (!isOffering()) return;
        CoinsManager& gems = wallet();
        // Read before the price is taken, since the count-down has to start from the old total.
        const int before = gems.total();
        if (before < price) return NotEnoughFunc();
        if (divisor > 1) {
            gems.SubtractGemsAnim(button);
            FillEvent(divisor);
        } else {
            FillEvent(divisor);
            gems.SubtractGemsAnim(button);
        }
        gems.addAtOnce(-price);
        start(SubtractingCoins(gems.topGemsText, before, price, countDownStep));
    }

    // Only what is shown counts down: the gems were paid when the refill was bought.
    Routine SubtractingCoins(Ref<Text> textBox, int startingValue, int coinsToSubtract, int decrementValue) {
        // From 200 with a price of 50 and a step of 8 it shows 200, 192 and so on to 152. The next
        // value, 144, is past 150, so the wallet's real total is written and the panel closes.
        // Reading the wallet there also takes in gems that arrived during the count.
        for (int shown = startingValue;; shown -= decrementValue) {
            if (shown <= startingValue - coinsToSubtract) {
                textBox->text = std::to_string(wallet().total());
                co_return CloseButton();
            }
            textBox->text = std::to_string(shown);
            co_await nextFrame();
        }
    }

    void FillEvent(float divisor) {
        // Holds back the red screen, the slow walk and the panels until the meter's drain has let
        // the bar rise and sets the flag again.
        if (const auto adjuster = SpeedAdjuster::_instance(world())) adjuster->updateIt = false;
        // A video has no count-down to close the panel at its end, so this does it. The exchange
        // keeps the mark from reaching the next refill.
        if (std::exchange(onAdd, false)) start(WaitToClose());
        closeButton->hide();
        NeedMeter* meter = NeedMeter::of(world(), need());
        if (!meter) return;
        meter->refill(world().service<Preferences>().getFloat(maxStringName) / divisor);
    }

    Routine WaitToClose() {
        co_await seconds(1.5F);
        if (need() == Need::water) log::error("Water Congrats");
        Object& congratulation = need() == Need::water ? overlay().waterCongrats : overlay().foodCongrats;
        // Hidden first so that showing it starts it afresh even if it is still up from an earlier
        // refill.
        congratulation.hide();
        congratulation.show();
        if (const auto sounds = world().instance<mainMenuAudio>()) sounds->EnergyUpSoundPlay();
        CloseButton();
    }

    CoinsManager& wallet() const { return world().instance<CoinsManager>(); }
    PersistentCanvas& overlay() const { return world().instance<PersistentCanvas>(); }
    AdManager_Intersititial& adverts() const { return world().instance<AdManager_Intersititial>(); }
};
REGISTER_COMPONENT(WaterManager)

}  // namespace bloom
