// What the store sells, as content/store.yaml lists it, and what the player has of it.
#pragma once

#include <array>
#include <optional>

#include "engine/render/picture.h"
#include "engine/world/component.h"

namespace engine {
class Preferences;
}

namespace bloom {

using namespace engine;

struct StoreItem {
    std::string_view category;
    int index = 0;
};

// The surprise box offers these in this order. Each is locked in the store until it has been offered.
// clang-format off
inline constexpr std::array<StoreItem, 25> surpriseItems{{
    {"motherWatch", 2}, {"motherBracelet", 2}, {"motherRing", 2}, {"motherSkins", 2},
    {"motherWatch", 3}, {"motherBracelet", 3}, {"motherRing", 3}, {"motherSkins", 3},
    {"motherWatch", 4}, {"motherBracelet", 4}, {"motherRing", 4}, {"motherSkins", 4}, {"motherRing", 5},
    {"babyGlasses", 4}, {"babyEyes", 4}, {"babyFeeder", 4}, {"babySkin", 4}, {"dCupboard", 4}, {"dChangingTable", 4},
    {"babyGlasses", 5}, {"babyEyes", 5}, {"babyFeeder", 5}, {"babySkin", 5}, {"dStudyTable", 5}, {"dCrib", 5}}};
// clang-format on

struct Product {
    std::string name;
    int cost = 0;
    std::string model;                    // what is put on; empty for nothing
    std::map<std::string, Colour> tints;  // by material
    std::map<std::string, std::string> pictures;
};

struct Category {
    std::string key, title;
    std::vector<Product> products;  // the first is owned from the start
};

// `world().system<Catalogue>()`
class Catalogue : public System {
public:
    static constexpr int mostItems = 7;

    explicit Catalogue(World& world);

    const std::vector<Category>& categories() const { return categories_; }
    const Category& category(std::string_view key) const;
    const Product& product(StoreItem item) const;
    Picture picture(StoreItem item) const;
    std::vector<std::string> models(std::string_view key) const;  // what each item puts on, by index
    // The picture that each item lays on a material, by index; none at all when the category leaves it alone.
    std::vector<std::string> pictures(std::string_view key, const std::string& material) const;

    bool owned(StoreItem item) const;
    bool locked(StoreItem item) const;
    std::optional<StoreItem> selected(std::string_view key) const;

    void own(StoreItem item);
    void select(StoreItem item);  // in place of any other of its category
    void setLocked(StoreItem item, bool locked);

private:
    Preferences& saved() const;

    World& world_;
    std::vector<Category> categories_;
};

// The categories' keys, and a new player's first item of every category, with the surprises locked.
class StoreConstants : public Component {
public:
    static Ref<StoreConstants> _instance(World& world) { return world.instance<StoreConstants>(); }

    std::string babyGlasses = "babyGlasses", babySkin = "babySkin", babyFeeder = "babyFeeder", babyEyes = "babyEyes";
    std::string mBracelet = "motherBracelet", mRing = "motherRing", mWatches = "motherWatch", mSkins = "motherSkins";
    std::string dChangingTable = "dChangingTable", dCrib = "dCrib", dCupboard = "dCupboard",
                dStudyTable = "dStudyTable";

    void InitialValues();
    void SetGeneralValue(const std::string& playerPref);  // owns and puts on its first item

private:
    void onCreate() override { InitialValues(); }
};

}  // namespace bloom
