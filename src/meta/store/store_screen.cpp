/*
 * Draws the whole store on one shared set of slots: the main page, the page of each store and the
 * product page of each category. They all go through GoToGeneric, which resets the slots and fills
 * them from a list, while the page functions add prices, ticks, locks, title and back button. Slot
 * n stands for entry n of the list throughout, and StoreManager relies on this when it reads a
 * price by index. The page functions also switch the preview models, and the hostess stands in
 * when none is active.
 */
#include "meta/store/store_screen.h"

#include <fmt/format.h>

#include "core/player/event_helpers.h"
#include "engine/platform/preferences.h"
#include "meta/store/appliers.h"
#include "meta/store/store_manager.h"

namespace bloom {

REGISTER_COMPONENT(StoreUIBehaviour)

void readField(const Value& value, ProductList& list) {
    // Builds the entries from the catalogue and gives each an event that calls one named operation
    // with the entry's index. With motherRing and Store.PurchaseRings, entry 2 calls PurchaseRings
    // with 2.
    list.key = value["products"].text();
    const Value written = value["buttonEvent"];
    const std::string call = written.text();
    // The last dot divides path from operation, so a path may itself hold dots. With nothing
    // before the dot, as in .PurchaseRings, the target is written.self().
    const auto dot = call.rfind('.');
    if (dot == std::string::npos) written.fail(fmt::format("\"{}\" is not of the form Path.operation", call));
    Object& target = dot == 0 ? written.self() : written.object(call.substr(0, dot));
    const std::string name = call.substr(dot + 1);

    const Category& category = value.world().system<Catalogue>().category(list.key);
    list.entries.clear();
    for (const Product& product : category.products)
        list.entries.push_back(
            {.objectImage = value.world().system<Catalogue>().picture({category.key, int(list.entries.size())}),
             .objectName = product.name,
             .cost = product.cost});
    for (const auto& component : target.components()) {
        Operations operations(*component);
        component->sceneOperations(operations);
        for (const Operations::Operation& operation : operations.all()) {
            // The first match ends the search, so a later component with an operation of the same
            // name is not called.
            if (operation.name != name || !operation.takesArgument) continue;
            for (std::size_t index = 0; index < list.entries.size(); ++index) {
                Data argument;
                argument.kind = Data::Kind::scalar;
                argument.scalar = std::to_string(index);
                list.entries[index].buttonEvent.add(component.get(), operation.bind(Value(argument, written.self())));
            }
            return;
        }
    }
    written.fail(fmt::format("{} has no operation \"{}\" that takes the index", target.path(), name));
}

// The order of the children fixes the slot numbers used everywhere else, and each child is
// expected to have parts with these names.
void StoreUIBehaviour::onCreate() {
    mainDataElements.clear();
    for (const auto& slot : _SR->content->children())
        mainDataElements.push_back({.objButton = slot.get(),
                                    .costImage = &slot->below("Cost"),
                                    .tickBox = &slot->below("Tick"),
                                    .gemIcon = &slot->below("Gem"),
                                    .trying = &slot->below("Trying"),
                                    .containImage = &slot->below("Picture").get<Image>(),
                                    .mainText = &slot->below("Name").get<Text>(),
                                    .costText = &slot->below("Cost/Label").get<Text>()});
}

void StoreUIBehaviour::onEnable() { previewImage->picture = previewCamera->picture(); }

// Closing the store takes off what was only tried on, so its offer goes too.
void StoreUIBehaviour::onDisable() {
    buyNow->hide();
    showTrying(-1);
}

// The store's box slides in meanwhile.
void StoreUIBehaviour::onStart() { start(openingMainPage()); }

// The first reset leaves no slot on show during the wait, and the second clears whatever was shown
// in the meantime.
Routine StoreUIBehaviour::openingMainPage() {
    ResetMenu();
    co_await realSeconds(1);
    ResetMenu();
    MainPageFunc();
}

int StoreUIBehaviour::progress() const { return world().service<Preferences>().getInt("unlockedMax"); }

void StoreUIBehaviour::GoToGeneric(const std::vector<PageData>& newData) {
    // This undoes the locks of the page before, so MainPageFunc and showProducts disable their
    // slots only after this call.
    for (const MainData& slot : mainDataElements) slot.objButton->get<Button>().interactable = true;
    buyNow->hide();
    // Seven entries scroll, in rows of three; six stay still in two such rows; four make two rows
    // of two.
    const bool scrolls = newData.size() >= Catalogue::mostItems;
    _SR->setEnabled(scrolls);
    _SR->scrollTo(0);
    auto& layout = _SR->content->get<Layout>();
    layout.fit = scrolls;
    layout.align.y = scrolls ? 1 : 0.5F;
    layout.columns = newData.size() == 4 ? 2 : 3;
    // Without this, slots past the end of a shorter list would keep the last page's content on
    // show.
    ResetMenu();
    for (std::size_t index = 0; index < newData.size() && index < mainDataElements.size(); ++index) {
        const PageData& entry = newData[index];
        const MainData& slot = mainDataElements[index];
        // An entry with no picture leaves its slot hidden but keeps its number, so later entries
        // still match their product index.
        if (!entry.objectImage) continue;
        slot.containImage->picture = entry.objectImage;
        slot.mainText->text = entry.objectName;
        slot.objButton->get<InvokeEvent>()._invokeEvent = entry.buttonEvent;
        slot.objButton->show();
        slot.containImage->object().show();
        slot.mainText->object().show();
    }
}

void StoreUIBehaviour::ResetMenu() {
    for (const MainData& slot : mainDataElements) {
        slot.containImage->object().hide();
        slot.mainText->object().hide();
        slot.objButton->hide();
        slot.trying->hide();
    }
}

// Each flip object turns over about the upright, and is put back square when the last has turned.
void StoreUIBehaviour::OnRotateClick() {
    // A new turn during an old one would otherwise leave two tweens writing the same rotation. At
    // t 0.5 an object stands at 90 degrees and at 1 at 180, and RotateEnd then sets it square.
    for (Tween& turning : turning_) turning.kill();
    turning_.clear();
    for (const Ref<Object>& flipping : flipObjects) {
        turning_.push_back(
            tween(0.25F, [flipping](float t) { flipping->setLocalRotation(turn(180 * t, axisUp)); }).unscaled());
    }
    // One callback is enough, as all turns have the same length. back() needs at least one
    // element, hence the test.
    if (!turning_.empty()) turning_.back().then([this] { RotateEnd(); });
}

void StoreUIBehaviour::RotateEnd() {
    for (const Ref<Object>& flipping : flipObjects) flipping->setLocalRotation(noRotation);
}

void StoreUIBehaviour::RemoveAllTicks() {
    for (const MainData& slot : mainDataElements) slot.tickBox->hide();
}

// Adds a tick without clearing any other, and ignores an index that has no slot.
void StoreUIBehaviour::EnableTickByIndex(int index) {
    if (index >= 0 && std::size_t(index) < mainDataElements.size())
        mainDataElements[std::size_t(index)].tickBox->show();
}

// Marks one slot at most; -1 matches none and so clears them all.
void StoreUIBehaviour::showTrying(int index) {
    for (std::size_t slot = 0; slot < mainDataElements.size(); ++slot)
        mainDataElements[slot].trying->setActive(int(slot) == index);
}

// The list must match the one in showHostessIfEmpty, or the hostess could stand beside a model.
// ringsMain is in neither, so MainPageFunc hides it itself.
void StoreUIBehaviour::hidePreviews() {
    for (const Ref<Object>& model : {handStoreModel, babyStoreModel, feederModel, cribStoreModel, changingTableModel,
                                     studyTableModel, wardrobeModel})
        model->hide();
}

void StoreUIBehaviour::showHostessIfEmpty() {
    bool empty = true;
    for (const Ref<Object>& model : {handStoreModel, babyStoreModel, feederModel, cribStoreModel, changingTableModel,
                                     studyTableModel, wardrobeModel})
        empty = empty && !model->activeSelf();
    hostess->setActive(empty);
}

void StoreUIBehaviour::setBack(void (StoreUIBehaviour::*page)()) {
    // Cleared first, or one press would also run the targets of pages visited before.
    backButton->onClick.clear();
    backButton->onClick.add(this, [this, page] { (this->*page)(); });
    backButton->object().show();
}

// The main page

void StoreUIBehaviour::MainPageFunc() {
    const bool babyStoresLocked = progress() <= lastLevelWithoutBabyStores;
    babyLock->setActive(babyStoresLocked);
    decorLock->setActive(babyStoresLocked);
    // What was only tried on is let go.
    releaseUnusedAssets(world());
    RemoveAllTicks();
    OnRotateClick();
    world().instance<MotherApparelHandler>()->UpdatingThings();
    world().instance<BabyApparelHandler>()->UpdatingThings();
    world().instance<FurnitureHandler>()->UpdatingThings();
    hidePreviews();
    GoToGeneric(mainPageDataElements);
    // A locked store cannot be opened through its lock.
    for (const MainData& slot : mainDataElements) {
        slot.costImage->hide();
        // Each lock is a child of the slot it closes, and so its parent tells which button to
        // disable.
        for (const Ref<Object>& lock : {babyLock, decorLock})
            if (lock->activeSelf() && lock->parent() == slot.objButton.get())
                slot.objButton->get<Button>().interactable = false;
    }
    backButton->object().hide();
    topTitle->text = "Customize";
    handStoreModel->hide();
    babyStoreModel->hide();
    ringsMain->hide();
    showHostessIfEmpty();
}

// The store pages

void StoreUIBehaviour::storePage(const std::vector<PageData>& categories, const std::string& title) {
    babyLock->hide();
    decorLock->hide();
    OnRotateClick();
    GoToGeneric(categories);
    RemoveAllTicks();
    for (const MainData& slot : mainDataElements) slot.costImage->hide();
    setBack(&StoreUIBehaviour::MainPageFunc);
    topTitle->text = title;
    showHostessIfEmpty();
}

void StoreUIBehaviour::GoToMotherStore() {
    // On the way back from a product page, this takes off what was tried on but not bought.
    world().instance<MotherApparelHandler>()->UpdatingThings();
    world().instance<BabyApparelHandler>()->UpdatingThings();
    world().instance<FurnitureHandler>()->UpdatingThings();
    handStoreModel->show();
    storePage(M_CategoriesElements, "Mother Store");
}

// Nobody sees the baby before she is born.
void StoreUIBehaviour::GoToBabyStore() {
    // Up to and including birthLevel the baby stays hidden. After that this also brings her back
    // from the feeder page, which hides her and shows the feeder instead.
    babyStoreModel->setActive(progress() > birthLevel);
    feederModel->hide();
    storePage(B_CategoriesElements, "Baby Store");
}

void StoreUIBehaviour::GoToDecorStore() {
    // A furniture page shows its own model and hides no other, so they are cleared on the way back
    // here.
    for (const Ref<Object>& model : {cribStoreModel, changingTableModel, wardrobeModel, studyTableModel}) model->hide();
    storePage(D_CategorisElements, "Baby Room Decor");
}

// The category pages

void StoreUIBehaviour::showProducts(const ProductList& products, const std::string& title,
                                    void (StoreUIBehaviour::*back)()) {
    const Catalogue& catalogue = world().system<Catalogue>();
    GoToGeneric(products.entries);
    for (std::size_t index = 0; index < products.entries.size() && index < mainDataElements.size(); ++index) {
        const MainData& slot = mainDataElements[index];
        const StoreItem item{products.key, int(index)};
        slot.costImage->setActive(slot.objButton->activeSelf());
        const bool owned = catalogue.owned(item);
        // Item 0 reads Default once owned, any other owned item Owned, and the rest their price.
        // StoreManager parses the price back from this text, so it must stay a plain number.
        slot.costText->text = owned ? (index == 0 ? "Default" : "Owned") : std::to_string(products.entries[index].cost);
        slot.gemIcon->setActive(!owned);
        // Comes after the label and picture are set, because it replaces both.
        if (catalogue.locked(item)) {
            slot.costText->text = "LOCKED";
            slot.objButton->get<Button>().interactable = false;
            slot.containImage->picture = surprseBoxImage;
            slot.gemIcon->hide();
        }
    }
    setBack(back);
    topTitle->text = title;
    // The key has the form of the catalogue's selected flag, motherRing22 for item 2 of
    // motherRing. Ticks are only added here: storePage, or the press that chose the item, has
    // cleared the old ones.
    for (int index = 0; index < Catalogue::mostItems; ++index)
        if (world().service<Preferences>().getInt(fmt::format("{0}{1}{1}", products.key, index)) == 1)
            EnableTickByIndex(index);
    showHostessIfEmpty();
}

void StoreUIBehaviour::ShowBabyProductGeneric(const ProductList& products, const std::string& title) {
    showProducts(products, title, &StoreUIBehaviour::GoToBabyStore);
}
void StoreUIBehaviour::ShowMotherProductGeneric(const ProductList& products, const std::string& title) {
    showProducts(products, title, &StoreUIBehaviour::GoToMotherStore);
}
void StoreUIBehaviour::ShowDecorProductGeneric(const ProductList& products, const std::string& title) {
    showProducts(products, title, &StoreUIBehaviour::GoToDecorStore);
}

namespace {

const std::string& titleOf(World& world, const ProductList& products) {
    return world.system<Catalogue>().category(products.key).title;
}

}  // namespace

void StoreUIBehaviour::ShowMotherWatches() {
    OnRotateClick();
    ShowMotherProductGeneric(WatchCategory, titleOf(world(), WatchCategory));
}

void StoreUIBehaviour::ShowMBracelets() {
    OnRotateClick();
    ShowMotherProductGeneric(BraceletCategory, titleOf(world(), BraceletCategory));
}

void StoreUIBehaviour::ShowMotherRings() {
    // The hand is shown again here because a furniture press hides it, and ringsMain then stays on
    // until the main page returns.
    handStoreModel->show();
    ringsMain->show();
    OnRotateClick();
    ShowMotherProductGeneric(RingCategory, titleOf(world(), RingCategory));
}

void StoreUIBehaviour::ShowMotherSkins() {
    OnRotateClick();
    ShowMotherProductGeneric(MSkinColor, titleOf(world(), MSkinColor));
}

void StoreUIBehaviour::ShowBabyGlasses() {
    OnRotateClick();
    ShowBabyProductGeneric(BabyGlasses, titleOf(world(), BabyGlasses));
}

void StoreUIBehaviour::ShowBabyFeeders() {
    babyStoreModel->hide();
    feederModel->show();
    OnRotateClick();
    ShowBabyProductGeneric(Feeders, titleOf(world(), Feeders));
}

void StoreUIBehaviour::ShowBabySkins() {
    OnRotateClick();
    ShowBabyProductGeneric(BSkinColor, titleOf(world(), BSkinColor));
}

void StoreUIBehaviour::ShowBabyEyes() {
    OnRotateClick();
    ShowBabyProductGeneric(BabyEyes, titleOf(world(), BabyEyes));
}

void StoreUIBehaviour::ShowCribs() {
    // Shown before the page is built, since showProducts ends by deciding on the hostess.
    // StoreManager runs the same function again to refresh the page after a press on the buy
    // button.
    cribStoreModel->show();
    OnRotateClick();
    ShowDecorProductGeneric(CribCtg, titleOf(world(), CribCtg));
}

void StoreUIBehaviour::ShowTables() {
    changingTableModel->show();
    OnRotateClick();
    ShowDecorProductGeneric(ChangingCtg, titleOf(world(), ChangingCtg));
}

void StoreUIBehaviour::ShowStudyTable() {
    studyTableModel->show();
    OnRotateClick();
    ShowDecorProductGeneric(studyCtgr, titleOf(world(), studyCtgr));
}

void StoreUIBehaviour::ShowWardrbe() {
    // The model stays on through such refreshes, until GoToDecorStore or the main page hides it.
    wardrobeModel->show();
    OnRotateClick();
    ShowDecorProductGeneric(wardrobeCtg, titleOf(world(), wardrobeCtg));
}

}  // namespace bloom
