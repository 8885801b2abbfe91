/*
 * Shows one child of the "Outfits" node and hides the rest, choosing it by a fixed name or from
 * the preferences. On enabling, the outfit goes on first and then the shoes come off if asked.
 */
#include "blocks/characters/clothes.h"

#include "engine/platform/preferences.h"

namespace bloom {

using namespace engine;

void Clothes::onEnable() {
    if (outfit.empty())
        wearChosen();
    else
        putOn(outfit);
    if (barefoot) shoesOff();
}

void Clothes::wear(const std::string& name) {
    putOn(name);
    outfit = name;
}

void Clothes::wearChosen() {
    // An empty name makes the next onEnable() read the preferences again, whereas wear() stores
    // one that lasts.
    outfit.clear();
    std::string chosen = "Everyday";
    // Without preferences "Everyday" stands. If outfits 1 and 3 are both marked, the later one
    // wins.
    if (const auto* preferences = world().findService<Preferences>())
        for (int i = 0; i < object().below("Outfits").childCount(); ++i)
            if (preferences->getInt(choiceKey + std::to_string(i)) == 1 && object().find("Outfit" + std::to_string(i)))
                chosen = "Outfit" + std::to_string(i);
    putOn(chosen);
}

void Clothes::putOn(const std::string& name) {
    const Object& outfits = object().below("Outfits");
    const Object& wanted = outfits.below(name);
    for (const auto& each : outfits.children()) each->setActive(each.get() == &wanted);
}

const std::string& Clothes::worn() const {
    const Object& outfits = object().below("Outfits");
    for (const auto& each : outfits.children())
        if (each->activeSelf()) return each->name;
    return outfits.child(0).name;
}

void Clothes::showShoes(bool shown) {
    // Remembered, so that the next enabling takes the shoes off again.
    barefoot = !shown;
    for (const char* shoe : {"RightShoe", "LeftShoe"}) object().below(shoe).setActive(shown);
    for (const char* name : {"RightBareFoot", "LeftBareFoot"})
        if (Object* foot = object().find(name)) foot->show();
}

REGISTER_COMPONENT(Clothes)

}  // namespace bloom
