/*
 * Holds three stages of the tablet levels: the walk to the seat, the shop and the unpacking of the
 * parcel. The shop and the parcel share no objects, only the preferences: the shop writes 1 under
 * the key of each product bought, and the parcel shows the products whose key reads 1. For this
 * both must use the same key prefix and the same product indices. Within each stage, button
 * presses, picks and engagements call the next step, and short routines add the pauses.
 */
#include "levels/kit/tablet.h"

#include <algorithm>

#include "core/flow/level_conductor.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bloom {

// The checkpoint has its listener from the start, but the player is sent there by tabPicked.
// `instructions` needs at least two entries, as at() throws on a missing one.
void TabletSeat::onStart() {
    armPick(tablet, &TabletSeat::tabPicked);
    listen(checkPoint->get<checkPointScript>()._checkEvent, &TabletSeat::checkReached);
    begin();
    instruct(instructions.at(0));
    appButton().show();
}

void TabletSeat::tabPicked() {
    sounds().pickUpSoundPlay();
    disarmPick(tablet);
    checkPoint->show();  // the seat
    instruct(instructions.at(1));
}

// The last step of this script: it arms nothing more, and with the follow camera hidden the view
// is left to what the scene shows at the seat.
void TabletSeat::checkReached() {
    if (conductor().mainCanvas) conductor().mainCanvas->hide();
    tabletInHand->hide();
    freeHands();
    showAt(posedMother(), momSitPos);
    momSitModel->placeAt(momSitPos);
    momSitModel->show();
    followCamera().hide();
}

bool TabletShop::bought(int product) const {
    return std::ranges::find(savedPurchased, product) != savedPurchased.end();
}

// One slot for each purchase that the credit allows, plus slot 0: a balance of 20 at 5 apiece
// gives 5 slots, of which 1 to 4 get filled. A negative balance counts as none.
void TabletShop::onStart() {
    // Slot 0 stays empty, so that a product index of 0 never counts as a purchase of its own.
    savedPurchased.assign(1 + std::size_t(std::max(balance, 0) / price), 0);
    showBalance();
    homeButton->interactable = true;
}

void TabletShop::showBalance() const { balanceText->text = std::to_string(std::max(balance, 0)); }

void TabletShop::productClicked(int f) {
    sounds().clickSoundPlay();
    // Index 0, an index without a page and a product already bought all end in the warning, and
    // the open page stays as it was.
    if (f <= 0 || f >= std::ssize(productsPages) || bought(f)) {
        log::info("inif");
        warningText->show();
        // Stops the timer of an earlier warning, which would otherwise hide this one before its
        // two seconds are over.
        warningShown.stop();
        warningShown = start(warningWait());
        sounds().warningSoundPlay();
        return;
    }
    log::info("inelese");
    mainStore->show();
    for (const Ref<Object>& page : productsPages) page->hide();
    productListingPage->show();
    productsPages[std::size_t(f)]->show();
    viewPort->hide();
    i = f;
    homeButton->interactable = false;  // the page's own back button leads out of it
    showBuyButton();
}

void TabletShop::showBuyButton() const {
    const bool affordable = balance >= price, taken = bought(i);
    buyButton->interactable = affordable && !taken;
    buyButton->get<Image>().tint = buyButton->interactable ? buyColour : quietColour;
    buyLabel->text = taken ? inBasketText : affordable ? buyText : noCreditText;
}

Routine TabletShop::warningWait() {
    co_await seconds(2);
    warningText->hide();
}

// Pays, records and stores in one go, then returns to the listing after two seconds. From a
// balance of 20 and _index1 of 1, the fourth purchase leaves 0 and 5, and both conditions then
// refuse a fifth.
void TabletShop::purchasedButton() {
    // A second press, or one with too little credit, would pay for nothing.
    if (i <= 0 || bought(i) || balance < price || _index1 >= std::ssize(savedPurchased)) return;
    sounds().clickSoundPlay();
    purchasedImages[std::size_t(i)]->show();
    balance -= price;
    showBalance();
    savedPurchased[std::size_t(_index1++)] = i;
    storePurchases();
    // Runs after the purchase is recorded, so bought(i) is now true and the button turns quiet
    // with the basket text.
    showBuyButton();
    returning = start(waitToPage());
    if (balance < price) start(outOFCredit());
}

Routine TabletShop::waitToPage() {
    sounds().clickSoundPlay();
    co_await seconds(2);
    backToListing();
}

// Serves both the back button and the timed return. Going back by hand stops the pending return,
// which would otherwise close a page opened in the meantime.
void TabletShop::backToListing() {
    viewPort->show();
    returning.stop();
    productListingPage->hide();
    homeButton->interactable = true;
}

// The keys follow every purchase, so closing the shop early, or straight after buying, loses nothing.
void TabletShop::storePurchases() {
    // Clears the key of every page first, so that purchases kept from an earlier visit do not join
    // these. Buying 3 and then 1 leaves keys 1 and 3 at 1 and the others at 0.
    resetNow();
    auto& saved = world().service<Preferences>();
    for (const int product : savedPurchased)
        if (product > 0) {
            saved.setInt(key(product), 1);
            log::info("{}value{}", key(product), saved.getInt(key(product)));
        }
}

void TabletShop::resetNow() {
    auto& saved = world().service<Preferences>();
    for (int product = 0; product < std::ssize(productsPages); ++product) {
        saved.setInt(key(product), 0);
        log::info("{}value{}", key(product), saved.getInt(key(product)));
    }
}

