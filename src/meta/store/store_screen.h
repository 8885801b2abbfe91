#pragma once

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/store/catalogue.h"

namespace bloom {

class StoreManager;

// One entry of a page: a store, a category or a product. A press on its slot runs `buttonEvent`.
struct PageData {
    Picture objectImage;  // none leaves its slot empty
    std::string objectName;
    Event buttonEvent;
    int cost = 0;
    SCENE_FIELDS(objectImage, objectName, buttonEvent, cost)
};

// A category's products, as the catalogue lists them. Written as the category's key and an operation that takes the
// index, which a press on the product at that index calls: `{products: motherWatch, buttonEvent: Path.operation}`.
struct ProductList {
    std::string key;
    std::vector<PageData> entries;
};
void readField(const Value& value, ProductList& list);

// One place in the grid.
struct MainData {
    Ref<Object> objButton, costImage, tickBox, gemIcon, trying;
    Ref<Image> containImage;
    Ref<Text> mainText, costText;
};

// The store's pages, which share one grid: the three stores, a store's categories, and a category's products.
class StoreUIBehaviour : public Component {
public:
    static constexpr int lastLevelWithoutBabyStores = 54, birthLevel = 81;

    static Ref<StoreUIBehaviour> _instance(World& world) { return world.instance<StoreUIBehaviour>(); }

    Ref<StoreManager> manager;
    Ref<Text> topTitle, buyCost;
    Ref<Button> backButton;
    Ref<Object> buyNow, babyLock, decorLock;
    Ref<ScrollView> _SR;  // its content holds the slots
    Ref<Object> handStoreModel, ringsMain, babyStoreModel, feederModel, cribStoreModel, changingTableModel,
        studyTableModel, wardrobeModel;
    Ref<Object> hostess;  // stands on the turntable whenever no model does
    std::vector<Ref<Object>> flipObjects;
    Picture surprseBoxImage;
    std::vector<PageData> mainPageDataElements, M_CategoriesElements, B_CategoriesElements, D_CategorisElements;
    ProductList WatchCategory, BraceletCategory, RingCategory, MSkinColor, BabyGlasses, Feeders, BSkinColor, BabyEyes,
        CribCtg, ChangingCtg, studyCtgr, wardrobeCtg;
    Ref<Camera> previewCamera;
    Ref<Image> previewImage;
    Event celebration;
    SCENE_FIELDS(manager, topTitle, buyCost, backButton, buyNow, babyLock, decorLock, _SR, handStoreModel, ringsMain,
                 babyStoreModel, feederModel, cribStoreModel, changingTableModel, studyTableModel, wardrobeModel,
                 hostess, flipObjects, surprseBoxImage, mainPageDataElements, M_CategoriesElements,
                 B_CategoriesElements, D_CategorisElements, WatchCategory, BraceletCategory, RingCategory, MSkinColor,
                 BabyGlasses, Feeders, BSkinColor, BabyEyes, CribCtg, ChangingCtg, studyCtgr, wardrobeCtg,
                 previewCamera, previewImage, celebration)
    SCENE_OPERATIONS(MainPageFunc, GoToMotherStore, GoToBabyStore, GoToDecorStore, ShowMotherWatches, ShowMBracelets,
                     ShowMotherRings, ShowMotherSkins, ShowBabyGlasses, ShowBabyFeeders, ShowBabySkins, ShowBabyEyes,
                     ShowCribs, ShowTables, ShowStudyTable, ShowWardrbe)

    std::vector<MainData> mainDataElements;  // the grid's slots, in order

    void MainPageFunc();
    void GoToMotherStore();
    void GoToBabyStore();
    void GoToDecorStore();
    void ShowMotherWatches();
    void ShowMBracelets();
    void ShowMotherRings();
    void ShowMotherSkins();
    void ShowBabyGlasses();
    void ShowBabyFeeders();
    void ShowBabySkins();
    void ShowBabyEyes();
    void ShowCribs();
    void ShowTables();
    void ShowStudyTable();
    void ShowWardrbe();

    void RemoveAllTicks();
    void EnableTickByIndex(int index);
    void showTrying(int index);  // marks the product being tried on; -1 for none
    void showHostessIfEmpty();

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onStart() override;
    Routine openingMainPage();

    void GoToGeneric(const std::vector<PageData>& newData);
    void ResetMenu();
    void OnRotateClick();
    void RotateEnd();
    void storePage(const std::vector<PageData>& categories, const std::string& title);
    void ShowBabyProductGeneric(const ProductList& products, const std::string& title);
    void ShowMotherProductGeneric(const ProductList& products, const std::string& title);
    void ShowDecorProductGeneric(const ProductList& products, const std::string& title);
    void showProducts(const ProductList& products, const std::string& title, void (StoreUIBehaviour::*back)());
    void setBack(void (StoreUIBehaviour::*page)());
    void hidePreviews();
    int progress() const;

    std::vector<Tween> turning_;
};

}  // namespace bloom
