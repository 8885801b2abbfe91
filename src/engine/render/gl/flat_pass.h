#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/textures.h"
#include "engine/render/painter.h"

namespace engine {

// Draws what a painter has collected: the interface, particles and shadows.
class FlatPass {
public:
    FlatPass();
    void draw(const Painter& painter, const mat4& toClip, Textures& textures);

private:
    Program pictured_, plain_;
    GlVertexArray layout_;
    GlBuffer points_;
    std::vector<const Picture*> pictures_;  // of the batches, to upload the new side by side
};

}  // namespace engine
