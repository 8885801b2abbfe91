#include "meta/store/store_screen.h"

#include "engine/platform/preferences.h"
#include "meta/store/appliers.h"
#include "meta/store/store_manager.h"

namespace bloom {

REGISTER_COMPONENT(StoreUIBehaviour)

void StoreUIBehaviour::onEnable() {
    previewImage->picture = previewCamera->picture();
    MainPageFunc();
}

int StoreUIBehaviour::progress() const { return world().service<Preferences>().getInt("unlockedMax"); }

void StoreUIBehaviour::MainPageFunc() {
    applyStoreChoices(world());
    turnPage("Customize", {}, {});
    const bool babyStoresLocked = progress() <= lastLevelWithoutBabyStores;
    babyLock->setActive(babyStoresLocked);
    decorLock->setActive(babyStoresLocked);
    std::vector<PageData> page;
    for (const Store& store : stores) {
        page.push_back({store.picture, store.name, [this, &store] { goToStore(store); }});
        if (babyStoresLocked && store.key != "mother") page.back().buttonEvent = nullptr;
    }
    GoToGeneric(page);
}

void StoreUIBehaviour::goToStore(const Store& store) {
    if (store.key == "mother") applyStoreChoices(world());
    turnPage(store.title, store.key, [this] { MainPageFunc(); });
    const Catalogue& catalogue = world().system<Catalogue>();
    std::vector<PageData> page;
    for (const Category& category : catalogue.categories())
        if (category.store == store.key)
            page.push_back(
                {catalogue.picture({category.key, 1}), category.title, [this, &category] { goToCategory(category); }});
    GoToGeneric(page);
}

void StoreUIBehaviour::goToCategory(const Category& category) {
    for (const Store& store : stores)
        if (store.key == category.store)
            turnPage(category.title, previews.contains(category.key) ? category.key : store.key,
                     [this, &store] { goToStore(store); });
    showProducts(category.key);
}

void StoreUIBehaviour::showProducts(std::string_view key) {
    const Catalogue& catalogue = world().system<Catalogue>();
    const Category& category = catalogue.category(key);
    const auto selected = catalogue.selected(key);
    std::vector<PageData> page;
    for (const Product& product : category.products) {
        const StoreItem item{category.key, int(page.size())};
        if (catalogue.locked(item)) {
            page.push_back({surprseBoxImage, product.name, nullptr, "LOCKED"});
            continue;
        }
        const bool owned = catalogue.owned(item);
        page.push_back({.objectImage = catalogue.picture(item),
                        .objectName = product.name,
                        .buttonEvent = [this, item] { manager->pressProduct(item); },
                        .label = !owned ? std::to_string(product.cost) : (item.index == 0 ? "Default" : "Owned"),
                        .priced = !owned,
                        .ticked = selected && selected->index == item.index});
    }
    GoToGeneric(page);
}

void StoreUIBehaviour::offer(StoreItem item) {
    buyCost->text = std::to_string(world().system<Catalogue>().product(item).cost);
    buyNow->show();
    for (const auto& slot : _SR->content->children())
        slot->below("Trying").setActive(slot->siblingIndex() == item.index);
}

void StoreUIBehaviour::turnPage(const std::string& title, const std::string& previewKey, std::function<void()> back) {
    topTitle->text = title;
    babyLock->hide();
    decorLock->hide();
    backButton->object().setActive(back != nullptr);
    backButton->onClick.clear();
    if (back) backButton->onClick.add(this, std::move(back));

    // Nobody sees the baby before she is born.
    const auto preview = previews.find(previewKey);
    const bool secret = previewKey == "baby" && progress() <= birthLevel;
    const Object* shown = preview == previews.end() || secret ? hostess.get() : preview->second.get();
    for (const auto& [key, model] : previews) model->setActive(model == shown);
    hostess->setActive(hostess == shown);

    _SR->scrollTo(0);
    turning_.kill();
    turning_ = tween(0.25F, [this](float t) {
                   for (const auto& slot : _SR->content->children()) slot->setLocalScale({std::max(t, 0.02F), 1, 1});
               }).unscaled();
}

void StoreUIBehaviour::GoToGeneric(const std::vector<PageData>& page) {
    buyNow->hide();
    const bool scrolls = page.size() >= Catalogue::mostItems;
    _SR->setEnabled(scrolls);
    auto& layout = _SR->content->get<Layout>();
    layout.fit = scrolls;
    layout.align.y = scrolls ? 1 : 0.5F;
    layout.columns = page.size() == 4 ? 2 : 3;
    for (const auto& slot : _SR->content->children()) {
        const auto index = std::size_t(slot->siblingIndex());
        slot->setActive(index < page.size() && page[index].objectImage);
        if (!slot->activeSelf()) continue;
        const PageData& entry = page[index];
        slot->below("Picture").get<Image>().picture = entry.objectImage;
        slot->below("Name").get<Text>().text = entry.objectName;
        slot->below("Cost").setActive(!entry.label.empty());
        slot->below("Cost/Label").get<Text>().text = entry.label;
        slot->below("Gem").setActive(entry.priced);
        slot->below("Tick").setActive(entry.ticked);
        slot->below("Trying").hide();
        auto& button = slot->get<Button>();
        button.interactable = entry.buttonEvent != nullptr;
        button.onClick.clear();
        if (entry.buttonEvent) button.onClick.add(this, entry.buttonEvent);
    }
}

}  // namespace bloom
