/*
 * Handles a press on a product slot and the purchase that may follow. Each category's operation
 * passes its key and index to pressProduct, which selects an owned item at once or sets up the buy
 * button for another, and then gives the index to the applier whether the item is owned or not.
 * BuyThisProduct runs later, from the buy button. Between the two presses the state lies in that
 * button's one handler and in _callRelevant.
 */
#include "meta/store/store_manager.h"

#include <charconv>

#include <fmt/format.h>

#include "core/overlay/overlay.h"
#include "engine/platform/preferences.h"
#include "meta/economy/wallet.h"
#include "meta/store/appliers.h"
#include "meta/store/store_screen.h"

namespace bloom {

REGISTER_COMPONENT(StoreManager)

namespace {

const StoreConstants& keys(World& world) { return StoreConstants::_instance(world); }

}  // namespace

// PurchaseProduct uses both of these, so screen must be set before this runs and no product
// offered until it has.
void StoreManager::onStart() {
    buyNowButton = &screen->buyNow->get<Button>();
    buyCost = screen->buyCost;
}

void StoreManager::PurchaseGlasses(int index) {
    pressProduct(keys(world()).babyGlasses, index, &StoreUIBehaviour::ShowBabyGlasses);
    world().instance<BabyApparelHandler>()->ChangeGlasses(index);
}

void StoreManager::PurchaseFeeders(int index) {
    pressProduct(keys(world()).babyFeeder, index, &StoreUIBehaviour::ShowBabyFeeders);
    world().instance<BabyApparelHandler>()->ChangeBabyFeederColor(index);
}

void StoreManager::PurchaseBSkins(int index) {
    pressProduct(keys(world()).babySkin, index, &StoreUIBehaviour::ShowBabySkins);
    world().instance<BabyApparelHandler>()->ChangeBabyTone(index);
}

void StoreManager::PurchaseEyeColor(int index) {
    pressProduct(keys(world()).babyEyes, index, &StoreUIBehaviour::ShowBabyEyes);
    world().instance<BabyApparelHandler>()->ChangeBabyEyeColor(index);
}

void StoreManager::PurchaseMSkins(int index) {
    pressProduct(keys(world()).mSkins, index, &StoreUIBehaviour::ShowMotherSkins);
    world().instance<MotherApparelHandler>()->ChangeMotherSkinTone(index);
}

void StoreManager::PurchaseWatches(int index) {
    pressProduct(keys(world()).mWatches, index, &StoreUIBehaviour::ShowMotherWatches);
    world().instance<MotherApparelHandler>()->ChangeWatch(index);
}

void StoreManager::PurchaseBracelets(int index) {
    pressProduct(keys(world()).mBracelet, index, &StoreUIBehaviour::ShowMBracelets);
    world().instance<MotherApparelHandler>()->ChangeBracelet(index);
}

void StoreManager::PurchaseRings(int index) {
    pressProduct(keys(world()).mRing, index, &StoreUIBehaviour::ShowMotherRings);
    world().instance<MotherApparelHandler>()->ChangeRing(index);
}

void StoreManager::PurchaseStudyTable(int index) {
    pressProduct(keys(world()).dStudyTable, index, &StoreUIBehaviour::ShowStudyTable);
    world().instance<FurnitureHandler>()->ChangeStudyMat(index);
    hideHand();
}

void StoreManager::PurchaseCrib(int index) {
    pressProduct(keys(world()).dCrib, index, &StoreUIBehaviour::ShowCribs);
    world().instance<FurnitureHandler>()->ChangeCribMat(index);
    hideHand();
}

void StoreManager::PurchaseTables(int index) {
    pressProduct(keys(world()).dChangingTable, index, &StoreUIBehaviour::ShowTables);
    world().instance<FurnitureHandler>()->ChangeTableMat(index);
    hideHand();
}

void StoreManager::PurchaseWardrobe(int index) {
    pressProduct(keys(world()).dCupboard, index, &StoreUIBehaviour::ShowWardrbe);
    world().instance<FurnitureHandler>()->ChangeWardrobeMat(index);
    hideHand();
}

void StoreManager::hideHand() {
    screen->handStoreModel->hide();
    // The hand counts as a preview, so the hostess is decided only after it is hidden.
    screen->showHostessIfEmpty();
}

// The price is the one that the slot shows.
void StoreManager::pressProduct(const std::string& playerPref, int index, void (StoreUIBehaviour::*page)()) {
    if (CheckObjectStatus(fmt::format("{}{}", playerPref, index))) {
        ResetTickofPurchasedItem(playerPref, index);
    } else {
        const std::string& shown = screen->mainDataElements.at(std::size_t(index)).costText->text;
        int cost = 0;
        // The label "250" gives a cost of 250. Text that does not begin with a number, such as
        // LOCKED, makes no offer.
        if (std::from_chars(shown.data(), shown.data() + shown.size(), cost).ec != std::errc()) return;
        PurchaseProduct(index, playerPref, cost);
    }
    // Replaced, not added to, so that only the page of the last product is refreshed.
    _callRelevant = {};
    _callRelevant.add(this, [this, page] { ((*screen).*page)(); });
}

void StoreManager::PurchaseProduct(int index, const std::string& playerPref, int cost) {
    if (CheckObjectStatus(fmt::format("{}{}", playerPref, index))) return ResetTickofPurchasedItem(playerPref, index);
    // All products share this button. Were the old handler left, trying two rings and pressing
    // once would buy both. The new one holds playerPref by copy, since it runs after this call has
    // returned.
    buyNowButton->onClick.clear();
    buyNowButton->onClick.add(this, [this, cost, index, playerPref] { BuyThisProduct(cost, index, playerPref); });
    screen->buyNow->show();
    buyCost->text = std::to_string(cost);
    screen->showTrying(index);
}

// The gems and the item change hands within one frame, and so are saved together. An item already owned is never
// paid for again, however often the button is pressed.
void StoreManager::BuyThisProduct(int cost, int index, const std::string& playerPref) {
    Catalogue& catalogue = world().system<Catalogue>();
    const StoreItem item{playerPref, index};
    const auto wallet = CoinsManager::_instance(world());
    if (catalogue.owned(item)) {
        ResetTickofPurchasedItem(playerPref, index);
    } else if (wallet->total() < cost) {
        // Only a total below the cost comes here: 100 gems are enough for an item of 100.
        const auto overlay = world().instance<PersistentCanvas>();
        overlay->ErrorSoundPlay();
        overlay->notEnoughCoins->show();
    } else {
        catalogue.own(item);
        wallet->UniversalSubtractor(wallet->total(), cost, 20);
        screen->buyNow->hide();
        // Has to come before the refresh at the end, which takes its ticks from the saved flags.
        catalogue.select(item);
        screen->RemoveAllTicks();
        screen->EnableTickByIndex(index);
        wallet->SubtractGemsAnim(screen->buyNow);
        screen->celebration.invoke();
    }
    // The event is emptied before it runs, so a product press leads to one refresh at most. After
    // a purchase the refresh turns the price into Owned; after a refusal the rebuilt page hides
    // the offer.
    std::exchange(_callRelevant, {}).invoke();
}

void StoreManager::ResetTickofPurchasedItem(const std::string& playerPref, int index) {
    // Ticks are cleared first because EnableTickByIndex only adds one. Choosing an owned item also
    // ends any trial, so the offer and the trying marks go; -1 matches no slot.
    screen->RemoveAllTicks();
    world().system<Catalogue>().select({playerPref, index});
    screen->EnableTickByIndex(index);
    screen->buyNow->hide();
    screen->showTrying(-1);
}

// Takes the full owned key, such as motherRing3, in the form that the catalogue writes.
bool StoreManager::CheckObjectStatus(const std::string& name) const {
    return world().service<Preferences>().getInt(name) != 0;
}

}  // namespace bloom
