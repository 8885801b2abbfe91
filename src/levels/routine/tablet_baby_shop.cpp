#include <algorithm>

#include "core/flow/level_conductor.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/kit/level_script.h"

namespace bloom {

// She takes her tablet to a seat and shops for the baby; the shop on its screen runs the rest.
class level14Script : public LevelScript {
public:
    Ref<Object> checkPoint, momSitModel, BStoreButton, initPos, momSitPos, tablet, tabletInHand;
    std::vector<std::string> instructions;
    SCENE_FIELDS(checkPoint, momSitModel, BStoreButton, initPos, momSitPos, tablet, tabletInHand, instructions)

private:
    void onStart() override {
        armPick(tablet, &level14Script::tabPicked);
        listen(checkPoint->get<checkPointScript>()._checkEvent, &level14Script::checkReached);
        playFrom(initPos);
        instruct(instructions.at(0));
        BStoreButton->show();
    }

    void tabPicked() {
        sounds().pickUpSoundPlay();
        disarmPick(tablet);
        checkPoint->show();  // the seat
        instruct(instructions.at(1));
    }

    void checkReached() {
        if (conductor().mainCanvas) conductor().mainCanvas->hide();
        finishInstructions();
        tabletInHand->hide();
        freeHands();
        showAt(posedMother(), momSitPos);
        momSitModel->placeAt(momSitPos);
        momSitModel->show();
        followCamera().hide();
    }
};
REGISTER_COMPONENT(level14Script)

// The baby shop on the tablet's screen. Its own credit pays for the things, 5 apiece; what is bought is kept in the
// "BabyItem" keys, which the parcel that comes later is packed from.
class babyStoreHandler : public Component {
public:
    std::vector<Ref<Object>> purchasedImages, productsPages;  // by product index; index 0 is nobody's
    Ref<Object> mainStore, productListingPage, popUpOut, warningText, viewPort;
    Ref<Text> balanceText, buyLabel;
    Ref<Button> buyButton, homeButton;
    Ref<GamePlayManager> _gm;
    Colour buyColour = Colour::hex(0x6cc88a), quietColour = Colour::hex(0xc9aeb0);  // the buy button, working or not
    int balance = 20, _index1 = 1;
    std::string buyText = "Buy", inBasketText = "In your basket", noCreditText = "No credit left";
    SCENE_FIELDS(purchasedImages, productsPages, mainStore, productListingPage, popUpOut, warningText, viewPort,
                 balanceText, buyLabel, buyButton, homeButton, _gm, buyColour, quietColour, balance, _index1, buyText,
                 inBasketText, noCreditText)
    SCENE_OPERATIONS(productClicked, purchasedButton, backToListing, ipadHomePressed, resetNow)

    static constexpr int price = 5;
    static std::string key(int product) { return "BabyItem" + std::to_string(product); }

    void productClicked(int f);
    void purchasedButton();
    void backToListing();
    void ipadHomePressed();
    void resetNow();

private:
    void onStart() override;
    bool bought(int product) const;
    void showBalance() const;
    void showBuyButton() const;
    void storePurchases();
    Routine warningWait();
    Routine waitToPage();
    Routine outOFCredit();
    mainMenuAudio& sounds() const;

    int i = 0;                        // the product whose page is open
    std::vector<int> savedPurchased;  // slot 0 stays empty; then the products bought, in order
    RunningRoutine returning, warningShown;
    bool closed = false;
};

bool babyStoreHandler::bought(int product) const {
    return std::ranges::find(savedPurchased, product) != savedPurchased.end();
}

void babyStoreHandler::onStart() {
    // Slot 0 stays empty, so that a product index of 0 never counts as a purchase of its own.
    savedPurchased.assign(std::size_t(1 + std::max(balance, 0) / price), 0);
    showBalance();
    homeButton->interactable = true;
}

void babyStoreHandler::showBalance() const { balanceText->text = std::to_string(std::max(balance, 0)); }

void babyStoreHandler::productClicked(int f) {
    sounds().clickSoundPlay();
    if (f <= 0 || f >= std::ssize(productsPages) || bought(f)) {
        log::debug("inif");
        warningText->show();
        warningShown.stop();
        warningShown = start(warningWait());
        sounds().warningSoundPlay();
        return;
    }
    log::debug("inelese");
    mainStore->show();
    for (const Ref<Object>& page : productsPages) page->hide();
    productListingPage->show();
    productsPages[std::size_t(f)]->show();
    viewPort->hide();
    i = f;
    homeButton->interactable = false;  // the page's own back button leads out of it
    showBuyButton();
}

void babyStoreHandler::showBuyButton() const {
    const bool affordable = balance >= price, taken = bought(i);
    buyButton->interactable = affordable && !taken;
    buyButton->get<Image>().tint = buyButton->interactable ? buyColour : quietColour;
    buyLabel->text = taken ? inBasketText : affordable ? buyText : noCreditText;
}

Routine babyStoreHandler::warningWait() {
    co_await seconds(2);
    warningText->hide();
}

void babyStoreHandler::purchasedButton() {
    // A second press, or one with too little credit, would pay for nothing.
    if (i <= 0 || bought(i) || balance < price || _index1 >= std::ssize(savedPurchased)) return;
    sounds().clickSoundPlay();
    purchasedImages[std::size_t(i)]->show();
    balance -= price;
    showBalance();
    savedPurchased[std::size_t(_index1++)] = i;
    storePurchases();
    showBuyButton();
    returning = start(waitToPage());
    if (balance < price) start(outOFCredit());
}

Routine babyStoreHandler::waitToPage() {
    sounds().clickSoundPlay();
    co_await seconds(2);
    backToListing();
}

void babyStoreHandler::backToListing() {
    viewPort->show();
    returning.stop();
    productListingPage->hide();
    homeButton->interactable = true;
}

// The keys follow every purchase, so closing the shop early, or straight after buying, loses nothing.
void babyStoreHandler::storePurchases() {
    resetNow();
    auto& saved = world().service<Preferences>();
    for (const int product : savedPurchased)
        if (product > 0) {
            saved.setInt(key(product), 1);
            log::debug("{}value{}", key(product), saved.getInt(key(product)));
        }
}

void babyStoreHandler::resetNow() {
    auto& saved = world().service<Preferences>();
    for (int product = 0; product < std::ssize(productsPages); ++product) {
        saved.setInt(key(product), 0);
        log::debug("{}value{}", key(product), saved.getInt(key(product)));
    }
}

Routine babyStoreHandler::outOFCredit() {
    sounds().warningSoundPlay();
    co_await seconds(2);
    popUpOut->show();
}

void babyStoreHandler::ipadHomePressed() {
    if (closed) return;
    closed = true;
    homeButton->interactable = false;
    _gm->ipadPanelSuccess();
    object().hide();
}

mainMenuAudio& babyStoreHandler::sounds() const { return world().instance<ReferenceManager>()->mainAudio; }

REGISTER_COMPONENT(babyStoreHandler)

}  // namespace bloom
