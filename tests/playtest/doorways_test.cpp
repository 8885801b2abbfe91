#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "playtest/doorways.h"
#include "playtest/glance.h"
#include "playtest/session.h"

namespace bloom {
namespace {

// The nursery's doorway in the house, seen through an eye of its own from the corridor or from inside the nursery,
// with its leaf turned as the test wants it.
class Doorways : public testing::Test {
protected:
    Doorways() {
        session.game().openLevel(56);
        session.run(0.1F);
        eye = &world.load(Data::parse("{name: Eye, components: {Camera: {depth: 100, fieldOfView: 60}}}", "eye.yaml"));
        session.step();
    }
    const Doorway& doorway() { return session.at("House/Nursery/Door").get<Doorway>(); }
    Object& leaf() { return session.at("House/Nursery/Door/Leaf"); }
    // From 1.4 m before the opening on the corridor's side (+1) or the nursery's (-1), at a grown-up's eyes.
    vec3 lookFrom(float side) {
        const Object& opening = doorway().object();
        const vec3 at = opening.toWorld({0, 1.6F, side * 1.4F});
        eye->setPosition(at);
        eye->setRotation(lookRotation(opening.position() + vec3(0, 1.1F, 0) - at));
        session.step();
        return at;
    }
    void swing(float degrees) {
        leaf().setLocalEulerAngles({0, degrees, 0});
        session.step();
    }
    // Her body is not what is looked at.
    Glance glance() { return Glance(world, session.world().top().find("Player")); }

    Session session;
    World& world = session.world();
    Object* eye = nullptr;
};

TEST_F(Doorways, TheNextRoomShowsThroughAnOpenDoorwayAndAShutLeafIsDrawnAcrossIt) {
    struct Case {
        float side, swung;
        bool through;
    };
    for (const Case& each : {Case{1, 0, false}, Case{1, -90, true}, Case{-1, 0, false}, Case{-1, -90, true}}) {
        swing(each.swung);
        const vec3 from = lookFrom(each.side);
        const auto seen = glance();
        SCOPED_TRACE(testing::Message() << "from the side " << each.side << ", the leaf turned " << each.swung);
        ASSERT_GT(seen.pixelsOf(leaf()), 0) << "the leaf is in view";
        EXPECT_EQ(showsThrough(seen, doorway(), from), each.through);
        EXPECT_EQ(drawnAcross(doorway(), leaf()), !each.through);
        const auto drawn = leafShape(leaf().get<MeshRenderer>(), doorway().object().position().y);
        ASSERT_TRUE(drawn) << "it is drawn as a door's leaf";
        EXPECT_TRUE(hangsIn(doorway(), *drawn)) << "with an end at the side of the opening";
    }
}

// A slab is a leaf of this doorway only where it hangs in it; what is not slab-shaped is no leaf at all.
TEST_F(Doorways, OnlyALeafThatHangsInTheOpeningIsItsLeaf) {
    const float floor = doorway().object().position().y;
    const auto shape = [&](std::string_view path) { return leafShape(session.at(path).get<MeshRenderer>(), floor); };
    const auto washroom = shape("House/Washroom/Door/Leaf");
    ASSERT_TRUE(washroom) << "the washroom's leaf is one too";
    EXPECT_FALSE(hangsIn(doorway(), *washroom)) << "but it hangs in another doorway";
    const auto wardrobe = shape("House/Nursery/Wardrobe/Doors/LeftDoor");
    ASSERT_TRUE(wardrobe) << "a cupboard's door is a leaf";
    EXPECT_FALSE(hangsIn(doorway(), *wardrobe)) << "that hangs in no doorway";
    // Small, or tall and deep: furniture.
    for (const char* other :
         {"House/Nursery/Door/Leaf/Padlock", "House/Nursery/Wardrobe", "House/Nursery/Cot", "House/Study/BookShelf"})
        EXPECT_FALSE(shape(other)) << other;
    for (const MeshRenderer* renderer : session.at("Player").allBelow<MeshRenderer>())
        EXPECT_FALSE(leafShape(*renderer, floor)) << renderer->object().path() << ": a person is not a door";
    EXPECT_FALSE(drawnAcross(doorway(), session.at("House/Washroom/Door/Leaf")));
}

}  // namespace
}  // namespace bloom
