// The one tap of every tap puzzle: a finger that comes down on a piece and lifts again.
#pragma once

#include "blocks/minigames/drag_piece.h"

namespace bloom {

using namespace engine;

// Needs a collider. A touch that began on the interface, or that slid away, is not a tap. Each puzzle heeds panels
// itself. The finger's point in the world is at hand, though a tap does not need it.
class TapPiece : public Component, public ScreenDepthPointer {
public:
    void onPointerDown() override;
    void onPointerUp() override;

protected:
    virtual void onTapped() = 0;
    bool panelIsUp() const;

private:
    void onEnable() override { userInput = Inputcontroller::Mobile; }
    void onDisable() override { pressed = false; }

    bool pressed = false;
};

}  // namespace bloom
