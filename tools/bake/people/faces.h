// Faces are drawn, not modelled: one picture for the eyes and one for the mouth, so that either changes alone.
#pragma once

#include <string>

#include "bake/kit/recipe.h"
#include "bake/people/person.h"

namespace bake {

// The part of the face that a picture covers, in the units of FaceLook.
struct FaceWindow {
    vec2 corner, size;
};
inline constexpr FaceWindow eyesWindow{{-100, -55}, {200, 110}}, mouthWindow{{-45, 20}, {90, 80}};

// Saves faces/<name>/eyes_* and mouth_*.
void saveFaces(Job& job, const Person& person);
engine::Bitmap openEyesPicture(const FaceLook& look, float pixelsPerUnit);
engine::Bitmap smilePicture(const FaceLook& look, float pixelsPerUnit);

}  // namespace bake
