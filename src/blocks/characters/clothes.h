#pragma once

#include "engine/world/component.h"

namespace bloom {

// Shows one of the outfits under a person's "Outfits" node. They start in the one last chosen at their wardrobe.
class Clothes : public engine::Component {
public:
    std::string choiceKey;  // this key and an outfit's number are 1 in the preferences while that one is chosen
    std::string outfit;     // worn from the start instead, such as "BathWrap" or "Gown"
    bool barefoot = false;
    SCENE_FIELDS(choiceKey, outfit, barefoot)
    SCENE_OPERATIONS(wear, wearChosen, shoesOff, shoesOn)

    void wear(const std::string& name);
    void wearChosen();
    const std::string& worn() const;

    void shoesOff() { showShoes(false); }
    void shoesOn() { showShoes(true); }

private:
    void onEnable() override;
    void showShoes(bool shown);
    void putOn(const std::string& name);
};

}  // namespace bloom
