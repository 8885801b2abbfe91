#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/store/catalogue.h"

namespace bloom {

class StoreUIBehaviour;

// What a press on a product does: puts on one that is owned, or tries one on and offers it for its price.
class StoreManager : public Component {
public:
    Ref<StoreUIBehaviour> screen;
    SCENE_FIELDS(screen)
    SCENE_OPERATIONS(PurchaseGlasses, PurchaseFeeders, PurchaseBSkins, PurchaseEyeColor, PurchaseMSkins,
                     PurchaseWatches, PurchaseBracelets, PurchaseRings, PurchaseStudyTable, PurchaseCrib,
                     PurchaseTables, PurchaseWardrobe)

    static Ref<StoreManager> _instance(World& world) { return world.instance<StoreManager>(); }

    Ref<Button> buyNowButton;  // the screen's, from its first frame on
    Ref<Text> buyCost;
    Event _callRelevant;  // the refresh of the page of the last product pressed

    // A press on a product of each category, with its index.
    void PurchaseGlasses(int index);
    void PurchaseFeeders(int index);
    void PurchaseBSkins(int index);
    void PurchaseEyeColor(int index);
    void PurchaseMSkins(int index);
    void PurchaseWatches(int index);
    void PurchaseBracelets(int index);
    void PurchaseRings(int index);
    void PurchaseStudyTable(int index);
    void PurchaseCrib(int index);
    void PurchaseTables(int index);
    void PurchaseWardrobe(int index);

    void PurchaseProduct(int index, const std::string& playerPref, int cost);
    void BuyThisProduct(int cost, int index, const std::string& playerPref);
    void ResetTickofPurchasedItem(const std::string& playerPref, int index);
    bool CheckObjectStatus(const std::string& name) const;

private:
    void onStart() override;
    void pressProduct(const std::string& playerPref, int index, void (StoreUIBehaviour::*page)());
    void hideHand();
};

}  // namespace bloom
