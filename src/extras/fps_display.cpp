/*
 * Builds a canvas with one label when created, then at each update smooths the real frame time and
 * writes it out, so timeScale has no part in the figure.
 */
#include "extras/fps_display.h"

#include <fmt/core.h>

#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace bloom {

REGISTER_COMPONENT(FPSDisplay)

void FPSDisplay::onCreate() {
    constexpr int aboveEverything = 100;
    Object& canvas = object().addChild("FrameTime");
    canvas.add<Canvas>().sortOrder = aboveEverything;
    label = canvas.addChild("Label").add<Text>();
    label->align = Anchor({0, 1}, {0, 1});
    label->colour = Colour::hex(0xffeb04);
    label->outline = 1.5F;
    label->outlineColour = Colour::hex(0x000000);
}

void FPSDisplay::onUpdate() {
    // Closes a tenth of the gap each frame: from 0, steady 20 ms frames give 2, 3.8, then 5.42 ms.
    frameSeconds += (world().realDeltaTime() - frameSeconds) * 0.1F;
    // Keeps the division below from meeting zero.
    if (frameSeconds <= 0) return;
    const vec2 screen = world().system<Input>().screenSize();
    // Two hundredths of the height in whole pixels: 1080 gives 21.
    const int pixelsHigh = int(screen.y) * 2 / 100;
    label->size = float(pixelsHigh) / Canvas::placementOn(screen).pixelsPerUnit;
    label->text = fmt::format("{:.1f} ms ({:.0f} fps)", frameSeconds * 1000, 1 / frameSeconds);
}

}  // namespace bloom
