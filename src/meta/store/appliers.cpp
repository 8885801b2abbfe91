#include "meta/store/appliers.h"

#include <algorithm>

#include "engine/platform/preferences.h"
#include "engine/render/model.h"

namespace bloom {

REGISTER_COMPONENT(MotherInGameApparel)
REGISTER_COMPONENT(BabyInGameApparel)
REGISTER_COMPONENT(MotherApparelHandler)
REGISTER_COMPONENT(BabyApparelHandler)
REGISTER_COMPONENT(FurnitureHandler)

void Applier::UpdatingThings() {
    if (!world().findService<Preferences>()) return;  // a model on its own, with no saved game
    const Catalogue& catalogue = world().system<Catalogue>();
    for (const Served& served : served_)
        if (const auto item = catalogue.selected(served.category)) change(*item);
}

bool Applier::serves(std::string_view category) const {
    return std::ranges::find(served_, category, &Served::category) != served_.end();
}

void Applier::change(StoreItem item) {
    const Product& product = world().system<Catalogue>().product(item);
    for (const auto& [material, tint] : product.tints) restyle(world(), material).tint = tint;
    for (const auto& [material, picture] : product.pictures)
        restyle(world(), material).picture = picture.empty() ? Picture() : pictureNamed(world(), picture);
    for (const Served& served : served_)
        if (served.category == item.category && !served.anchor.empty()) attach(served.anchor, product.model);
}

void Applier::attach(std::string_view anchor, const std::string& model) {
    Worn& worn = worn_[anchor];
    if (worn.model == model) return;
    if (worn.object) {
        worn.object->hide();
        worn.object->destroy();
    }
    worn = {model, nullptr};
    if (model.empty()) return;
    worn.object = object().below(anchor).addChild(model.substr(model.rfind('/') + 1));
    addModel(worn.object, modelNamed(world(), model));
}

MotherInGameApparel::MotherInGameApparel()
    : Applier({{"motherBracelet", "BraceletAnchor"}, {"motherWatch", "WatchAnchor"}, {"motherRing", "RingAnchor"}}) {}

BabyInGameApparel::BabyInGameApparel() : Applier({Served{"babyGlasses", "GlassesAnchor"}}) {}

MotherApparelHandler::MotherApparelHandler()
    : Applier({{"motherBracelet", "Hand/BraceletAnchor"},
               {"motherWatch", "Hand/WatchAnchor"},
               {"motherRing", "Hand/RingAnchor"},
               {"motherSkins"}}) {}

BabyApparelHandler::BabyApparelHandler()
    : Applier({{"babyGlasses", "Baby/GlassesAnchor"}, {"babySkin"}, {"babyEyes"}, {"babyFeeder"}}) {}

FurnitureHandler::FurnitureHandler() : Applier({{"dChangingTable"}, {"dCrib"}, {"dCupboard"}, {"dStudyTable"}}) {}

void applyStoreChoices(World& world) {
    for (Applier* applier : world.findAll<Applier>()) applier->UpdatingThings();
}

}  // namespace bloom
