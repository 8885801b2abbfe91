#include <gtest/gtest.h>

#include "core/player/event_helpers.h"

namespace bloom {
namespace {

TEST(Props, EverySpoonfulIsFullAndTheFeederTakesOnlyThree) {
    World world;
    const Object& props = world.load(Data::parse(R"(
components:
  sugarCoffeePour: {spoonObject: Sugar}
  powderMilkController: {spoonHeap: Powder, feederHeap: [Low, Half, Full]}
children:
  - {name: Scoop, components: {InvokeEvent: {_invokeEvent: [Props.getIt, Props.powderPick]}}}
  - {name: Tip, components: {InvokeEvent: {_invokeEvent: [Props.pourIt, Props.powdrerDone]}}}
  - {name: Sugar, active: false}
  - {name: Powder, active: false}
  - {name: Low, active: false}
  - {name: Half, active: false}
  - {name: Full, active: false}
name: Props
)",
                                                 "props"));
    for (int spoonful = 1; spoonful <= 4; ++spoonful) {
        props.below("Scoop").get<InvokeEvent>().ClickedNow();
        EXPECT_TRUE(props.below("Sugar").activeSelf());
        EXPECT_EQ(props.below("Sugar").localScale(), vec3(1));
        props.below("Tip").get<InvokeEvent>().ClickedNow();
        for (int frame = 0; frame < 20; ++frame) world.frame(1 / 60.F);
        EXPECT_FALSE(props.below("Sugar").activeSelf());
        EXPECT_FALSE(props.below("Powder").activeSelf());
        EXPECT_EQ(props.below("Full").activeSelf(), spoonful >= 3);
    }
    EXPECT_TRUE(world.faults().empty());
}

}  // namespace
}  // namespace bloom
