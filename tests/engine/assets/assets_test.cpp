/*
 * Writes models and pictures to a temporary file, reads them back and checks that what matters
 * survives and that damaged input is refused. One test opens the model with a separate glTF reader
 * to check the stored form itself, since a matching writer and reader could share a mistake. The
 * final test halves bitmaps in memory and compares every pixel.
 */
#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include "engine/assets/bitmap.h"
#include "engine/assets/model_data.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

class AssetFiles : public testing::Test {
protected:
    TemporaryFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // they are declared.
    const std::string file = folder / "asset";
};

// A single triangle with a value in nearly every kind of field, so that one dropped on the way
// shows up. The three index lists hold the same corners in different orders, which reveals any
// mix-up between them.
ModelData flag() {
    SurfaceData cloth{
        {.name = "cloth", .picture = "patterns/dots", .tint = {1, 0.5F, 0, 0.25F}, .transparent = true},
        {{.position = {1, 2, 3}, .normal = axisRight, .uv = {2, 3}, .occlusion = 0.2F, .weights = {0.6F, 0.4F, 0, 0}},
         {},
         {}},
        {0, 1, 2},
        {{"wave", std::vector(3, vec3(0.5F, 0, 0)), std::vector(3, vec3(0))}},
        {2, 1, 0},
        {1, 2, 0}};
    return {.nodes = {{.skinned = true, .surfaces = {cloth}},
                      {.name = "Pole",
                       .parent = 0,
                       .pose = {{4, 5, 6}, euler(10, 20, 30)},
                       .active = false,
                       .colliders = {{{1, 0, 0}, {2, 3, 4}}}}},
            .bones = {1},
            .clips = {{"raise", {{"Pole", {0, 1}, {vec3(0), vec3(1, 2, 0)}, {noRotation, euler(0, 90, 0)}}}}}};
}

TEST_F(AssetFiles, AModelComesBackAsItWasWritten) {
    const ModelData written = flag();
    writeModel(file, written);
    const ModelData read = readModel(file);

    const SurfaceData& cloth = read.nodes.at(0).surfaces.at(0);
    EXPECT_EQ(cloth.material, written.nodes[0].surfaces[0].material);
    EXPECT_EQ(cloth.indices, written.nodes[0].surfaces[0].indices);
    EXPECT_EQ(cloth.farIndices, written.nodes[0].surfaces[0].farIndices);
    EXPECT_EQ(cloth.middleIndices, written.nodes[0].surfaces[0].middleIndices);
    EXPECT_EQ(cloth.vertices.at(0).position, vec3(1, 2, 3));
    EXPECT_EQ(cloth.vertices[0].normal, axisRight);
    EXPECT_EQ(cloth.vertices[0].uv, vec2(2, 3));
    EXPECT_NEAR(cloth.vertices[0].occlusion, 0.2F, 0.005F);
    // Weights are stored as bytes, in steps of 1/255 or about 0.004, so they cannot come back
    // exactly as positions do.
    EXPECT_NEAR(cloth.vertices[0].weights.y, 0.4F, 0.005F);
    EXPECT_EQ(cloth.blendShapes.at(0).name, "wave");
    EXPECT_EQ(cloth.blendShapes[0].positions.at(2), vec3(0.5F, 0, 0));

    const NodeData& pole = read.nodes.at(1);
    EXPECT_TRUE(read.nodes[0].skinned && !pole.active && pole.parent == 0 && read.bones == written.bones);
    EXPECT_EQ(pole.pose.position, vec3(4, 5, 6));
    EXPECT_LT(degreesBetween(pole.pose.rotation, euler(10, 20, 30)), 0.1F);
    EXPECT_EQ(pole.colliders.at(0).low, vec3(1, 0, 0));
    EXPECT_EQ(read.clips.at(0).tracks.at(0).positions, written.clips[0].tracks[0].positions);
    EXPECT_EQ(read.clips[0].tracks[0].rotations, written.clips[0].tracks[0].rotations);
}

