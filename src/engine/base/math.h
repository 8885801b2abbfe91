// Space is left-handed: x right, y up, z forward, one unit a metre. Angles are in degrees.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

using glm::mat3;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float pi = 3.14159265358979F;
inline constexpr vec3 axisRight{1, 0, 0}, axisUp{0, 1, 0}, axisForward{0, 0, 1};
inline constexpr quat noRotation{1, 0, 0, 0};

// A colour in gamma space with straight alpha. Content files write it as rrggbb or rrggbbaa.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Colour hex(unsigned rgb, float alpha = 1) {
        return {float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255, alpha};
    }
    vec3 rgb() const { return {r, g, b}; }
    vec4 rgba() const { return {r, g, b, a}; }
    bool operator==(const Colour&) const = default;
};

struct Pose {
    vec3 position{0};
    quat rotation = noRotation;
};

struct Ray {
    vec3 origin{0};
    vec3 direction = axisForward;

    vec3 at(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box; empty until it is given a point.
struct Bounds {
    vec3 low{1e30F}, high{-1e30F};

    bool empty() const { return low.x > high.x; }
    vec3 centre() const { return (low + high) * 0.5F; }
    vec3 size() const { return high - low; }
    void include(vec3 point);
    void include(const Bounds& other);
    bool contains(vec3 point) const;
    Bounds transformed(const mat4& matrix) const;
};

// Euler angles turn about z first, then x, then y. Positive x pitches down and positive y turns right.
quat euler(vec3 degrees);
inline quat euler(float x, float y, float z) { return euler({x, y, z}); }
vec3 eulerAngles(quat rotation);  // each in 0..360
quat turn(float degrees, vec3 axis);
quat lookRotation(vec3 forward, vec3 up = axisUp);
quat rotationBetween(vec3 from, vec3 to);
float degreesBetween(quat a, quat b);
float signedAngle(float degrees);  // the same angle in -180..180
mat4 toMatrix(vec3 position, quat rotation, vec3 scale = vec3(1));
quat rotationOf(const mat4& matrix);

// Interpolation clamps its factor.
inline float clamp01(float t) { return t < 0 ? 0 : (t > 1 ? 1 : t); }
inline float mixClamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline vec2 mixClamped(vec2 a, vec2 b, float t) { return a + (b - a) * clamp01(t); }
inline vec3 mixClamped(vec3 a, vec3 b, float t) { return a + (b - a) * clamp01(t); }
Colour mixClamped(Colour a, Colour b, float t);
quat mixClamped(quat a, quat b, float t);  // normalised linear, the short way round
quat slerpClamped(quat a, quat b, float t);
float smoothStep(float from, float to, float x);
float moveTowards(float value, float goal, float step);
vec3 moveTowards(vec3 value, vec3 goal, float step);
quat rotateTowards(quat value, quat goal, float degrees);

}  // namespace engine
