/*
 * Sets up the pacer, the window, the sound and the game, opens a test level or the menu, and then
 * loops once a frame until the world asks to quit or the window's events end it. A turn first
 * clears up the faults of the frame before, then hands the window's size and events to the input,
 * and then steps the game by the pacer's seconds.
 */
#include "app/desktop.h"

#include <random>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/audio/mixer.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/input/window_input.h"
#include "engine/platform/device.h"
#include "engine/render/drawing.h"
#include "engine/render/window.h"
#include "extras/fps_display.h"

namespace bloom {
namespace {

// A content fault throws at once and so ends playOnDesktop. Other faults are each logged, and one
// return to the menu answers the whole batch.
void dealWithFaults(Game& game) {
    const std::vector<Fault> faults = game.world().takeFaults();
    for (const Fault& fault : faults) {
        if (fault.inContent) throw ContentError(fault.message);
        log::error("{}", fault.message);
    }
    if (!faults.empty()) game.returnToMenu();
}

}  // namespace

int playOnDesktop(const DesktopOptions& options) {
    FramePacer pacer;  // outlives the window, which waits on it
    Window window({.title = "Little Bloom",
                   .width = static_cast<int>(options.size.x),
                   .height = static_cast<int>(options.size.y),
                   .fullscreen = options.fullscreen});
    Speakers speakers;
    const std::string dataFolder = options.dataFolder.empty() ? userDataFolder("little-bloom") : options.dataFolder;
    // Declared after the window and the speakers, whose pointers it is given, so that it is
    // destroyed before them.
    Game game(std::make_unique<Platform>(Folders::besideProgram().content, dataFolder),
              {std::random_device()(), {window.width(), window.height()}, &window, &speakers});
    if (options.level)
        game.openTestLevel(*options.level);
    else
        game.openMenu();
    // Kept across scenes, since the scene open now will be replaced.
    if (options.showFps) game.world().create("FrameRate").add<FPSDisplay>().object().keepAcrossScenes();

    auto& input = game.world().system<Input>();
    auto& drawing = game.world().service<Drawing>();
    window.beforeShowing = [&pacer] { pacer.wait(); };
    for (; !game.world().quitRequested; pacer.endFrame()) {
        dealWithFaults(game);
        input.setScreenSize({window.width(), window.height()});
        if (!pumpEvents(input)) break;
        drawing.everyFrame = !window.minimised();
        game.frame(pacer.seconds());
    }
    return 0;
}

}  // namespace bloom
