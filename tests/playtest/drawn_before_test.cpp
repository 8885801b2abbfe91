#include <gtest/gtest.h>

#include "playtest/doorways.h"
#include "playtest/session.h"
#include "playtest/steering.h"

namespace bloom {
namespace {

// Her wardrobe in the bedroom, with the dresses of the fresh dress level on its rail, through an eye of its own 1.6 m
// before it.
class DrawnBefore : public testing::Test {
protected:
    DrawnBefore() {
        session.game().openLevel(21);
        session.run(0.1F);
        Object& eye =
            world.load(Data::parse("{name: Eye, components: {Camera: {depth: 100, fieldOfView: 60}}}", "eye"));
        const Object& wardrobe = doors();
        eye.setPosition(wardrobe.toWorld({0, 1.3F, 1.6F}));
        eye.setRotation(lookRotation(wardrobe.toWorld({0, 1.1F, 0}) - eye.position()));
        session.step();
        camera = &eye.get<Camera>();
    }
    Object& doors() { return session.at("House/Bedroom/HerWardrobe/Doors"); }
    Object& dress() { return session.at("FreshDress/Dresses/Pinafore"); }
    vec2 onDress() { return camera->worldToScreen(seenBounds(dress()).centre()); }
    void swing(float degrees) {
        doors().below("LeftDoor").setLocalEulerAngles({0, degrees, 0});
        doors().below("RightDoor").setLocalEulerAngles({0, -degrees, 0});
        session.step();
    }

    Session session;
    World& world = session.world();
    const Camera* camera = nullptr;
};

TEST_F(DrawnBefore, AShutCupboardDoorStandsBeforeWhatHangsInItAndAnOpenOneDoesNot) {
    swing(0);
    const Object* front = drawnBefore(world, dress(), onDress(), session.world().top().find("Player"));
    ASSERT_NE(front, nullptr) << "the dress hangs behind the shut doors";
    EXPECT_TRUE(front->isWithin(doors())) << front->path();
    swing(105);
    EXPECT_EQ(drawnBefore(world, dress(), onDress(), session.world().top().find("Player")), nullptr);
    // Where the dress itself is not, nothing hides it: the doors hide no dress there.
    swing(0);
    const vec2 aside = camera->worldToScreen(doors().toWorld({0, 0.3F, 0.05F}));
    EXPECT_EQ(drawnBefore(world, dress(), aside, session.world().top().find("Player")), nullptr);
}

}  // namespace
}  // namespace bloom
