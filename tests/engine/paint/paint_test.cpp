#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/paint/brush.h"
#include "engine/render/camera.h"
#include "engine/render/cards.h"

namespace engine {
namespace {

class PaintTest : public testing::Test {
protected:
    PaintTest() {
        brush.picture = Picture(Bitmap(1, 1, {255, 0, 0, 255}));
        brush.radius = 0.1F;
        brush.object().setPosition({0.125F, 0.125F, 1});  // in line with the middle of the top right quarter
    }

    void run() {
        for (int frame = 0; frame < 20; ++frame) world.frame(1.0F / 60);
    }
    Bitmap::Pixel pixel(int x, int y) { return wall.get<MeshRenderer>().materials[0]->picture.pixels().at(x, y); }

    World world;
    Input& input = world.system<Input>();
    Camera& camera = world.create("Camera").add<Camera>();
    Object& wall = addCard(world, {0, 0, 2}, card(1));
    PaintableSurface& surface = wall.add<PaintableSurface>();
    Brush& brush = world.create("Brush").add<Brush>();
};

TEST_F(PaintTest, PaintAppearsBehindTheTipOnlyUnderAFingerAndIsCounted) {
    wall.get<MeshRenderer>().disable();
    run();
    EXPECT_EQ(surface.total(), 256 * 256);
    EXPECT_EQ(surface.count(), 0);

    input.press(0, {0, 0});
    run();
    EXPECT_EQ(pixel(192, 64), (Bitmap::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixel(64, 192)[3], 0);
    EXPECT_NEAR(float(surface.count()) / float(surface.total()), pi * 0.1 * 0.1, 0.003);

    const int count = surface.count();
    surface.disable();
    brush.object().setPosition({-0.125F, -0.125F, 1});
    run();
    EXPECT_EQ(pixel(64, 192)[3], 0);
    EXPECT_EQ(surface.count(), count);
}

TEST_F(PaintTest, ABrushWithoutAPictureRubsOutAndANewStartForgetsIt) {
    const Picture dirt(Bitmap(4, 4, {90, 60, 30, 255}));
    surface.startFrom(dirt);
    brush.picture = {};
    input.press(0, {0, 0});
    run();
    EXPECT_EQ(pixel(192, 64)[3], 0);
    EXPECT_EQ(pixel(64, 192)[3], 255);
    surface.startFrom(dirt);
    EXPECT_EQ(pixel(192, 64)[3], 255);
    EXPECT_EQ(surface.count(), 0);
}

}  // namespace
}  // namespace engine
