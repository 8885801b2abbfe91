// Bakes each file of a building's folder to one model. See docs/buildings.md.
#include "bake/buildings/furniture.h"
#include "bake/buildings/openings.h"
#include "bake/buildings/outdoors.h"
#include "bake/buildings/shell.h"

namespace bake {
namespace {

void gatherStill(const Model& node, std::vector<const Mesh*>& still) {
    if (node.shadedAlone || !node.active) return;
    for (const Mesh& mesh : node.meshes) still.push_back(&mesh);
    for (const Model& child : node.children) gatherStill(child, still);
}

Model furnishedRoom(const RoomPlan& room) {
    Model model(roomMouldings(room));
    addOpenings(model, room);
    furnish(model, room.written, &room);

    std::vector<Mesh> surfaces = roomSurfaces(room);
    std::vector<Mesh*> shell;
    for (Mesh& surface : surfaces) shell.push_back(&surface);
    std::vector<const Mesh*> furniture;
    gatherStill(model, furniture);
    bakeOcclusion(shell, {.voxel = 0.025F, .reach = 0.55F, .rays = 48, .blurPasses = 1}, furniture);
    for (Mesh& surface : surfaces) thinOut(surface);
    model.occlude({.voxel = 0.016F, .reach = 0.25F, .rays = 32, .strength = 0.85F}, {shell.begin(), shell.end()});

    Model& node = model.part("Shell");
    node.occluded = true;
    for (const Mesh& surface : surfaces) node.add(surface);
    addRoomColliders(node, room);
    return model;
}

}  // namespace

JOB_PER_FILE("models", ".yaml") {
    const std::string& subject = job.subject();
    const std::string building = subject.substr(0, subject.rfind('/'));
    const BuildingPlan plan = BuildingPlan::read(job, "models/" + building);
    if (subject == building + "/building") job.save(building + "/outdoors", outdoors(plan));
    for (const RoomPlan& room : plan.rooms)
        if (subject == building + "/" + room.file) job.save(subject, furnishedRoom(room));
}

}  // namespace bake
