#pragma once

#include <memory>

#include "engine/assets/bitmap.h"
#include "engine/render/window.h"
#include "view/viewpoints.h"

namespace bloom {
class Game;
}

namespace view {

// Loads each subject into a world that draws off screen, and takes its pictures.
class Studio {
public:
    explicit Studio(Request request);
    ~Studio();

    bool shoot();  // writes the sheet; false if the scene reported a fault

private:
    engine::World& world();
    engine::Object& load(const std::string& name);
    void shoot(engine::Object& subject, const std::string& name);
    engine::Bitmap take(const Viewpoint& viewpoint);
    void pass(float seconds);

    Request request_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<bloom::Game> game_;
    std::vector<engine::Bitmap> tiles_;
    bool faultless_ = true;
};

}  // namespace view
