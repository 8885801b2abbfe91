// Bakes each file of a building's folder to one model. See docs/buildings.md.
#include "bake/buildings/furniture.h"
#include "bake/buildings/openings.h"
#include "bake/buildings/outdoors.h"
#include "bake/buildings/shell.h"

namespace bake {
namespace {

// Leaving a node out leaves out all its children too. The pointers lead into the model itself, so
// no mesh may be added to it or removed while they are in use.
void gatherStill(const Model& node, std::vector<const Mesh*>& still) {
    if (node.shadedAlone || !node.active) return;
    for (const Mesh& mesh : node.meshes) still.push_back(&mesh);
    for (const Model& child : node.children) gatherStill(child, still);
}

// Nobody sees the back of what stands against a wall, or the underside of what stands on the floor.
bool facesAway(const Vertex& vertex, const RoomPlan& room) {
    // Faces pointing almost straight down count as unseen only within 25 cm of the floor, so the
    // underside of a wall shelf stays.
    if (vertex.normal.y < -0.9F && vertex.position.y < 0.25F) return true;
    return std::ranges::any_of(room.walls, [&](const Wall& wall) {
        const float out = glm::dot(vertex.position - wall.origin, wall.inward);
        const float along = glm::dot(vertex.position - wall.origin, wall.axis);
        // A back can be seen through a window or doorway. For an opening 1 m wide this spares what
        // lies within 0.7 m of its middle and above 10 cm below its lower edge.
        const auto showsIt = [&](const Opening& opening) {
            return std::abs(along - opening.along) < opening.width / 2 + 0.2F &&
                   vertex.position.y > opening.bottom - 0.1F;
        };
        return out < 0.15F && glm::dot(vertex.normal, wall.inward) < -0.9F &&
               std::ranges::none_of(wall.openings, showsIt);
    });
}

// A triangle goes only if all three corners face away, so those that turn a visible edge stay. The
// vertices are left as they are, and the indices kept still point to the right ones.
void dropUnseen(Mesh& mesh, const RoomPlan& room) {
    if (mesh.material.twoSided) return;
    std::vector<std::uint32_t> kept;
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3)
        if (!std::all_of(corner, corner + 3, [&](auto index) { return facesAway(mesh.vertices[index], room); }))
            kept.insert(kept.end(), corner, corner + 3);
    mesh.indices = std::move(kept);
}

// The order matters. Shell and furniture each shade the other, so both must be complete before the
// bakes, and the surfaces are thinned only once they have their shade.
Model furnishedRoom(const RoomPlan& room) {
    Model model(roomMouldings(room));
    addOpenings(model, room);
    furnish(model, room.written, &room);

    std::vector<Mesh> surfaces = roomSurfaces(room);
    std::vector<Mesh*> shell;
    shell.reserve(surfaces.size());
    for (Mesh& surface : surfaces) shell.push_back(&surface);
    std::vector<const Mesh*> furniture;
    gatherStill(model, furniture);
    bakeOcclusion(shell, {.voxel = 0.025F, .reach = 0.55F, .rays = 48, .blurPasses = 1}, furniture);
    for (Mesh& surface : surfaces) thinOut(surface);
    model.occlude({.voxel = 0.016F, .reach = 0.25F, .rays = 32, .strength = 0.85F}, {shell.begin(), shell.end()});

    // Comes after both bakes, so that the dropped triangles have still cast their shade. Only the
    // model's own meshes are cut: movable and separate pieces keep theirs in nodes of their own,
    // backs included.
    for (Mesh& mesh : model.meshes) dropUnseen(mesh, room);

    Model& node = model.part("Shell");
    node.occluded = true;
    node.keptWhole = true;  // walls and floors are few triangles, and thinned they would smear their shade
    for (const Mesh& surface : surfaces) node.add(surface);
    addRoomColliders(node, room);
    model.farCopy = true;  // seen from two rooms away, through doorways
    return model;
}

}  // namespace

// Runs for one file at a time but reads the whole building's plan. The file "building" gives the
// outdoors, a room's file gives that room, and a file that is neither saves nothing.
JOB_PER_FILE("models", ".yaml") {
    const std::string& subject = job.subject();
    const std::string building = subject.substr(0, subject.rfind('/'));
    const BuildingPlan plan = BuildingPlan::read(job, "models/" + building);
    if (subject == building + "/building") job.save(building + "/outdoors", outdoors(plan));
    for (const RoomPlan& room : plan.rooms)
        if (subject == building + "/" + room.file) job.save(subject, furnishedRoom(room));
}

}  // namespace bake
