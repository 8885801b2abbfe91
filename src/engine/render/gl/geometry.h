#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/model_data.h"
#include "engine/render/gl/handle.h"

namespace engine {

// A surface on the graphics card. Its triangles are cut into runs, so that the part of a big mesh that is out of
// sight (the far side of a room's furniture, say) costs nothing.
class Geometry {
public:
    struct Run {
        int first = 0, count = 0;  // in indices
        Bounds bounds;
    };

    explicit Geometry(const SurfaceData& surface);

    const std::vector<Run>& runs() const { return runs_; }
    int indexCount() const { return indexCount_; }
    // The surface's far triangles, kept after its own and cut into runs of their own; none if it has none.
    const std::vector<Run>& farRuns() const { return farRuns_; }
    void draw(int first, int count) const;

private:
    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    std::vector<Run> runs_, farRuns_;
    int indexCount_;
};

// Uploads a surface when it is first drawn and keeps it as long as the surface lives.
class Geometries {
public:
    const Geometry& of(const std::shared_ptr<const SurfaceData>& surface);
    void forgetUnused();

private:
    struct Entry {
        std::weak_ptr<const SurfaceData> owner;
        std::unique_ptr<Geometry> geometry;
    };
    std::unordered_map<const SurfaceData*, Entry> entries_;
};

}  // namespace engine