Routine TabletShop::outOFCredit() {
    sounds().warningSoundPlay();
    co_await seconds(2);
    popUpOut->show();
}

void TabletShop::ipadHomePressed() {
    // The success must be reported once, however often the button is pressed.
    if (closed) return;
    closed = true;
    homeButton->interactable = false;
    _gm->ipadPanelSuccess();
    object().hide();
}

mainMenuAudio& TabletShop::sounds() const { return world().instance<ReferenceManager>()->mainAudio; }

// Packs the parcel from the keys in order of product index, not of buying. If keys 2 and 5 are
// set, arrayPlaced becomes [0, 2, 5, ...] and _n ends at 3. The two arrays run in step and start
// at 1, hence the extra slot in each.
void ParcelUnpacking::onCreate() {
    _taskCount = 1;
    arrayPlaced.assign(std::size_t(words_.roomFor) + 1, 0);
    loadedProducts.assign(std::size_t(words_.roomFor) + 1, nullptr);
    for (const Ref<Object>& item : totalProducts) item->hide();
    auto& saved = world().service<Preferences>();
    for (int a = 1; a < std::ssize(totalProducts); ++a) {
        const std::string key = words_.keyPrefix + std::to_string(a);
        log::info("{}{}value{}", words_.keyPrefix, a, saved.getInt(key));
        if (saved.getInt(key) != 1) continue;
        // The parcel has room for so many; more would be written past its end.
        if (_n > words_.roomFor) {
            log::info("The parcel is full: {} stays behind", totalProducts[std::size_t(a)]->name);
            continue;
        }
        totalProducts[std::size_t(a)]->show();
        loadedProducts[std::size_t(_n)] = totalProducts[std::size_t(a)];
        log::info("{}{}value{}", words_.keyPrefix, a, saved.getInt(key));
        arrayPlaced[std::size_t(_n)] = a;
        ++_n;
    }
}

void ParcelUnpacking::onStart() {
    standAt(initPos);
    thirdPersonCam->show();
    parcelBox->show();
    start(bellRing());
    armPick(_parcelBox->object(), &ParcelUnpacking::parcelBoxPicked);
    instruct("Go to the entrance door and pick the parcel box. ");
}

Routine ParcelUnpacking::bellRing() {
    co_await seconds(1);
    mmAudio->doorBellPlay();
}

void ParcelUnpacking::parcelBoxPicked() {
    if (words_.soundOnEveryPick) mmAudio->pickUpSoundPlay();
    instruct(words_.toTheRoom);
    parcelDummy->show();
    armEngage(_parcelRoom->object(), &ParcelUnpacking::parcelPlaced);
}

void ParcelUnpacking::parcelPlaced() {
    mmAudio->pickUpSoundPlay();
    disarmEngage(_parcelRoom->object());
    _IK->ikActive = false;
    parcelBoxHand->hide();
    parcelDummy->hide();
    parcelRoom->show();
    start(firstPicking());
}

Routine ParcelUnpacking::firstPicking() {
    co_await seconds(1.5F);
    unpackingBegins();
    pickingCalled();
}

// Lights the next thing in the parcel, or ends the level once they are all in their places.
void ParcelUnpacking::pickingCalled() {
    log::info("parcelMomPicked");
    // _n is one more than the number of things, so two things end the level at _taskCount 3. An
    // empty parcel has both at 1 and ends on the first call.
    if (_taskCount == _n) {
        start(levelCompleted());
        return;
    }
    if (_taskCount == 1) {
        log::info("tass{}", 1);
    } else {
        if (_taskCount == 2) secondThingArmed();
        // The thing just placed is disarmed and loses its listeners, so it cannot call pickedUp
        // again for the next thing's place.
        Object& previous = loadedProducts[std::size_t(_taskCount - 1)];
        disarmPick(previous);
        previous.get<pickableObject>()._objEvent = {};
        previous.get<MeshRenderer>().enable();
    }
    arm(loadedProducts[std::size_t(_taskCount)]);
}

void ParcelUnpacking::arm(Object& item) {
    armPick(item, &ParcelUnpacking::pickedUp);
    instruct(unpackText(item));
}

void ParcelUnpacking::pickedUp() {
    if (words_.soundOnEveryPick) mmAudio->pickUpSoundPlay();
    // Turns the position in the parcel into the product index, which picks the place: with things
    // 2 and 5 inside, the second goes to placedProducts[5]. objectPlaced reads l later, so it must
    // hold until then.
    l = arrayPlaced[std::size_t(_taskCount)];
    // at() checks the index here, which lets objectPlaced use the same one unchecked.
    Object& place = placedProducts.at(std::size_t(l));
    place.show();
    armEngage(place, &ParcelUnpacking::objectPlaced);
}

void ParcelUnpacking::objectPlaced() {
    mmAudio->pickUpSoundPlay();
    log::info("llll{}", l);
    Object& place = placedProducts[std::size_t(l)];
    disarmEngage(place);
    place.get<MeshRenderer>().enable();
    if (words_.soundOnEveryPick) log::info("aasdasd{}", _taskCount);
    loadedProducts[std::size_t(_taskCount)]->get<pickableObject>().handChildObject->hide();
    _IK->ikActive = false;
    // Must come after the hand's object is hidden, which is looked up by the old count, and before
    // pickingCalled, which arms by the new one.
    ++_taskCount;
    pickingCalled();
}

Routine ParcelUnpacking::levelCompleted() {
    instruct(words_.done);
    co_await seconds(2);
    beforeSuccess();
    _gm->Success();
}

}  // namespace bloom
