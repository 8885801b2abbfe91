#pragma once

#include <gtest/gtest.h>

#include <list>

#include "core/interaction/look_ray.h"
#include "core/player/follow_camera.h"
#include "core/services/reference_manager.h"
#include "engine/platform/preferences.h"
#include "playtest/session.h"

namespace bloom {

// The real rig and HUD on a bare floor, with the player at the origin looking along +z.
class WalkingScene : public testing::Test {
protected:
    WalkingScene() {
        world.addRoots(world.contentFile("scenes/persistent"));
        world.addRoots(world.contentFile("templates/scene/walking"));
        add("{name: Floor, components: {BoxCollider: {size: [40, 1, 40], centre: [0, -0.5, 0]}}}");
        root("FollowCamera").show();
        run(0.1F);
    }

    Object& add(const std::string& yaml) { return world.load(descriptions.emplace_back(Data::parse(yaml, "test"))); }
    Object& root(std::string_view path) { return world.top().below(path); }
    ReferenceManager& registry() { return world.instance<ReferenceManager>(); }
    ThirdPersonCamera& camera() { return root("FollowCamera").get<ThirdPersonCamera>(); }
    Input& input() { return world.system<Input>(); }

    void run(float seconds) { session.run(seconds); }
    // As a player does: drags until the thing is under the dot.
    void lookAt(Object& thing) {
        for (int round = 0; round < 3; ++round) {
            const vec2 goal = camera().anglesTowards(thing.position());
            camera().mouseX = goal.x;
            camera().mouseY = goal.y;
            run(0.25F);
        }
    }
    void pressAction() {
        input().setKey(Key::action, true);
        input().setKey(Key::action, false);
        run(0.05F);
    }

    std::list<Data> descriptions;
    Session session;
    World& world = session.world();
};

}  // namespace bloom
