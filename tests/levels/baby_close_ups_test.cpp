#include <gtest/gtest.h>

#include "engine/paint/brush.h"
#include "engine/paint/paintable_surface.h"
#include "engine/ui/text.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// While her head is rinsed, water that runs onto her tummy must not count for it; the tummy's turn starts from 0 %.
TEST(BabyCloseUps, RinsingTheHeadLeavesTheBodyForLater) {
    Session session;
    session.game().openLevel(92);
    session.run(0.1F);
    Tester tester(session);
    tester.playUntil([&] { return session.at("HeadRubbing").activeInHierarchy(); });
    auto& spray = session.at("HeadRubbing").get<Brush>();
    auto& head = session.at("FaceUpper").get<PaintableSurface>();
    auto& body = session.at("BodyUpper").get<PaintableSurface>();
    spray.radius = 1;
    spray.surfaces = {head, body};
    session.drag({600, 300}, {680, 500}, 1);
    EXPECT_GT(head.count(), 0);
    EXPECT_EQ(body.count(), 0);

    tester.playUntil([&] { return session.at("BodyRubbing").activeInHierarchy(); });
    session.run(1.5F);
    EXPECT_EQ(session.at("CleanBar/Percent").get<Text>().text, "0 %");
}

}  // namespace
}  // namespace bloom
