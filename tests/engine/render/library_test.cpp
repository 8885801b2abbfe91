#include <gtest/gtest.h>

#include "engine/render/model.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// The menu's garden would otherwise stay in memory through every level, while what the new scene shares with the one
// before is neither let go nor read again.
TEST(LibraryTest, ANewSceneLetsGoOfWhatOnlyTheSceneBeforeUsed) {
    World world;
    world.scenes = {{"Next", "templates/ui/shade"}};
    world.load(Data::parse("{model: markers/ring}", "test.yaml"));
    world.load(Data::parse("{model: markers/footprint}", "test.yaml")).keepAcrossScenes();
    const std::weak_ptr<const ModelData> ring = modelNamed(world, "markers/ring").data;
    const std::weak_ptr<const ModelData> footprint = modelNamed(world, "markers/footprint").data;

    world.loadScene(0);
    world.changeSceneNow();
    EXPECT_TRUE(ring.expired());
    ASSERT_FALSE(footprint.expired());
    EXPECT_EQ(modelNamed(world, "markers/footprint").data, footprint.lock());
    for (const Fault& fault : world.faults()) ADD_FAILURE() << fault.message;
}

}  // namespace
}  // namespace engine
