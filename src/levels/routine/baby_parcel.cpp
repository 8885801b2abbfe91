#include <fmt/format.h>

#include "core/flow/level_conductor.h"
#include "levels/kit/tablet.h"

namespace bloom {

// How the unpacking instruction speaks of a thing in the parcel, and where it goes.
class babyObjectDescription : public Component {
public:
    std::string objName;  // the object's own name when empty
    std::string objDescription;
    SCENE_FIELDS(objName, objDescription)
};
REGISTER_COMPONENT(babyObjectDescription)

// The baby things that she bought on the tablet come in a parcel, and she puts each in its place in the nursery.
class level17Script : public ParcelUnpacking {
public:
    level17Script()
        : ParcelUnpacking({.keyPrefix = "BabyItem",
                           .roomFor = 4,  // as many things as the shop's credit buys
                           .toTheRoom = "Go to baby room & place the parcel on floor. ",
                           .done = "Tasks Completed",
                           .soundOnEveryPick = false}) {}

private:
    std::string unpackText(Object& item) const override {
        const auto& about = item.get<babyObjectDescription>();
        return fmt::format("Pick and put {} {}.", about.objName.empty() ? item.name : about.objName,
                           about.objDescription);
    }
    void beforeSuccess() override { _gm->loadHouseAd(); }
};
REGISTER_COMPONENT(level17Script)

}  // namespace bloom
