// The tablet levels: she takes her tablet to a seat, and an app on its screen runs the rest.
#pragma once

#include "core/flow/level_conductor.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "levels/kit/level_script.h"

namespace bloom {

// The walk to the seat with the tablet. Sitting down ends the script; the app's own button opens the app.
class TabletSeat : public LevelScript {
public:
    Ref<Object> checkPoint, momSitModel, initPos, momSitPos, tablet, tabletInHand;
    std::vector<std::string> instructions;
    SCENE_FIELDS(checkPoint, momSitModel, initPos, momSitPos, tablet, tabletInHand, instructions)

protected:
    virtual Object& appButton() const = 0;  // on the tablet's home screen
    virtual void begin() { playFrom(initPos); }

private:
    void onStart() override;
    void tabPicked();
    void checkReached();
};

// A shop on the tablet. Its own credit pays for the things, 5 apiece; what is bought is kept in the preferences,
// one key per product (`keyPrefix` and the product index), which the parcel that comes later is packed from.
class TabletShop : public Component {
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

    void productClicked(int f);
    void purchasedButton();
    void backToListing();
    void ipadHomePressed();
    void resetNow();

protected:
    explicit TabletShop(std::string keyPrefix) : keyPrefix_(std::move(keyPrefix)) {}

private:
    void onStart() override;
    std::string key(int product) const { return keyPrefix_ + std::to_string(product); }
    bool bought(int product) const;
    void showBalance() const;
    void showBuyButton() const;
    void storePurchases();
    Routine warningWait();
    Routine waitToPage();
    Routine outOFCredit();
    mainMenuAudio& sounds() const;

    std::string keyPrefix_;
    int i = 0;                        // the product whose page is open
    std::vector<int> savedPurchased;  // slot 0 stays empty; then the products bought, in order
    RunningRoutine returning, warningShown;
    bool closed = false;
};

// The parcel of what was bought on the tablet: the bell rings, she carries it from the door to its room, and puts
// the things inside in their places one by one. When nothing was bought, the shop's card lies in the box alone and
// says so kindly, and the level ends as after the last thing.
class ParcelUnpacking : public LevelScript {
public:
    Ref<Object> initPos, parcelBox, parcelBoxHand, parcelDummy, parcelRoom;
    std::vector<Ref<Object>> totalProducts, placedProducts;  // by product index, as in the shop; index 0 is nobody's
    Ref<Object> emptyNote;                                   // in the open parcel, shown only when it holds nothing
    SCENE_FIELDS(initPos, parcelBox, parcelBoxHand, parcelDummy, parcelRoom, totalProducts, placedProducts, emptyNote)

protected:
    struct Words {
        std::string keyPrefix;  // of the shop's purchases
        int roomFor;            // things in one parcel
        std::string toTheRoom, done;
        std::string nothingInside;  // what the card in an empty parcel says
    };
    explicit ParcelUnpacking(Words words) : words_(std::move(words)) {}

    virtual std::string unpackText(Object& item) const = 0;
    virtual void unpackingBegins() {}
    virtual void firstThingPlaced() {}
    virtual void beforeSuccess() {}

private:
    void onCreate() override;
    void onStart() override;
    Routine bellRing();
    void parcelBoxPicked();
    Routine parcelPlaced();
    void pickingCalled();
    void pickedUp();
    void objectPlaced();
    Routine levelCompleted();
    Routine nothingToUnpack();

    Words words_;
    std::vector<Ref<Object>> loadedProducts;  // what the parcel holds, in unpacking order
    std::vector<int> arrayPlaced;             // and the product index of each
    int taskCount = 0;                        // how many of them are in their places
};

}  // namespace bloom
