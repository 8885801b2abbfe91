#include "core/player/follow_camera.h"
#include "levels/kit/tablet.h"

namespace bloom {

// She takes her tablet to a seat and, for once, shops for herself.
class level_15Script : public TabletSeat {
public:
    Ref<Object> MStoreButton, lookDirection;
    SCENE_FIELDS_AFTER(TabletSeat, MStoreButton, lookDirection)

private:
    Object& appButton() const override { return MStoreButton; }

    // She keeps her own way of standing; the view turns to where the tablet lies.
    void begin() override {
        const quat facing = rig().rotation();
        playFrom(initPos);
        rig().setRotation(facing);
        followCamera().get<ThirdPersonCamera>().Lerp_To(lookDirection, 0, true);
    }
};
REGISTER_COMPONENT(level_15Script)

// Her boutique: what she buys comes in a parcel of her own, for her wardrobe.
class motherStoreHandler : public TabletShop {
public:
    motherStoreHandler() : TabletShop("MotherItem") {}
};
REGISTER_COMPONENT(motherStoreHandler)

}  // namespace bloom
