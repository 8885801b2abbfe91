// The bags and cases that are packed on the bed. Each is an open-topped shell with a `Lid` that swings on its back
// edge; the lid rests shut, and a level's clip swings it open.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;
namespace {

// The shell: a floor, four walls and a lining, `size` outside, open at the top.
Model shell(vec3 size, Paint outside, Paint lining, const char* pattern, float wall = 0.016F) {
    const float x = size.x / 2, z = size.z / 2;
    Mesh sides = boxBetween({-x, 0, -z}, {x, size.y, -z + wall}, 0.008F);
    sides.add(boxBetween({-x, 0, z - wall}, {x, size.y, z}, 0.008F));
    sides.add(boxBetween({-x, 0, -z}, {-x + wall, size.y, z}, 0.008F).pairX());
    Model bag(pattern ? sides.paint(outside).pattern(pattern, 0.12F) : sides.paint(outside));
    bag.add(boxBetween({-x, 0, -z}, {x, 0.014F, z}, 0.006F).paint(outside.darker(0.1F)));
    bag.add(boxBetween({-x + wall, 0.014F, -z + wall}, {x - wall, 0.02F, z - wall}, 0.004F).paint(lining));
    return bag;
}

// A lid as wide and deep as the shell, hinged on its back edge.
Model& lid(Model& bag, vec3 size, Paint colour, float thickness, const char* pattern = nullptr) {
    Model& top = bag.movingPart("Lid", {0, size.y, -size.z / 2});
    Mesh cover = box(size.x + 0.006F, thickness, size.z + 0.006F, 0.012F).at(0, size.y + thickness / 2, 0);
    top.add(pattern ? cover.paint(colour).pattern(pattern, 0.12F) : cover.paint(colour));
    return top;
}

// A carrying handle on the front wall, lying down.
Mesh frontHandle(vec3 size, float width, float radius) {
    const float front = size.z / 2, y = size.y * 0.55F;
    return tube({{-width / 2, y, front},
                 {-width / 2 + 0.02F, y, front + 0.04F},
                 {width / 2 - 0.02F, y, front + 0.04F},
                 {width / 2, y, front}},
                {radius}, 8, 10);
}

}  // namespace

// David's work case, lying open: walnut outside, a cream lining, brass clasps on the front.
MODEL("props/open_briefcase") {
    const vec3 size{0.46F, 0.12F, 0.34F};
    Model briefcase = shell(size, walnut.glossy(), cream, nullptr);
    briefcase.add(frontHandle(size, 0.14F, 0.012F).paint(plum));
    briefcase.add(
        box(0.05F, 0.03F, 0.012F, 0.006F).paint(brass).at(0.13F, size.y - 0.005F, size.z / 2 + 0.004F).pairX());
    Model& top = lid(briefcase, size, walnut.glossy(), 0.03F);
    top.add(box(size.x - 0.05F, 0.006F, size.z - 0.05F, 0.004F).paint(cream.darker(0.05F)).at(0, size.y + 0.001F, 0));
    briefcase.spot("Inside", {0, 0.02F, 0});
    return briefcase;
}

// Her hospital case: a big soft-mint suitcase with a coral band and a handle at the front.
MODEL("props/open_suitcase") {
    const vec3 size{0.66F, 0.16F, 0.46F};
    Model suitcase = shell(size, mint, white, "patterns/dots");
    suitcase.add(frontHandle(size, 0.18F, 0.015F).paint(coral));
    suitcase.add(box(0.04F, 0.02F, 0.01F, 0.005F).paint(steel).at(0.2F, size.y - 0.004F, size.z / 2 + 0.004F).pairX());
    Model& top = lid(suitcase, size, mint, 0.05F, "patterns/dots");
    top.add(box(0.06F, 0.052F, size.z + 0.012F, 0.006F).paint(coral).at(0, size.y + 0.025F, 0));
    top.add(box(size.x - 0.06F, 0.006F, size.z - 0.06F, 0.004F).paint(white).at(0, size.y + 0.001F, 0));
    suitcase.spot("Inside", {0, 0.02F, 0});
    return suitcase;
}

// The baby's changing bag, standing, with a flap over its open top and two straps.
MODEL("props/baby_bag") {
    const vec3 size{0.46F, 0.22F, 0.3F};
    Model bag = shell(size, blush, cream, "patterns/hearts", 0.014F);
    for (const float side : {-1.F, 1.F})
        bag.add(tube({{side * 0.13F, size.y - 0.01F, -size.z / 2 + 0.02F},
                      {side * 0.13F, size.y + 0.12F, -0.02F},
                      {side * 0.13F, size.y + 0.12F, 0.02F},
                      {side * 0.13F, size.y - 0.01F, size.z / 2 - 0.02F}},
                     {0.012F}, 6, 10)
                    .paint(teal));
    bag.add(box(size.x * 0.6F, 0.09F, 0.02F, 0.01F).paint(teal).at(0, size.y * 0.45F, size.z / 2 + 0.006F));
    Model& flap = lid(bag, size, teal, 0.018F);
    flap.add(ball(0.016F, 8).paint(butter).at(0, size.y + 0.02F, size.z / 2 - 0.01F));
    bag.spot("Inside", {0, 0.02F, 0});
    return bag;
}

}  // namespace bake
