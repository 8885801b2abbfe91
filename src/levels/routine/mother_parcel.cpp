#include "core/interaction/glow.h"
#include "levels/kit/tablet.h"

namespace bloom {

// What she bought for herself on the tablet arrives, and she hangs it all in her wardrobe.
class levelMotherBox : public ParcelUnpacking {
public:
    Ref<Object> cupboardDoorRight;
    SCENE_FIELDS_AFTER(ParcelUnpacking, cupboardDoorRight)

    levelMotherBox()
        : ParcelUnpacking({.keyPrefix = "MotherItem",
                           .roomFor = 5,
                           .toTheRoom = "Go to your room & place the parcel on floor. ",
                           .done = "Task Completed",
                           .soundOnEveryPick = true}) {}

private:
    std::string unpackText(Object& item) const override {
        return "Pick up " + item.name + " from box and hang in your wardrobe. ";
    }
    // The wardrobe's door glows until the first thing hangs inside; by then she knows the way.
    void unpackingBegins() override { cupboardDoorRight->get<GlowingMaterial_Setting>().enable(); }
    void secondThingArmed() override { cupboardDoorRight->get<GlowingMaterial_Setting>().Remove_Glowing(); }
};
REGISTER_COMPONENT(levelMotherBox)

}  // namespace bloom
