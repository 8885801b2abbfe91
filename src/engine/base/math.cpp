/*
 * Does the engine's geometry: boxes, rotations, matrices and steps towards a goal. Unit
 * quaternions q and -q mean the same turn, so comparing and blending take care of the sign.
 * lookRotation and rotationBetween answer a zero vector with no rotation rather than NaN.
 */
#include "engine/base/math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace engine {

void Bounds::include(vec3 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
}

void Bounds::include(const Bounds& other) {
    low = glm::min(low, other.low);
    high = glm::max(high, other.high);
}

bool Bounds::contains(vec3 point) const { return !empty() && glm::clamp(point, low, high) == point; }

Bounds Bounds::transformed(const mat4& matrix) const {
    if (empty()) return {};
    const vec3 middle = matrix * vec4(centre(), 1);
    const vec3 half = size() * 0.5F;
    vec3 reach(0);
    // Each axis of the box adds its half length times the matrix column without signs, which
    // covers all eight corners: a cube of half size 1 turned 45 degrees about y reaches 1.41 in x
    // and z.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(vec3(matrix[axis])) * half[axis];
    return {middle - reach, middle + reach};
}

quat turn(float degrees, vec3 axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

quat euler(vec3 degrees) { return turn(degrees.y, axisUp) * turn(degrees.x, axisRight) * turn(degrees.z, axisForward); }

vec3 eulerAngles(quat rotation) {
    const mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The length of the forward axis on the floor is the cosine of the pitch, so x lies in -90..90
    // before wrapping: 100, 0, 0 comes back as 80, 180, 180.
    const float level = std::hypot(m[2].x, m[2].z);
    vec3 angles(std::atan2(-m[2].y, level), 0, 0);
    if (level > 1e-4F) {
        angles.y = std::atan2(m[2].x, m[2].z);
        angles.z = std::atan2(m[0].y, m[1].y);
    } else {
        // Looking straight up or down, turning and rolling are the same motion, so z stays 0 and y
        // takes it all.
        angles.y = std::atan2(-m[0].z, m[0].x);
    }
    angles = glm::degrees(angles);
    // Rounding noise just below zero must read as 0, not as 360.
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = angles[axis] < -1e-3F ? angles[axis] + 360 : std::fmax(angles[axis], 0.F);
    return angles;
}

quat lookRotation(vec3 forward, vec3 up) {
    if (glm::dot(forward, forward) < 1e-12F) return noRotation;
    const vec3 z = glm::normalize(forward);
    const vec3 side = glm::cross(up, z);
    // An up vector along the view gives no side axis, so the shortest turn from forward serves
    // instead.
    if (glm::dot(side, side) < 1e-10F) return rotationBetween(axisForward, z);
    const vec3 x = glm::normalize(side);
    return glm::quat_cast(mat3(x, glm::cross(z, x), z));
}

quat rotationBetween(vec3 from, vec3 to) {
    if (glm::dot(from, from) < 1e-12F || glm::dot(to, to) < 1e-12F) return noRotation;
    return {glm::normalize(from), glm::normalize(to)};
}

// The absolute value treats q and -q as one, and the clamp keeps a dot product rounded above 1
// from making acos NaN.
float degreesBetween(quat a, quat b) { return glm::degrees(2 * std::acos(clamp01(std::abs(glm::dot(a, b))))); }

// Takes off the nearest multiple of 360, so 270 gives -90.
float signedAngle(float degrees) { return std::remainder(degrees, 360.F); }

mat4 toMatrix(vec3 position, quat rotation, vec3 scale) {
    const mat3 m = glm::mat3_cast(rotation);
    return {vec4(m[0] * scale.x, 0), vec4(m[1] * scale.y, 0), vec4(m[2] * scale.z, 0), vec4(position, 1)};
}

quat rotationOf(const mat4& matrix) { return lookRotation(matrix[2], matrix[1]); }

Colour mixClamped(Colour a, Colour b, float t) {
    return {mixClamped(a.r, b.r, t), mixClamped(a.g, b.g, t), mixClamped(a.b, b.b, t), mixClamped(a.a, b.a, t)};
}

quat mixClamped(quat a, quat b, float t) {
    t = clamp01(t);
    // Flipping b when the dot product is negative picks the short way round.
    return glm::normalize(a * (1 - t) + b * (glm::dot(a, b) < 0 ? -t : t));
}

quat slerpClamped(quat a, quat b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

float smoothStep(float from, float to, float x) {
    const float t = clamp01((x - from) / (to - from));
    // From 0 to 10 with x at 2.5, t is 0.25 and the result 0.15625.
    return t * t * (3 - 2 * t);
}

float moveTowards(float value, float goal, float step) {
    return std::abs(goal - value) <= step ? goal : value + std::copysign(step, goal - value);
}

vec3 moveTowards(vec3 value, vec3 goal, float step) {
    const float gap = glm::distance(value, goal);
    // With a step of 0 or more, the first case also covers a gap of 0, which must not be divided
    // by.
    return gap <= step ? goal : value + (goal - value) * (step / gap);
}

quat rotateTowards(quat value, quat goal, float degrees) {
    const float gap = degreesBetween(value, goal);
    return gap <= degrees ? goal : slerpClamped(value, goal, degrees / gap);
}

}  // namespace engine