// Any reader of the file demands skin weights whose bytes add up to exactly one, joints only where there is
// weight, and a skinned mesh at the top of the scene; ours still finds the sleeve under its arm.
TEST_F(AssetFiles, SkinsAreStoredAsAnyReaderDemands) {
    // Chosen to upset simple rounding. The shares 0.5, 0.25, 0.125 and 0.125 round to 128 + 64 +
    // 32 + 32 = 256, one too many, as do three of 0.01 with 0.97 (3 + 3 + 3 + 247). A share of
    // 0.0005 rounds to nothing, and one vertex has no weight at all.
    const std::vector<vec4> shares{{1 / 3.F, 1 / 3.F, 1 / 3.F, 0}, {0.999F, 0.0005F, 0.0005F, 0},
                                   {0.2F, 0.3F, 0.1F, 0.4F},       {0, 0, 0, 0},
                                   {0.5F, 0.25F, 0.125F, 0.125F},  {0.01F, 0.01F, 0.01F, 0.97F}};
    SurfaceData sleeve{{.name = "cloth"}, {}, {0, 1, 2, 3, 4, 5}};
    // All four joints are 1, even where the weight is zero, so the writer has to clear the unused
    // ones itself.
    for (const vec4 weights : shares) sleeve.vertices.push_back({.bones = {1, 1, 1, 1}, .weights = weights});
    const ModelData written{.nodes = {{.name = "Body"},
                                      {.name = "Arm", .parent = 0},
                                      {.name = "Sleeve", .parent = 1, .skinned = true, .surfaces = {sleeve}}},
                            .bones = {0, 1}};
    writeModel(file, written);

    tinygltf::Model gltf;
    std::string error, warning;
    ASSERT_TRUE(tinygltf::TinyGLTF().LoadBinaryFromFile(&gltf, &error, &warning, file)) << error;
    // The sleeve, node 2, is stored beside the body and the arm lists no child. Reading the file
    // back must still give the sleeve its parent 1.
    EXPECT_EQ(gltf.scenes.at(0).nodes, (std::vector{0, 2}));
    EXPECT_TRUE(gltf.nodes.at(1).children.empty());
    const auto& attributes = gltf.meshes.at(0).primitives.at(0).attributes;
    const auto bytesOf = [&](const char* name) {
        const tinygltf::Accessor& accessor = gltf.accessors.at(attributes.at(name));
        const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
        return std::vector(gltf.buffers[0].data.begin() + long(view.byteOffset),
                           gltf.buffers[0].data.begin() + long(view.byteOffset + view.byteLength));
    };
    const auto weights = bytesOf("WEIGHTS_0"), joints = bytesOf("JOINTS_0");
    // Six vertices of four shares must fill 24 bytes, which confirms one byte a share with no
    // padding before the loop below indexes them that way.
    ASSERT_EQ(weights.size(), 4 * shares.size());
    for (std::size_t vertex = 0; vertex < shares.size(); ++vertex) {
        int sum = 0;
        for (std::size_t share = 4 * vertex; share < 4 * vertex + 4; ++share) {
            sum += weights[share];
            // Judged by the stored byte, not the requested share, because a tiny share such as
            // 0.0005 ends up as zero and then must not name a joint.
            EXPECT_EQ(joints[share], weights[share] == 0 ? 0 : 1) << vertex;
        }
        EXPECT_EQ(sum, 255) << vertex;
    }

    const ModelData read = readModel(file);
    EXPECT_EQ(read.nodes.at(2).parent, 1);
    EXPECT_NEAR(read.nodes[2].surfaces.at(0).vertices.at(2).weights.w, 0.4F, 0.005F);
    // The vertex without weights comes back tied wholly to its first joint, since its bytes had to
    // add up to 255 too.
    EXPECT_EQ(read.nodes[2].surfaces[0].vertices.at(3).weights, vec4(1, 0, 0, 0));
}

