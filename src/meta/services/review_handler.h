#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Asks the store to let the player rate the game. Whether a card appears is the store's decision.
class AndroidReviewHandler : public Component {
public:
    SCENE_OPERATIONS(Review)

    void Review() { start(ReviewRequest()); }

private:
    Routine ReviewRequest();
};

}  // namespace bloom
