#include <gtest/gtest.h>

#include "core/services/instruction_line.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// A close-up that plays by itself comes after a task that is done: the line ticks that task off and goes, rather than
// telling her to do what she is already doing. (Through the soother's settling shot her own camera stays on, and
// so does its last task.)
TEST(CloseUpsThatPlayThemselves, LeaveNoFinishedTaskOnTheScreen) {
    const struct {
        int level;
        const char* camera;
    } cases[] = {
        {4, "ShowerCam"}, {4, "BasinCam"},    {10, "DrinkShot"}, {15, "SitCam"}, {16, "WalkCam"}, {19, "CallCam"},
        {19, "Resting"},  {33, "ReadingCam"}, {41, "GoodNight"}, {61, "EatCam"}, {38, "SofaCam"},
    };
    for (const auto& each : cases) {
        const char* camera = each.camera;
        SCOPED_TRACE(testing::Message() << each.level << " " << camera);
        Session session;
        session.game().openLevel(each.level);
        const auto seen = [&] {
            const auto main = Camera::main(session.world());
            return main && main->object().name == camera;
        };
        Tester(session).playUntil(seen);
        session.run(2);
        ASSERT_TRUE(seen());
        const auto line = session.world().instance<InstructionsController>();
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->object().activeInHierarchy() && line->instructionText->enabled() &&
                     line->instructionBox->get<Group>().alpha > 0.5F)
            << "still showing \"" << line->instructionNow << "\"";
    }
}

}  // namespace
}  // namespace bloom
