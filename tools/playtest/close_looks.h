#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "playtest/session.h"

namespace engine {
class MeshRenderer;
struct Mesh;
}  // namespace engine

namespace bloom {

struct MeshGeometry;  // a mesh's triangles in its own space, worked out the first time that it is seen

// What a player would stop believing in a close-up, measured every frame: a prop that rides in a hand but floats off
// its palm and fingers, a held prop sunk into a body or into another thing, and a camera whose near plane cuts a
// collider or a drawn mesh. Each of those throws Failure, unless tests/levels/close_looks.yaml lists it for the level
// as still to mend: then it is named on the level's line. So is a frame in which one thing drawn close to the camera
// (its pixels within `nearReach` of the eye, not a room that merely stands round it) covers more than a fifth of the
// screen.
class CloseLooks {
public:
    static constexpr float farthestGrip = 0.02F, deepestSinking = 0.01F, largestNearShare = 0.2F;
    static constexpr double settling = 0.5;          // seconds that a hand takes to reach what it is to hold
    static constexpr float deepestMeasured = 0.05F;  // a point deeper than this in something is not judged
    static constexpr int sinkingEvery = 4;           // frames: the grip is measured in each, sinking in every fourth
    static constexpr float nearReach = 0.6F;         // what is drawn this close to the eye is close to the camera
    // A utensil is at least `shortestUtensil` long and under `thinnest` every other way; food and drink give way to
    // its last `workingEnd`, the end away from the hand.
    static constexpr float shortestUtensil = 0.1F, thinnest = 0.045F, workingEnd = 0.04F;

    explicit CloseLooks(Session& session) : session_(session) {}

    // Told a short name of each listed finding, and of each close thing that covers much of the screen, the first
    // time that it shows, as the frame stands: for a picture.
    std::function<void(const std::string&)> onListedFault;

    void watch(double secondsIn);  // after every frame of a level
    void restart(int level);       // a new level begins
    // The listed faults that showed, those that did not, and the close things that covered much of the screen.
    std::string notes() const;

    // Exposed for the tests: the nearest that any point lies to any triangle, both in the world, up to `cap`.
    static float nearest(const std::vector<vec3>& points, const std::vector<vec3>& triangles, float cap);
    // How deep any of the points lies inside the closed triangles, 0 if none does, up to `deepestMeasured`.
    static float sinking(const std::vector<vec3>& points, const std::vector<vec3>& triangles);
    // Whether a held thing of this size is a fork, a spoon or a knife.
    static bool utensilShaped(vec3 size);
    // The points of a utensil held at `hand` that lie short of its working end: the part that food may not take in.
    static std::vector<vec3> shortOfWorkingEnd(const std::vector<vec3>& points, vec3 hand);
    // Of each thing, the share of the screen where it is the nearest that is drawn and lies within `nearReach` of the
    // eye. Each thing is the drawn sides of its triangles in the eye's space: x to the right, y up and z ahead, with
    // the near plane at `near`, where the screen's half width and half height are `half`.
    static std::vector<float> closeShares(const std::vector<std::vector<vec3>>& things, vec2 half, float near);

private:
    void checkHands(double secondsIn);
    void checkCamera(double secondsIn);
    // One finding: the path of the object at fault, and of what it sinks into or floats off (the hand), or which way
    // the near plane cuts it. A level's line shows each once, at its worst.
    struct Finding {
        std::string what, with;
    };
    void fault(const Finding& finding, float measure, const std::string& message);

    const MeshGeometry& geometryOf(const MeshRenderer& renderer);
    // By the mesh itself, not its address: a mesh made anew where an old one was freed is never taken for it.
    std::map<std::weak_ptr<const Mesh>, std::shared_ptr<const MeshGeometry>, std::owner_less<>> geometries_;

    Session& session_;
    std::vector<std::string> known_;  // the level's faults that are still to mend
    struct Seen {
        std::string message;
        float measure = 0;  // how deep it sank or how far it floated
    };
    std::map<std::pair<std::string, std::string>, Seen> knownSeen_;  // the listed findings that showed, at their worst
    std::map<std::string, double> holding_;                          // when each hand began to hold what it holds
    int frames_ = 0;
    struct Covering {
        float share = 0;
        double at = 0;
        std::string camera;  // and where it stood
    };
    std::map<std::string, Covering> covering_;  // by the object's path
};

}  // namespace bloom
