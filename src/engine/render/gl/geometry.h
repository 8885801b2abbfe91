#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/assets/model_data.h"
#include "engine/render/gl/handle.h"

namespace engine {

// A surface on the graphics card. Its triangles are cut into runs, so that the part of a big mesh that is out of
// sight (the far side of a room's furniture, say) costs nothing. A surface with a far copy is also split into groups:
// whole pieces of it that lie near each other, such as the things on one side of a room, each of which has its own
// runs close up and far away, and can change over to its far triangles on its own without opening a gap.
class Geometry {
public:
    struct Run {
        int first = 0, count = 0;  // in indices
        Bounds bounds;
        int group = 0;
        // Every triangle's front faces within `spread` radians of `facing`, in the surface's own space; a spread of
        // a quarter turn or more means the run always has some triangle turned towards the eye.
        vec3 facing{0};
        float spread = pi;
        // Whether every triangle of the run is turned away from an eye at this point of the surface's space, and so
        // would be culled after its corners had been shaded and it had been set up.
        bool facesAway(vec3 eye) const;
    };

    // What a surface becomes on the card, worked out from its data alone, so on any thread; uploading it is not.
    struct Prepared;
    static Prepared prepare(const SurfaceData& surface);
    explicit Geometry(Prepared prepared);
    explicit Geometry(const SurfaceData& surface);

    const std::vector<Run>& runs() const { return runs_; }
    int indexCount() const { return indexCount_; }
    // The surface's far triangles, kept after its own and cut into runs of their own; none if it has none.
    const std::vector<Run>& farRuns() const { return farRuns_; }
    const std::vector<Run>& middleRuns() const { return middleRuns_; }  // a person's, for a few steps off
    const std::vector<Bounds>& groups() const { return groups_; }       // each group's close triangles
    void draw(int first, int count) const;

private:
    GlVertexArray layout_;
    GlBuffer vertices_, indices_;
    std::vector<Bounds> groups_;
    std::vector<Run> runs_, farRuns_, middleRuns_;
    int indexCount_;
    GLenum indexType_ = GL_UNSIGNED_INT;
    std::size_t indexSize_ = sizeof(std::uint32_t);
};

struct Geometry::Prepared {
    std::vector<Bounds> groups;
    std::vector<Run> runs, farRuns, middleRuns;
    int indexCount = 0;
    std::vector<std::uint8_t> vertices, indices;  // as the card takes them
    bool shortIndices = false;
};

// Uploads a surface when it is first drawn and keeps it as long as the surface lives.
class Geometries {
public:
    const Geometry& of(const std::shared_ptr<const SurfaceData>& surface);
    // Uploads those of these that are not yet on the card, working them out side by side first.
    void prepare(const std::vector<const std::shared_ptr<const SurfaceData>*>& surfaces);
    void forgetUnused();
    int uploaded() const { return uploaded_; }  // surfaces so far

private:
    struct Entry {
        std::weak_ptr<const SurfaceData> owner;
        std::unique_ptr<Geometry> geometry;
    };
    Entry& entryOf(const std::shared_ptr<const SurfaceData>& surface, Geometry::Prepared&& prepared);
    std::unordered_map<const SurfaceData*, Entry> entries_;
    int uploaded_ = 0;
};

}  // namespace engine
