// These put the store's items on the models. Jewellery and glasses hang on anchors of one person; colours and patterns
// go on materials by name, and so change every model that has them.
#pragma once

#include "meta/store/catalogue.h"

namespace bloom {

class Applier : public Component {
public:
    SCENE_OPERATIONS(UpdatingThings)

    void UpdatingThings();  // back to what the player has chosen
    bool serves(std::string_view category) const;
    void change(StoreItem item);  // until then, owned or not

protected:
    struct Served {
        std::string_view category;
        std::string_view anchor = {};  // below this object
    };
    explicit Applier(std::vector<Served> served) : served_(std::move(served)) {}

private:
    struct Worn {
        std::string model;
        Ref<Object> object;
    };

    void onEnable() override { UpdatingThings(); }
    void attach(std::string_view anchor, const std::string& model);

    std::vector<Served> served_;
    std::map<std::string_view, Worn> worn_;
};

class MotherInGameApparel : public Applier {
public:
    MotherInGameApparel();
};

class BabyInGameApparel : public Applier {
public:
    BabyInGameApparel();
};

// The three below belong to the store, and dress its preview models.
class MotherApparelHandler : public Applier {
public:
    MotherApparelHandler();
};

class BabyApparelHandler : public Applier {
public:
    BabyApparelHandler();
};

class FurnitureHandler : public Applier {
public:
    FurnitureHandler();
};

// Every applier that is shown. Hidden ones catch up when they are.
void applyStoreChoices(World& world);

}  // namespace bloom
