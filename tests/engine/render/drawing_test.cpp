/*
 * Draws small scenes into an off-screen window and checks the colours of single pixels, or the
 * number of triangles sent. Most scenes are unlit cards in pure colours before a blue background,
 * so a pixel tells which surface, if any, was drawn there. A test changes the scene and then calls
 * seenAt, which takes a new screenshot; trianglesDrawn is read after a screenshot and speaks of
 * that one. Tests of particles and of the renderer's compiler also step the world by whole frames,
 * since what they check changes from frame to frame.
 */
#include "engine/render/drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/assets/bitmap.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/cards.h"
#include "engine/render/particles.h"
#include "engine/render/window.h"

namespace engine {
namespace {

constexpr Bitmap::Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};

// Smoothing is off, so a pixel is not a blend of a card and what lies behind it, and colours can
// be compared exactly. The camera stays at the origin looking along +z unless a test moves it.
class DrawingTest : public testing::Test {
protected:
    // The size given to Input is the window's, so that the points worldToScreen returns are pixels
    // of the screenshot.
    DrawingTest() {
        world.system<Input>().setScreenSize({640, 360});
        camera.background = {0, 0, 1};
    }

    // Takes a screenshot on every call, so a change to the scene shows at once. Screen points
    // count y from the bottom and bitmap rows from the top: y = 0 is row 359 and y = 180 is row
    // 179. The point has to be on the screen.
    Bitmap::Pixel seenAt(vec3 point) {
        const vec3 at = camera.worldToScreen(point);
        return drawing.screenshot().at(int(at.x), 359 - int(at.y));
    }

