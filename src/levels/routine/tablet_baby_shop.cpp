#include "levels/kit/tablet.h"

namespace bloom {

// She takes her tablet to a seat and shops for the baby; the shop on its screen runs the rest.
class level14Script : public TabletSeat {
public:
    Ref<Object> BStoreButton;
    SCENE_FIELDS_AFTER(TabletSeat, BStoreButton)

private:
    Object& appButton() const override { return BStoreButton; }
};
REGISTER_COMPONENT(level14Script)

// The baby shop: what is bought comes to the nursery in a parcel.
class babyStoreHandler : public TabletShop {
public:
    babyStoreHandler() : TabletShop("BabyItem") {}
};
REGISTER_COMPONENT(babyStoreHandler)

}  // namespace bloom
