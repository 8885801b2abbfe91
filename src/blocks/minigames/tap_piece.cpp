/*
 * Turns a press and release on a piece into one onTapped call, with the pressed flag carrying the
 * verdict on the press over to the release.
 */
#include "blocks/minigames/tap_piece.h"

#include "core/flow/level_conductor.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace bloom {

bool TapPiece::panelIsUp() const {
    // Without a GamePlayManager no panel counts as up.
    const auto conductor = world().instance<GamePlayManager>();
    return conductor && conductor->panelOn;
}

void TapPiece::onPointerDown() {
    const Input& input = world().system<Input>();
    // The count is tested first, so front is never read from an empty list; a second finger rules
    // the tap out.
    pressed = input.touchCount() == 1 && !world().system<Canvases>().handlerAt(input.touches().front().position);
}

// A finger that slid far before lifting was looking around, not tapping.
void TapPiece::onPointerUp() {
    // Clears the flag whatever follows, so one press gives at most one tap.
    if (!std::exchange(pressed, false)) return;
    const Input& input = world().system<Input>();
    if (input.touchCount() > 0) {
        const Touch& touch = input.touches().front();
        // On a screen 1000 pixels high, a slide of more than 80 pixels is no tap.
        if (touch.phase == TouchPhase::cancelled ||
            glm::distance(touch.position, touch.start) > input.screenSize().y * 0.08F)
            return;
    }
    onTapped();
}

}  // namespace bloom
