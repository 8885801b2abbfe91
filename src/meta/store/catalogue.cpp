/*
 * Turns the store content into categories and products held in memory, and keeps the player's side
 * as integer flags in Preferences. The constructor reads and checks the content once, and the
 * lookups work from that list. Ownership, selection and locks have no copy here: each question
 * reads a key built from category and index, and each change writes such keys. StoreConstants
 * seeds the flags once for a new player.
 */
#include "meta/store/catalogue.h"

#include <fmt/format.h>

#include "engine/base/data.h"
#include "engine/base/errors.h"
#include "engine/platform/preferences.h"

namespace bloom {

REGISTER_COMPONENT(StoreConstants)

namespace {

std::string ownedKey(StoreItem item) { return fmt::format("{}{}", item.category, item.index); }
// The index is written twice to keep this key apart from the owned one: item 3 of motherRing has
// motherRing33 and motherRing3. StoreManager and StoreUIBehaviour build these forms by hand, so a
// change here must be made there too.
std::string selectedKey(StoreItem item) { return fmt::format("{0}{1}{1}", item.category, item.index); }
std::string lockedKey(StoreItem item) { return "locked" + ownedKey(item); }

// A category names its materials, and each of its items gives their colours in that order.
Product readProduct(const Data& category, const Data& item) {
    item.allowKeys({"name", "cost", "model", "colours", "picture"});
    Product product{.name = item["name"].text()};
    if (const Data* cost = item.find("cost")) product.cost = cost->integer();
    if (const Data* model = item.find("model")) product.model = model->text();
    if (const Data* materials = category.find("tints")) {
        const std::vector<Data>& colours = item["colours"].list();
        // With fewer colours than materials the last colour serves the rest: three materials and
        // two colours take colours 0, 1 and 1. An empty colour list makes at() throw.
        for (std::size_t i = 0; i < materials->list().size(); ++i)
            product.tints[materials->list()[i].text()] = colours.at(std::min(i, colours.size() - 1)).colour();
    }
    if (const Data* material = category.find("pictures")) {
        const Data* picture = item.find("picture");
        // An item without a picture still gets an entry, so that pictures() finds one for every
        // product.
        product.pictures[material->text()] = picture ? picture->text() : "";
    }
    return product;
}

}  // namespace

Catalogue::Catalogue(World& world) : world_(world) {
    for (const Data& entry : world.contentFile("store").map()) {
        entry.allowKeys({"title", "tints", "pictures", "model", "items"});
        Category& category = categories_.emplace_back(Category{entry.key, entry["title"].text()});
        for (const Data& item : entry["items"].list()) category.products.push_back(readProduct(entry, item));
        if (category.products.empty() || category.products.size() > mostItems)
            entry.fail(fmt::format("a category has 1 to {} items", mostItems));
    }
}

const Category& Catalogue::category(std::string_view key) const {
    for (const Category& category : categories_)
        if (category.key == key) return category;
    throw SceneError(fmt::format("the store has no category \"{}\"", key));
}

const Product& Catalogue::product(StoreItem item) const {
    // A negative index becomes a huge size_t, so at() throws for it as it does past the end.
    return category(item.category).products.at(std::size_t(item.index));
}

Picture Catalogue::picture(StoreItem item) const { return pictureNamed(world_, "store/" + ownedKey(item)); }

std::vector<std::string> Catalogue::models(std::string_view key) const {
    std::vector<std::string> models;
    for (const Product& product : category(key).products) models.push_back(product.model);
    return models;
}

std::vector<std::string> Catalogue::pictures(std::string_view key, const std::string& material) const {
    std::vector<std::string> pictures;
    for (const Product& product : category(key).products)
        if (const auto picture = product.pictures.find(material); picture != product.pictures.end())
            pictures.push_back(picture->second);
    // A list with gaps would move later items to wrong indexes, so it is whole or empty.
    if (pictures.size() != category(key).products.size()) pictures.clear();
    return pictures;
}

Preferences& Catalogue::saved() const { return world_.service<Preferences>(); }
bool Catalogue::owned(StoreItem item) const { return saved().getInt(ownedKey(item)) != 0; }
bool Catalogue::locked(StoreItem item) const { return saved().getInt(lockedKey(item)) == 1; }
void Catalogue::own(StoreItem item) { saved().setInt(ownedKey(item), 1); }
void Catalogue::setLocked(StoreItem item, bool locked) { saved().setInt(lockedKey(item), locked ? 1 : 0); }

std::optional<StoreItem> Catalogue::selected(std::string_view key) const {
    const Category& listed = category(key);
    // The highest flagged index wins if several are set. The result views listed.key, which lives
    // as long as the catalogue, and not the caller's key.
    for (int index = int(listed.products.size()) - 1; index >= 0; --index)
        if (saved().getInt(selectedKey({key, index})) == 1) return StoreItem{listed.key, index};
    return {};
}

void Catalogue::select(StoreItem item) {
    // Writing every possible slot clears the old choice without having to find it: choosing 2 sets
    // its flag to 1 and those of 0, 1 and 3 to 6 to 0.
    for (int index = 0; index < mostItems; ++index)
        saved().setInt(selectedKey({item.category, index}), index == item.index ? 1 : 0);
}

void StoreConstants::InitialValues() {
    Preferences& saved = world().service<Preferences>();
    // Without this, each start would put the first items back on and lock the surprises again.
    if (saved.getInt("onceStore") != 0) return;
    saved.setInt("onceStore", 1);
    for (const std::string* key : {&babyGlasses, &babySkin, &babyFeeder, &babyEyes, &mBracelet, &mRing, &mWatches,
                                   &mSkins, &dCrib, &dChangingTable, &dCupboard, &dStudyTable})
        SetGeneralValue(*key);
    for (const StoreItem item : surpriseItems) world().system<Catalogue>().setLocked(item, true);
}

void StoreConstants::SetGeneralValue(const std::string& playerPref) {
    Catalogue& catalogue = world().system<Catalogue>();
    catalogue.own({playerPref, 0});
    catalogue.select({playerPref, 0});
}

}  // namespace bloom