TEST_F(AssetFiles, AMissingCutOrUnsoundModelIsAContentError) {
    // Nothing has been written yet, so this is the missing file.
    EXPECT_THROW(readModel(file), ContentError);
    writeModel(file, flag());
    const std::string whole = readFile(file).value();
    writeFile(file, whole.substr(0, whole.size() - 40));
    EXPECT_THROW(readModel(file), ContentError);

    ModelData unsound = flag();
    // The triangle has three vertices, so 2 is the highest valid index. The writer stores the bad
    // index without complaint and the reader must refuse it. Starting again from flag() each time
    // leaves only one list wrong, so every list is proved to be checked.
    unsound.nodes[0].surfaces[0].indices[2] = 7;
    writeModel(file, unsound);
    EXPECT_THROW(readModel(file), ContentError);
    unsound = flag();
    unsound.nodes[0].surfaces[0].farIndices[0] = 7;
    writeModel(file, unsound);
    EXPECT_THROW(readModel(file), ContentError);
    unsound = flag();
    unsound.nodes[0].surfaces[0].middleIndices[1] = 9;
    writeModel(file, unsound);
    EXPECT_THROW(readModel(file), ContentError);
}

TEST_F(AssetFiles, OnlyWholePicturesOfAnAllowedSizeAreDecoded) {
    const std::string svg = "<svg width='8' height='4'><rect width='4' height='4' fill='#ff0000'/></svg>";
    writePng(file, drawSvg(svg));
    const std::string png = readFile(file).value();
    EXPECT_EQ(decodeBitmap(png, 8).value().at(1, 1), (Bitmap::Pixel{255, 0, 0, 255}));
    EXPECT_EQ(readBitmap(file).at(6, 1)[3], 0);
    // The picture is 8 wide, so a limit of 8 lets it through and 7 does not.
    EXPECT_FALSE(decodeBitmap(png, 7));
    // Cuts the file soon after its header: the signature and first chunk take 33 bytes, leaving
    // only 12 of what follows.
    EXPECT_FALSE(decodeBitmap(png.substr(0, 45), 8));
    EXPECT_FALSE(decodeBitmap(svg, 8));

    // A chunk that claims two gigabytes it does not have once kept the reader summing them for minutes.
    for (const char* chunk : {"gAMA", "tEXt", "zzZz", "IDAT"}) {
        // Keeps the valid 33-byte start and adds a chunk header with a length of 0x7ffffff0. It is
        // tried with no data behind it and then with 64 bytes, for chunk types a reader may treat
        // differently.
        const std::string cut = png.substr(0, 33) + std::string("\x7f\xff\xff\xf0", 4) + chunk;
        EXPECT_FALSE(decodeBitmap(cut, 8)) << chunk;
        EXPECT_FALSE(decodeBitmap(cut + std::string(64, 'x'), 8)) << chunk;
    }
}

TEST(SmallerCopies, EachPixelBlendsWhatItCovers) {
    using Pixel = Bitmap::Pixel;
    // The height follows from the number of pixels, so the list must fill whole rows.
    const auto row = [](std::vector<Pixel> pixels, int width) {
        Bitmap bitmap(width, int(pixels.size()) / width);
        bitmap.pixels = std::move(pixels);
        return bitmap;
    };
    // Black has zero in its fourth channel too. That channel is averaged like the rest and does
    // not weight them: in the first case red is (0 + 255 + 100 + 255) / 4 = 152.5, rounded to 153,
    // although the red pixel's own fourth value is 0.
    const Pixel black{0, 0, 0, 0}, white{255, 255, 255, 255}, grey{100, 100, 100, 100};
    const struct {
        const char* what;
        Bitmap from;
        int width, height;
        std::vector<Pixel> expected;
    } cases[] = {
        {"two by two", row({black, white, grey, {255, 0, 0, 0}}, 2), 1, 1, {{153, 89, 89, 89}}},
        {"pairs side by side", row({black, white, grey, grey}, 4), 2, 1, {{128, 128, 128, 128}, grey}},
        {"an odd row keeps its middle", row({black, grey, white}, 3), 1, 1, {grey}},
        {"one pixel stays one", row({grey}, 1), 1, 1, {grey}},
        {"a column", row({white, white, black, black}, 1), 1, 2, {white, black}},
    };
    for (const auto& [what, from, width, height, expected] : cases) {
        // Each side is halved but never falls below one. A row of three gives its middle pixel,
        // 100, rather than the mean of all three, which would be 118.
        const Bitmap smaller = halved(from);
        EXPECT_EQ(smaller.width, width) << what;
        EXPECT_EQ(smaller.height, height) << what;
        EXPECT_EQ(smaller.pixels, expected) << what;
    }
}

}  // namespace
}  // namespace engine
