// The pieces that people are put together from, in the model's space at rest.
#pragma once

#include "bake/kit/kit.h"
#include "bake/people/person.h"

namespace bake {

using engine::mixClamped;
using engine::smoothStep;

// Skin is white under a tinted material, so that the game can change its tone.
Mesh& asSkin(Mesh& mesh, const Person& person, const char* part = "Skin");
inline Mesh asSkin(Mesh&& mesh, const Person& person) { return asSkin(mesh, person); }

// The bones and grips, with nothing on them.
Model bareSkeleton(const Build& build);
Model& boneNode(Model& figure, int bone);
void blendBones(Vertex& vertex, int from, int to, float amount);

// A tube down the arm or leg that starts at `bone`, from one fraction of its length to another.
Mesh limb(const Person& person, int bone, const std::vector<float>& radii, float from, float to);
Mesh cuff(const Person& person, int bone, float along, float radius, float thickness, float halfHeight);

// A right hand at life size: the wrist at the origin, fingers down, palm to -x and thumb to +z. At ease the fingers
// hang loosely curled; holding, they and the thumb close round the grasp from either side (see `graspRadius`); open,
// they lie nearly straight on from the palm, as under a tray or against the side of a box.
enum class Fingers { atEase, holding, open };
Mesh handShape(int triangleBudget, float plumpness = 1, Fingers fingers = Fingers::atEase);
// Where a ring sits on the ring finger of that hand, and the way that the finger's first bone runs from the knuckle.
vec3 ringFingerBase(Fingers fingers);
vec3 ringFingerWay(Fingers fingers);
Mesh hand(const Person& person, float side, const Mesh& shape);

// Head units (its radius is 1) to the model's space.
Mesh onHead(const Person& person, Mesh mesh);
Sculpt skullForm(const SkullLook& look);
std::vector<Mesh> headMeshes(const Person& person);
Mesh hairMesh(const Person& person);
Mesh spectacles(Paint frame, const std::vector<vec2>& rim, float thickness = 0.02F, int sides = 6);
std::vector<vec2> ovalOutline(vec2 radii, int steps = 20);
// Knot at the origin, facing +z, about one unit wide.
Mesh bow(Paint paint, int sides = 10);

std::vector<Mesh> outfitMeshes(const Person& person, const Outfit& outfit);
// The sleeves and bare arms of an outfit, without the body.
std::vector<Mesh> sleeveMeshes(const Person& person, const Outfit& outfit);

// Adds the meshes to a node as figures and shades them against their neighbours.
void dress(Model& node, const std::vector<Mesh>& meshes);
void shadeFigure(const std::vector<Model*>& nodes, const std::vector<Model*>& neighbours, float reach = 0.075F);

}  // namespace bake
