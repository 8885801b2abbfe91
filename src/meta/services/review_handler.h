#pragma once

#include "engine/world/component.h"

namespace engine {
class StoreReview;
}

namespace bloom {

using namespace engine;

// Asks the store to let the player rate the game. Whether a card appears is the store's decision.
class AndroidReviewHandler : public Component {
public:
    SCENE_OPERATIONS(Review)

    // The store's flow of the last request, and whether it holds a ticket for one launch (between asking and
    // launching).
    StoreReview* _reviewManager = nullptr;
    bool _playReviewInfo = false;

    void Review();

private:
    Routine ReviewRequest();
};

}  // namespace bloom
