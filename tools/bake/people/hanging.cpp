// The couple's outfits on hangers, cut from the same cloth as when they are worn. The origin is the top of the hook.
#include "bake/kit/snapshot.h"
#include "bake/people/figure.h"

namespace bake {
namespace {

// Adds up the weight of the four arm bones over a vertex's four bone slots. Cloth on the trunk
// gives 0, and a vertex shared between chest and arm gives something between, which lets onHanger
// bend a sleeve without a crease at the shoulder.
float shareOfArm(const Vertex& vertex) {
    float share = 0;
    for (int i = 0; i < 4; ++i)
        for (const int bone : {RightArm, RightForearm, LeftArm, LeftForearm})
            if (vertex.bones[i] == bone) share += vertex.weights[i];
    return share;
}

// Judges a mesh by its first vertex and its bounds, so it must have at least one vertex. Glowing
// skin that reaches more than 0.1 below the shoulders is an arm or body and is left out; skin that
// stays higher is kept and repainted as the inside of the neck.
bool hangs(const Mesh& mesh, const Outfit& outfit, const Build& build) {
    const Bounds bounds = mesh.bounds();
    const bool bareArm = mesh.vertices.front().glow > 0 && bounds.low.y < build.shoulderY - 0.1F;
    // Both tests must hold. Without a skirt, the hem band of a top starts about 0.005 below hipY,
    // above the -0.03 limit, so it stays while trouser legs go.
    const bool legwear = bounds.high.y < (outfit.skirt.colour != 0 ? outfit.skirt.hem + 0.25F : build.hipY + 0.1F) &&
                         bounds.low.y < (outfit.skirt.colour != 0 ? 0.2F : build.hipY - 0.03F);
    return !bareArm && !legwear;
}

Model onHanger(Person person, const Outfit& outfit) {
    // Changes the function's own copy, so the cloth is cut without the belly.
    person.expecting = false;
    person.detail = 0.6F;
    const Build& build = person.build;
    Model hanging;
    for (Mesh mesh : outfitMeshes(person, outfit)) {
        if (!hangs(mesh, outfit, build)) continue;
        if (mesh.vertices.front().glow > 0)
            mesh.with({}).paint(Paint(outfit.top).darker(0.25F));  // the inside of the neck
        // Swings the sleeves down about their own shoulder: -28 at a full arm share on the
        // positive side, -14 at half, mirrored on the other side. The normals turn too, so the
        // shading follows the cloth.
        mesh.each([&](Vertex& vertex) {
            const float side = vertex.position.x < 0 ? -1.F : 1.F;
            const vec3 shoulder = build.joint(onSide(RightArm, side));
            const quat drop = engine::euler(0, 0, -28 * side * shareOfArm(vertex));
            vertex.position = shoulder + drop * (vertex.position - shoulder);
            vertex.normal = drop * vertex.normal;
        });
        // The move comes before the scaling, so the shoulder line ends 0.136 below the origin
        // (0.16 times 0.85).
        dress(hanging, {mesh.at(0, -build.shoulderY - 0.16F, 0).scale(0.78F, 0.85F, 0.36F)});
    }
    dress(hanging,
          {tube({{0, -0.09F, 0}, {0, -0.045F, 0}, {0, -0.03F, 0.02F}, {0, 0, 0}, {0, -0.022F, -0.024F}}, {0.005F}, 5)
               .paint(palette::brass)});
    return hanging.occlude({.voxel = 0.006F, .reach = 0.04F, .blurPasses = 2, .strength = 0.6F});
}

}  // namespace

// The recipes keep references to their outfits, which is why the boutique list is static. A name
// that passes starts_with is not empty, so back() is valid.
RECIPES {
    for (const Person* person : {&mother(), &husband()})
        for (const Outfit& outfit : person->outfits)
            if (outfit.name.starts_with("Outfit"))
                addModel("clothes/" + person->name + "_" + outfit.name.back(),
                         [person, &outfit] { return onHanger(*person, outfit); });
    static const std::vector<Outfit> boutique = mothersShopOutfits();
    for (const Outfit& outfit : boutique)
        addModel("clothes/" + outfit.name, [&outfit] { return onHanger(mother(), outfit); });
}

// A picture of each for its page in her shop.
JOB("shop/boutique") {
    for (const Outfit& outfit : mothersShopOutfits())
        job.save("shop/" + outfit.name,
                 snapshot(job.model("clothes/" + outfit.name).meshes, {.size = 256, .yaw = 10, .pitch = 6}));
}

}  // namespace bake
