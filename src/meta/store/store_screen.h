#pragma once

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "meta/store/catalogue.h"

namespace bloom {

class StoreManager;

// The store's pages, which share one grid: the three stores, a store's categories, and a category's products.
class StoreUIBehaviour : public Component {
public:
    static constexpr int lastLevelWithoutBabyStores = 54, birthLevel = 81;

    struct Store {
        std::string key, name, title;
        Picture picture;
        SCENE_FIELDS(key, name, title, picture)
    };

    Ref<StoreManager> manager;
    Ref<Text> topTitle, buyCost;
    Ref<Button> backButton;
    Ref<Object> buyNow, babyLock, decorLock;
    Ref<ScrollView> _SR;  // its content holds the slots
    Picture surprseBoxImage;
    std::vector<Store> stores;
    // The model to show for a store's or a category's key. Where there is none, the hostess stands in.
    std::map<std::string, Ref<Object>> previews;
    Ref<Object> hostess;
    Ref<Camera> previewCamera;
    Ref<Image> previewImage;
    Event celebration;
    SCENE_FIELDS(manager, topTitle, buyCost, backButton, buyNow, babyLock, decorLock, _SR, surprseBoxImage, stores,
                 previews, hostess, previewCamera, previewImage, celebration)

    void MainPageFunc();
    void goToStore(const Store& store);
    void goToCategory(const Category& category);
    void showProducts(std::string_view key);  // draws the page again without turning it
    void offer(StoreItem item);

private:
    struct PageData {
        Picture objectImage;
        std::string objectName;
        std::function<void()> buttonEvent;  // empty for a slot that cannot be pressed
        std::string label = {};
        bool priced = false, ticked = false;
    };

    void onEnable() override;
    void turnPage(const std::string& title, const std::string& previewKey, std::function<void()> back);
    void GoToGeneric(const std::vector<PageData>& page);
    int progress() const;

    Tween turning_;
};

}  // namespace bloom
