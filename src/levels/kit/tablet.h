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
// the things inside in their places one by one. An empty parcel ends the level as after the last thing.
class ParcelUnpacking : public LevelScript {
public:
    Ref<Object> thirdPerson, thirdPersonCam, initPos;
    Ref<pickableObject> _parcelBox;  // the parcel at the door
    Ref<engageScript> _parcelRoom;   // its place on the room's floor
    Ref<GamePlayManager> _gm;
    std::vector<Ref<Object>> totalProducts, placedProducts;  // by product index, as in the shop; index 0 is nobody's
    Ref<Object> parcelBox, parcelDummy, parcelRoom, parcelBoxHand;
    Ref<IKControl> _IK;
    Ref<mainMenuAudio> mmAudio;
    SCENE_FIELDS(thirdPerson, thirdPersonCam, initPos, _parcelBox, _parcelRoom, _gm, totalProducts, placedProducts,
                 parcelBox, parcelDummy, parcelRoom, parcelBoxHand, _IK, mmAudio)

protected:
    struct Words {
        std::string keyPrefix;  // of the shop's purchases
        int roomFor;            // things in one parcel
        std::string toTheRoom, done;
        bool soundOnEveryPick;  // the pick-up sound also as the parcel and each thing are picked
    };
    explicit ParcelUnpacking(Words words) : words_(std::move(words)) {}

    virtual std::string unpackText(Object& item) const = 0;
    virtual void unpackingBegins() {}
    virtual void secondThingArmed() {}
    virtual void beforeSuccess() {}

private:
    void onCreate() override;
    void onStart() override;
    Routine bellRing();
    void parcelBoxPicked();
    void parcelPlaced();
    Routine firstPicking();
    void pickingCalled();
    void arm(Object& item);
    void pickedUp();
    void objectPlaced();
    Routine levelCompleted();

    Words words_;
    std::vector<Ref<Object>> loadedProducts;  // [1..] what the parcel holds, in unpacking order; [0] is empty
    std::vector<int> arrayPlaced;             // [k]: the product index of loadedProducts[k]
    int _n = 1;                               // 1 + how many things the parcel holds
    int _taskCount = 1;                       // the thing being unpacked, from 1
    int l = 0;                                // the product index of the thing in her hands
};

}  // namespace bloom
