/*
 * Runs an engine world frame by frame for tests that need no full session. A test calls
 * launchServices first, loads what it needs, then moves time with run or touches the screen with
 * tap.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/ui/canvas.h"

// A world with the platform's services, and nothing of the game until a test loads it.
struct BareWorld : testing::Test {
    // Declared before the world, so that it is destroyed after it.
    engine::Platform platform;
    engine::World world;

    void launchServices() {
        platform.provideTo(world);
        world.load("templates/services/services");
        run(0.1F);
    }
    // Whole frames only, rounded up: run(0.02F) takes two.
    void run(float seconds) {
        constexpr float step = 1.0F / 60;
        for (float time = 0; time < seconds; time += step) {
            world.frame(step);
            platform.endFrame(step);
        }
    }
    void tap(const std::string& path) {
        run(0.5F);
        const auto point = world.system<engine::Canvases>().pointToPress(world.top().below(path));
        ASSERT_TRUE(point) << path << " cannot be reached";
        world.system<engine::Input>().press(0, *point);
        run(0.05F);
        world.system<engine::Input>().release(0);
        run(0.1F);
    }
    // A fault raised at any time in the test fails it here, even if its own checks passed.
    void TearDown() override {
        for (const engine::Fault& fault : world.faults()) ADD_FAILURE() << fault.message;
    }
};