    // The order of these members matters: Drawing is built from the world and the window, and the
    // world, which holds it, is destroyed before the window is.
    Window window{{.width = 640, .height = 360, .offScreen = true, .smoothing = Window::Smoothing::off}};
    World world;
    Drawing& drawing = world.addSystem(std::make_unique<Drawing>(world, window));
    Camera& camera = world.create("Camera").add<Camera>();
};

TEST_F(DrawingTest, FrontsAreDrawnNearestOnTopAndOnlyInTheCamerasLayers) {
    addCard(world, {0, 0, 5}, card(1, {0, 1, 0}));
    Object& near = addCard(world, {0, 0, 4}, card(1, {1, 0, 0}));
    EXPECT_EQ(seenAt({0, 0, 4}), red);
    // A negative scale reverses the winding of the triangles, which must not make a front count as
    // a back.
    near.setLocalScale({-1, 1, 1});
    EXPECT_EQ(seenAt({0, 0, 4}), red) << "mirrored";
    // Now the back of the near card faces the camera; backs are not drawn, so the green card
    // behind it shows.
    near.setEulerAngles({0, 180, 0});
    EXPECT_EQ(seenAt({0, 0, 4}), green);
    camera.layers.bits = 2;
    EXPECT_EQ(seenAt({0, 0, 4}), blue);
}

TEST_F(DrawingTest, ACopyKeepsItsOwnTintAndARestyleReachesAll) {
    const Model model = makeModel(world, {.nodes = {{.surfaces = {card(1)}}}});
    Object &left = world.create("Left"), &right = world.create("Right");
    left.setPosition({-1, 0, 4});
    right.setPosition({1, 0, 4});
    addModel(left, model);
    addModel(right, model);
    setTint(left, "card", {1, 0, 0});
    EXPECT_EQ(seenAt(left.position()), red);
    EXPECT_EQ(seenAt(right.position()), (Bitmap::Pixel{255, 255, 255, 255}));
    // The restyle replaces the left copy's own tint instead of multiplying with it: red times
    // green would have been black.
    restyle(world, "card").tint = Colour{0, 1, 0};
    EXPECT_EQ(seenAt(left.position()), green);
    EXPECT_EQ(seenAt(right.position()), green);
}

TEST_F(DrawingTest, SkinFollowsItsBoneAndItsBlendShapeUnderAScaledParent) {
    SurfaceData surface = card(0.2F, {1, 0, 0});
    surface.blendShapes.push_back({"rise", std::vector(4, vec3(0, 0.4F, 0))});
    Object& figure = world.create("Figure");
    // The card is modelled at the origin and hangs on node 1, half a unit to its right.
    addModel(figure, makeModel(world, {.nodes = {{.skinned = true, .surfaces = {surface}},
                                                 {.name = "Bone", .parent = 0, .pose = {{0.5F, 0, 0}}}},
                                       .bones = {1}}));
    figure.setPosition({0, 0, 6});
    figure.setLocalScale(vec3(2));
    // The card lies 0.5 to the left of the bone, so half a turn takes it to 0.5 on the right: x =
    // 1 in the figure, and 2 in the world under the scale of 2.
    figure.below("Bone").setLocalEulerAngles({0, 0, 180});
    EXPECT_EQ(seenAt({2, 0, 6}), red);
    setBlendShape(figure, "rise", 100);
    EXPECT_EQ(seenAt({2, 0, 6}), blue);
    // The shape lifts the card by 0.4 before the bone turns it, so the half turn makes that a
    // drop, doubled by the scale to -0.8.
    EXPECT_EQ(seenAt({2, -0.8F, 6}), red);
    figure.below("Bone").setLocalScale(vec3(0));
    EXPECT_EQ(seenAt({2, -0.8F, 6}), blue);
}

// Once drawn, a baked model's whole vertices and its triangles are the renderer's alone; the game keeps where the
// vertices are, and what paints on a surface gets them back, as they were read. A model made in the game, or one with
// blend shapes, keeps them.
TEST_F(DrawingTest, ADrawnModelLetsGoOfItsVerticesUnlessTheyAreKept) {
    const Model& ring = modelNamed(world, "markers/ring");
    const Model& footprint = modelNamed(world, "markers/footprint");
    const Model made = makeModel(world, {.nodes = {{.surfaces = {card(1)}}}});
    // Entries of meshes can be null, so the first real one is taken; the model must have at least
    // one, as the result is dereferenced unchecked.
    const auto firstMesh = [](const Model& model) -> const Mesh& {
        return **std::ranges::find_if(model.meshes, [](const auto& mesh) { return mesh != nullptr; });
    };
    const Mesh &drawn = firstMesh(ring), &kept = firstMesh(footprint);
    // These have to be copies: the drawing below empties the vectors they are taken from.
    const std::vector<Vertex> asRead = drawn.surfaces.at(0)->vertices, keptAsRead = kept.surfaces.at(0)->vertices;
    const std::vector<std::uint32_t> trianglesAsRead = drawn.surfaces.at(0)->indices;
    ASSERT_FALSE(asRead.empty());
    // Asked for before the first drawing, this makes the footprint hold on to its vertices and
    // triangles.
    keepSurfaces(kept);
    for (const Model* model : {&ring, &footprint, &made}) {
        Object& shown = world.create("Shown");
        shown.setPosition({0, 0, 4});
        addModel(shown, *model);
    }
    drawing.screenshot();

    const SurfaceData& surface = *drawn.surfaces.at(0);
    EXPECT_TRUE(surface.vertices.empty());
    EXPECT_TRUE(surface.indices.empty());
    // Positions stay in the order of the vertices, so an index into one still fits the other.
    ASSERT_EQ(drawn.positions.at(0).size(), asRead.size());
    for (std::size_t vertex = 0; vertex < asRead.size(); ++vertex)
        EXPECT_EQ(drawn.positions[0][vertex], asRead[vertex].position);
    EXPECT_EQ(kept.surfaces.at(0)->vertices.size(), keptAsRead.size());
    EXPECT_FALSE(kept.surfaces.at(0)->indices.empty());
    EXPECT_EQ(firstMesh(made).surfaces.at(0)->vertices.size(), 4U);
    EXPECT_EQ(firstMesh(made).surfaces.at(0)->indices.size(), 6U);

    // Asked for after the drawing, the same call fills the emptied surface again, in place, so the
    // reference taken above sees the result.
    keepSurfaces(drawn);
    EXPECT_EQ(surface.indices, trianglesAsRead);
    ASSERT_EQ(surface.vertices.size(), asRead.size());
    for (std::size_t vertex = 0; vertex < asRead.size(); ++vertex) {
        EXPECT_EQ(surface.vertices[vertex].position, asRead[vertex].position);
        EXPECT_EQ(surface.vertices[vertex].uv, asRead[vertex].uv);
        EXPECT_EQ(surface.vertices[vertex].normal, asRead[vertex].normal);
    }
    for (const Fault& fault : world.faults()) ADD_FAILURE() << fault.message;
}

TEST_F(DrawingTest, ACamerasTargetShowsTheRightWayUp) {
    addCard(world, {100, 1, 4}, card(1, {1, 0, 0}));
    auto& other = world.create("Other").add<Camera>();
    // A hundred units aside, the second camera and its card stay out of the main camera's view,
    // which sees them only through the picture.
    other.object().setPosition({100, 0, 0});
    other.targetSize = {64, 64};
    other.background = {0, 1, 0};
    // The red card is above the second camera's axis, so its picture is red in the upper part and
    // green below; upside down, the two checks would swap.
    setPicture(addCard(world, {0, 0, 4}, card(2)), "card", other.picture());
    EXPECT_EQ(seenAt({0, 0.6F, 4}), red);
    EXPECT_EQ(seenAt({0, -0.6F, 4}), green);
}

TEST_F(DrawingTest, FurnitureFarAcrossTheRoomIsThinnedWhileWhatIsNearStaysWhole) {
    // One surface holds a small card near the camera and a big one far off, each with a far copy of one triangle.
    SurfaceData room = card(1, {1, 0, 0});
    for (Vertex& corner : room.vertices) corner.position += vec3(-1, 0, 3);
    const SurfaceData big = card(12, {0, 1, 0});
    for (Vertex corner : big.vertices) {
        corner.position += vec3(6, 0, 40);
        room.vertices.push_back(corner);
    }
    // The second card's corners follow the first's four, so its triangles are the same pattern
    // with 4 added.
    room.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
    room.farIndices = {0, 1, 2, 4, 5, 6};
    addModel(world.create("Room"), makeModel(world, {.nodes = {{.surfaces = {room}}}}));

    // The far copy leaves out each card's lower left half.
    EXPECT_EQ(seenAt({-1.25F, -0.25F, 3}), red);
    EXPECT_EQ(seenAt({3, -3, 40}), blue);
    EXPECT_EQ(seenAt({9, 3, 40}), green);
    // Two triangles for the near card, whole, and one for the far card, although both belong to
    // one surface: the choice is made for parts of a surface, not for all of it.
    EXPECT_EQ(drawing.trianglesDrawn(), 3);
    // Four units from the big card, its lower left half is drawn again.
    camera.object().setPosition({3, -3, 36});
    EXPECT_EQ(seenAt({3, -3, 40}), green);
}

TEST_F(DrawingTest, ASmallThingIsDrawnFromItsCloseMiddleOrFarCopyByHowFarItIs) {
    // A fifth vertex in the middle gives the close copy four triangles; the middle copy has two
    // and the far copy one, so the count alone tells which was drawn.
    SurfaceData surface = card(0.4F);
    surface.vertices.push_back({.position = vec3(0), .normal = -axisForward});
    surface.indices = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    surface.middleIndices = {0, 1, 2, 0, 2, 3};
    surface.farIndices = {0, 1, 2};
    Object& thing = addCard(world, {0, 0, 1}, surface);
    for (const auto& [distance, triangles] : std::vector<std::pair<float, int>>{{1, 4}, {2.5F, 2}, {6, 1}}) {
        thing.setPosition({0, 0, distance});
        drawing.screenshot();
        EXPECT_EQ(drawing.trianglesDrawn(), triangles) << distance;
    }
}

TEST_F(DrawingTest, SidesTurnedAwayAreNeverSentAndEverySideInSightIsDrawn) {
    // A box of six sides, each facing outwards in its own colour and cut into 64 triangles, a run of its own.
    const std::array<vec3, 6> outwards{-axisForward, axisForward, -axisRight, axisRight, -axisUp, axisUp};
    const std::array<Bitmap::Pixel, 6> colours{
        red, green, blue, {255, 255, 0, 255}, {0, 255, 255, 255}, {255, 0, 255, 255}};
    SurfaceData box{.material = {.name = "box", .shading = Shading::unlit}};
    constexpr int across = 8, down = 4;
    for (std::size_t side = 0; side < outwards.size(); ++side) {
        // Turns the card's front to face outwards; moving it half a unit that way then closes the
        // six sides into a cube of side 1.
        const quat turn = rotationBetween(-axisForward, outwards[side]);
        const auto first = std::uint32_t(box.vertices.size());
        for (int y = 0; y <= down; ++y)
            for (int x = 0; x <= across; ++x) {
                const vec3 onCard(float(x) / across - 0.5F, 0.5F - float(y) / down, 0);
                box.vertices.push_back({.position = turn * onCard + outwards[side] * 0.5F,
                                        .normal = outwards[side],
                                        .colour = vec3(colours[side][0], colours[side][1], colours[side][2]) / 255.0F});
            }
        // Corners of each square as a card's: top left, top right, bottom right, then bottom left.
        for (int y = 0; y < down; ++y)
            for (int x = 0; x < across; ++x) {
                // A row has 9 vertices and a side 45. On the second side, the square at x = 2, y =
                // 1 has its top left at 45 + 9 + 2 = 56 and its bottom left at 65.
                const std::uint32_t topLeft = first + std::uint32_t(y * (across + 1) + x),
                                    bottomLeft = topLeft + across + 1;
                box.indices.insert(box.indices.end(),
                                   {topLeft, topLeft + 1, bottomLeft + 1, topLeft, bottomLeft + 1, bottomLeft});
            }
    }
    Object& thing = addCard(world, {0, 0, 4}, box);

    struct Case {
        const char* name;
        vec3 position, degrees, scale;
        std::vector<std::pair<vec3, std::size_t>> seen;  // a point and the side whose colour shows there
    };
    // Each list must name every side in sight, as the expected count comes from its length: three
    // sides make 3 * 8 * 4 * 2 = 192 triangles. Above and to the right, the camera sees the front,
    // the left side and the underside. Mirroring swaps left and right, so side 3 shows where side
    // 2 was.
    const std::vector<Case> cases{
        {"straight ahead", {0, 0, 4}, vec3(0), vec3(1), {{{0, 0, 3.5F}, 0}}},
        {"above and to the right",
         {1.2F, 1.2F, 4},
         vec3(0),
         vec3(1),
         {{{1.2F, 1.2F, 3.5F}, 0}, {{0.7F, 1.2F, 4}, 2}, {{1.2F, 0.7F, 4}, 4}}},
        {"turned", {0, 0, 4}, {0, 90, 0}, vec3(1), {{{0, 0, 3.5F}, 3}}},
        {"mirrored",
         {1.2F, 1.2F, 4},
         vec3(0),
         {-1, 1, 1},
         {{{0.7F, 1.2F, 4}, 3}, {{1.2F, 1.2F, 3.5F}, 0}, {{1.2F, 0.7F, 4}, 4}}},
        {"stretched", {1.2F, 0, 4}, vec3(0), {0.5F, 1, 2}, {{{0.95F, 0, 4}, 2}, {{1.2F, 0, 3}, 0}}},
    };
    for (const Case& view : cases) {
        thing.setPosition(view.position);
        thing.setEulerAngles(view.degrees);
        thing.setLocalScale(view.scale);
        for (const auto& [point, side] : view.seen) EXPECT_EQ(seenAt(point), colours[side]) << view.name;
        // The triangles of each side in sight, and none of the sides turned away.
        EXPECT_EQ(drawing.trianglesDrawn(), int(view.seen.size()) * across * down * 2) << view.name;
    }
}

TEST_F(DrawingTest, EvenAFlatThingGlowsAllRoundAtTheFaintestMoment) {
    // With no alpha in its tint the glow is at its faintest, and has to show even so.
    glowMaterial(world)->tint.a = 0;
    addCard(world, {0, 0, 4}, card(1, {0, 1, 0})).get<MeshRenderer>().materials.push_back(glowMaterial(world));
    EXPECT_EQ(seenAt({0, 0, 4}), green);
    // The card ends at 0.5, so these points are 0.008 outside it, to the right and below. Neither
    // the green card nor the blue background has any red, so the red can come only from the glow.
    for (const vec2 edge : {vec2(0.508F, 0), vec2(0, -0.508F)}) EXPECT_GT(seenAt({edge, 4})[0], 150);
}

// Kilobytes of the software renderer's compiler's code that are in this process's memory.
long compilerCodeResident() {
    // A line with permissions opens a mapping and the lines after it describe that mapping, so
    // inCode is carried from line to line. Only the Rss of executable libLLVM mappings is added
    // up. The result is 0 if the file can't be read or the library isn't loaded.
    std::ifstream maps("/proc/self/smaps");
    long kilobytes = 0;
    bool inCode = false;
    for (std::string line; std::getline(maps, line);) {
        if (line.find(" r-xp ") != std::string::npos || line.find(" r--p ") != std::string::npos ||
            line.find(" rw-p ") != std::string::npos || line.find(" ---p ") != std::string::npos)
            inCode = line.find("libLLVM") != std::string::npos && line.find(" r-xp ") != std::string::npos;
        else if (inCode && line.starts_with("Rss:"))
            kilobytes += std::stol(line.substr(4));
    }
    return kilobytes;
}

// What is drawn first is compiled for; the compiler's pages go once a frame brings nothing new, and what is drawn
// later for the first time is compiled and drawn all the same.
TEST_F(DrawingTest, TheCompilerIsLetGoOnceAFrameBringsNothingNewAndCompilesAgainAfter) {
    addCard(world, {-1, 0, 4}, card(1, {1, 0, 0}));
    world.frame(0.1F);
    const long compiled = compilerCodeResident();
    // Without such a compiler there is nothing to measure, and the comparison below could not hold
    // for 0.
    if (compiled == 0) GTEST_SKIP() << "this renderer has no compiler of its own in this process";
    world.frame(0.1F);
    // A quarter leaves room for some pages to remain in memory.
    EXPECT_LT(compilerCodeResident(), compiled / 4);

    Object& glowing = addCard(world, {1, 0, 4}, card(1, {0, 1, 0}));
    glowing.get<MeshRenderer>().materials.push_back(glowMaterial(world));
    // The glow and the particle are both new to this world, so drawing them needs work that the
    // first frames did not do.
    world.load(Data::parse(
        "{position: [0, 1, 4], components: {Particles: {burst: 1, size: 0.5, fade: 0, colours: [ff0000]}}}", "test"));
    world.frame(0.1F);
    EXPECT_EQ(seenAt({-1, 0, 4}), red);
    EXPECT_EQ(seenAt({1, 0, 4})[1], 255);
    EXPECT_GT(seenAt({1.508F, 0, 4})[1], 150) << "its glow";
    EXPECT_EQ(seenAt({0, 1, 4}), red);
    for (const Fault& fault : world.faults()) ADD_FAILURE() << fault.message;
}

TEST_F(DrawingTest, ParticlesDieOutAndStartAfreshWhenShown) {
    Object& puff = world.load(Data::parse(
        "{position: [0, 0, 4], components: {Particles: {burst: 1, size: 1, fade: 0, colours: [ff0000]}}}", "test"));
    world.frame(0.1F);
    EXPECT_EQ(seenAt({0, 0, 4}), red);
    drawing.everyFrame = false;
    // Eleven more frames bring the particle's age to about 1.2 seconds, by which time it has gone.
    for (int frame = 0; frame < 11; ++frame) world.frame(0.1F);
    EXPECT_EQ(seenAt({0, 0, 4}), blue);
    // Hiding and showing the object starts its burst again; a spent one would otherwise leave only
    // the background.
    puff.hide();
    puff.show();
    world.frame(0.1F);
    EXPECT_EQ(seenAt({0, 0, 4}), red);
}

}  // namespace
}  // namespace engine
