#pragma once

#include "meta/store/catalogue.h"

namespace bloom {

class StoreUIBehaviour;

// What a press on a product does: puts on one that is owned, or tries one on and offers it for its price.
class StoreManager : public Component {
public:
    Ref<StoreUIBehaviour> screen;
    SCENE_FIELDS(screen)
    SCENE_OPERATIONS(BuyThisProduct)

    void pressProduct(StoreItem item);
    void BuyThisProduct();

private:
    std::optional<StoreItem> offered_;
};

}  // namespace bloom
