/*
 * Loads a person's template, steps its world and compares the set of pictures seen on the eye or
 * mouth material with the expected set. State carries over from one watch to the next within a
 * test, so the order of flags, fields and watches matters.
 */
#include "blocks/characters/face.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {
namespace {

using namespace engine;
using Names = std::set<std::string>;

// The pictures that a material shows over eight seconds.
Names watch(Object& person, const char* material) {
    Names seen;
    // Only the part of a picture's name after its last underscore is kept: "faces/baby/eyes_green"
    // gives "green".
    for (int frame = 0; frame < 240; ++frame) {
        person.world().frame(1.F / 30);
        for (const MeshRenderer* renderer : person.allBelow<MeshRenderer>())
            for (const SharedMaterial& each : renderer->materials)
                if (each->name == material)
                    seen.insert(each->picture.name().substr(each->picture.name().rfind('_') + 1));
    }
    EXPECT_TRUE(person.world().faults().empty());
    return seen;
}

TEST(Face, BlinksAndTalksWithItsAnimatorUnlessToldOtherwise) {
    World world;
    Object& nurse = world.load("templates/people/nurse");
    EXPECT_EQ(watch(nurse, "nurseEyes"), (Names{"open", "shut"}));
    EXPECT_EQ(watch(nurse, "nurseMouth"), Names{"smile"});
    nurse.get<Animator>().raiseFlag("talk");
    EXPECT_EQ(watch(nurse, "nurseMouth"), (Names{"smile", "talk", "wide", "round"}));
    // The talk flag raised above is not lowered here, so the smile alone shows that this field
    // overrules the animator.
    nurse.get<Face>().speaking = false;
    EXPECT_EQ(watch(nurse, "nurseMouth"), Names{"smile"});
}

TEST(Face, TheChosenEyeColourShowsOnlyInOpenEyes) {
    World world;
    Object& baby = world.load("templates/people/baby");
    restyle(world, "babyEyeColor").picture = pictureNamed(world, "faces/baby/eyes_green");
    EXPECT_EQ(watch(baby, "babyEyes"), (Names{"green", "shut"}));
    baby.get<Animator>().raiseFlag("cry");
    // Gives the change a tenth of a second, so that eyes shown just before it stay out of the set.
    world.frame(0.1F);
    EXPECT_EQ(watch(baby, "babyEyes"), Names{"tears"});
}

}  // namespace
}  // namespace bloom
