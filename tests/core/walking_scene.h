#pragma once

#include <gtest/gtest.h>

#include <list>

#include "core/interaction/look_ray.h"
#include "core/player/follow_camera.h"
#include "core/services/reference_manager.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"

namespace bloom {

// The real rig and HUD on a bare floor, with the player at the origin looking along +z.
class WalkingScene : public testing::Test {
protected:
    WalkingScene() {
        world.provide(preferences);
        world.addRoots(world.contentFile("templates/scene/walking"));
        add("{name: Floor, components: {BoxCollider: {size: [40, 1, 40], centre: [0, -0.5, 0]}}}");
        root("Conductor").hide();  // it would want the overlay
        root("FollowCamera").show();
        run(0.1F);
    }
    void TearDown() override {
        for (const Fault& fault : world.faults()) ADD_FAILURE() << fault.message;
    }

    Object& add(const std::string& yaml) { return world.load(descriptions.emplace_back(Data::parse(yaml, "test"))); }
    Object& root(std::string_view path) { return world.top().below(path); }
    ReferenceManager& registry() { return world.instance<ReferenceManager>(); }
    ThirdPersonCamera& camera() { return root("FollowCamera").get<ThirdPersonCamera>(); }
    Input& input() { return world.system<Input>(); }

    void run(float seconds) {
        for (int frame = 0; frame < int(seconds * 60 + 0.5F); ++frame) world.frame(1 / 60.F);
    }
    void lookAt(Object& thing) {
        camera().Lerp_To(thing, 0, true);
        run(0.05F);
    }
    void pressAction() {
        input().setKey(Key::action, true);
        input().setKey(Key::action, false);
        run(0.05F);
    }

    Preferences preferences;
    std::list<Data> descriptions;
    World world;
};

}  // namespace bloom
