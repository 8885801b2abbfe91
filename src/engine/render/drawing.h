#pragma once

#include <optional>

#include "engine/world/world.h"

namespace engine {

class Camera;
class Window;
struct Bitmap;

// What a frame did besides drawing what was drawn before.
struct FrameNotes {
    int pictures = 0, surfaces = 0;  // first handed to the renderer
    long compilerPagesRead = 0;      // of the software renderer's compiler's code, read back to compile
    float gaveBackMs = 0, letCompilerGoMs = 0;
};

// Draws a world in a window: camera targets, the screen's cameras, then the interface. All use of the graphics card is
// in here, so a world without this system plays just the same. The window must outlive the world.
//
//     world.addSystem(std::make_unique<Drawing>(world, window));
class Drawing : public System {
public:
    struct Lines {
        std::vector<vec3> ends;  // in pairs
        Colour colour;
    };

    Drawing(World& world, Window& window);
    ~Drawing() override;

    bool everyFrame = true;  // draws and presents each frame; without it, only screenshots are drawn
    bool withInterface = true;
    std::vector<Lines> debugLines;  // drawn over every screen camera's view

    void draw();
    Bitmap screenshot();  // of the world as it is now
    int trianglesDrawn() const;
    std::optional<FrameNotes> notes;  // of the last frame, kept only when asked for

    void onDraw() override;
    void onSceneLoaded() override;

private:
    struct Passes;

    void drawTargets();
    void drawScreen();
    void drawCamera(const Camera& camera);

    World& world_;
    Window& window_;
    std::unique_ptr<Passes> passes_;
    bool sceneChanged_ = false;
    int uploaded_ = 0;       // pictures and surfaces handed to the renderer, as of the last frame
    bool giveBack_ = false;  // something was loaded or first drawn, and what it left free goes back once it is shown
    bool settling_ = false;  // the frame before gave back, and the renderer may have compiled for it
};

}  // namespace engine
