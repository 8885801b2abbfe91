#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/platform/platform.h"
#include "engine/world/world.h"

namespace engine {
class Speakers;
class Window;
}  // namespace engine

namespace bloom {

using namespace engine;

// The whole game in one world. The same one runs in a window, off screen, or with no drawing at all.
class Game {
public:
    struct Setup {
        std::uint64_t seed = 1;
        vec2 screenSize{1280, 720};
        Window* window = nullptr;  // both must outlive the game
        Speakers* speakers = nullptr;
        Folders folders = Folders::besideProgram();
    };

    Game(std::unique_ptr<Platform> platform, const Setup& setup);

    // Each loads what survives every scene, and then the first scene.
    void openMenu();
    void openLevel(int level);      // as the chapter map would on a saved game that has got exactly that far
    void openTestLevel(int level);  // the development switch: the saved progress stays where it is

    void frame(float realSeconds);
    void returnToMenu();  // after a scene error

    Platform& platform() { return *platform_; }
    World& world() { return world_; }

private:
    void open(int scene);

    std::unique_ptr<Platform> platform_;
    World world_;
};

}  // namespace bloom
