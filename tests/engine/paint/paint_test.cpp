/*
 * Paints on a card through a brush and reads the pixels back. The camera stands at the origin, the
 * brush 1 m in front of it and the card at 2 m, so paint lands where the line from the camera
 * through the tip meets the card. A test sets up the brush or the starting picture, presses a
 * finger if it wants paint, and runs frames before it looks.
 */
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
        // Seen from the origin, the tip covers (0.25, 0.25) on the card, twice as far out. On a
        // canvas of 256 that is pixel (192, 64), as rows count from the top.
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
    // Paint has to be laid and counted even while the card is not drawn.
    wall.get<MeshRenderer>().disable();
    run();
    EXPECT_EQ(surface.total(), 256 * 256);
    EXPECT_EQ(surface.count(), 0);

    // The finger is far from the tip on the screen: it turns the paint on, but the brush says
    // where it goes.
    input.press(0, {0, 0});
    run();
    EXPECT_EQ(pixel(192, 64), (Bitmap::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixel(64, 192)[3], 0);
    // The radius is measured on the card, which is 1 wide: 3.14 * 0.01 is 3.1 % of it, about 2059
    // of 65536 pixels.
    EXPECT_NEAR(float(surface.count()) / float(surface.total()), pi * 0.1 * 0.1, 0.003);

    const int count = surface.count();
    surface.disable();
    brush.object().setPosition({-0.125F, -0.125F, 1});
    run();
    EXPECT_EQ(pixel(64, 192)[3], 0);
    EXPECT_EQ(surface.count(), count);
}

// Droplets or foam from a small picture, on a canvas of any size: soft edges, never the picture's pixels as squares.
TEST_F(PaintTest, AStartingPictureIsSmoothAtEverySize) {
    Bitmap drop(4, 4, {255, 255, 255, 0});
    drop.at(1, 1) = {255, 255, 255, 255};
    for (const int side : {2, 64, 256, 512}) {
        Object& sheet = addCard(world, {0, 0, 5}, card(1));
        PaintableSurface& canvas = sheet.add<PaintableSurface>();
        canvas.resolution = side;
        canvas.startFrom(Picture(drop));
        run();
        const Bitmap& pixels = sheet.get<MeshRenderer>().materials[0]->picture.pixels();
        ASSERT_EQ(pixels.width, side);
        int steepest = 0, peak = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                if (x + 1 < side)
                    steepest = std::max(steepest, std::abs(int(pixels.at(x + 1, y)[3]) - int(pixels.at(x, y)[3])));
                peak = std::max(peak, int(pixels.at(x, y)[3]));
                if (pixels.at(x, y)[3] > 0) {
                    EXPECT_EQ(pixels.at(x, y)[0], 255);  // no dark fringe from the clear pixels
                }
            }
        EXPECT_GT(peak, 40) << side;  // the drop is still there
        if (side >= 64) {
            // One pixel of the drop covers side / 4 canvas pixels, so a smooth edge climbs by
            // about 255 / (side / 4) = 1020 / side each. At 256 the limit is 8, where a hard
            // square would jump by 255.
            EXPECT_LT(steepest, 1024 / side + 4) << side;
        }
    }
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
    // No frame runs in between: startFrom() itself has to bring back the picture and set the count
    // to zero.
    EXPECT_EQ(pixel(192, 64)[3], 255);
    EXPECT_EQ(surface.count(), 0);
}

}  // namespace
}  // namespace engine
