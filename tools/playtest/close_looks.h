#pragma once

#include <map>
#include <string>

#include "playtest/session.h"

namespace engine {
class MeshRenderer;
}

namespace bloom {

// What a player would stop believing in a close-up, measured every frame: a prop that rides in a hand but floats off
// its palm and fingers, a held prop sunk into a body or into another thing, and a camera whose near plane cuts a
// collider or a drawn mesh. Each of those throws Failure, unless tests/levels/close_looks.yaml lists it for the level
// as still to mend: then it is named on the level's line. So is a frame in which one thing close to the camera
// covers more than a fifth of the screen.
class CloseLooks {
public:
    static constexpr float farthestGrip = 0.02F, deepestSinking = 0.01F, largestNearShare = 0.2F;
    static constexpr double settling = 0.5;          // seconds that a hand takes to reach what it is to hold
    static constexpr float deepestMeasured = 0.05F;  // a point deeper than this in something is not judged
    static constexpr int sinkingEvery = 4;           // frames: the grip is measured in each, sinking in every fourth

    explicit CloseLooks(Session& session) : session_(session) {}

    void watch(double secondsIn);  // after every frame of a level
    void restart(int level);       // a new level begins
    std::string notes() const;     // the listed faults and the close things that covered much of the screen

    // Exposed for the tests: the nearest that any point lies to any triangle, both in the world, up to `cap`.
    static float nearest(const std::vector<vec3>& points, const std::vector<vec3>& triangles, float cap);
    // How deep any of the points lies inside the closed triangles, 0 if none does, up to `deepestMeasured`.
    static float sinking(const std::vector<vec3>& points, const std::vector<vec3>& triangles);

private:
    void checkHands(double secondsIn);
    void checkCamera(double secondsIn);
    void fault(const std::string& what, const std::string& message);  // `what` is the object's path

    Session& session_;
    std::vector<std::string> known_;                // the level's faults that are still to mend
    std::map<std::string, std::string> knownSeen_;  // by the object's path, the first time that each showed
    std::map<std::string, double> holding_;         // when each hand began to hold what it holds
    int frames_ = 0;
    struct Covering {
        float share = 0;
        double at = 0;
        std::string camera;
    };
    std::map<std::string, Covering> covering_;  // by the object's path
};

}  // namespace bloom
