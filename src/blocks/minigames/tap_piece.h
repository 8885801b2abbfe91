// The one tap of every tap puzzle: a finger that comes down on a piece and lifts again.
#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Needs a collider. A touch that began on the interface or while a panel was up, or that slid away, is not a tap.
class TapPiece : public Component {
public:
    void onPointerDown() override;
    void onPointerUp() override;

protected:
    virtual void onTapped() = 0;
    bool panelIsUp() const;

private:
    void onDisable() override { pressed = false; }

    bool pressed = false;
};

}  // namespace bloom
