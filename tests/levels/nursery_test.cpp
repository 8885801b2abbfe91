#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

float belly(Session& session, const std::string& mother) {
    float fullest = 0;
    for (const MeshRenderer* renderer : session.at(mother).allBelow<MeshRenderer>())
        fullest = std::max(fullest, renderer->blendShape("belly"));
    return fullest;
}

// The story grows her bump to the birth; from the first day home both the mother in play and the one in the talks
// have lost it.
TEST(Nursery, AfterTheBirthHerBumpIsGone) {
    for (const auto& [level, bump] : {std::pair{80, 80.F}, {82, 0.F}, {84, 0.F}, {86, 0.F}}) {
        Session session;
        session.game().openLevel(level);
        session.run(0.1F);
        EXPECT_EQ(belly(session, "/Player"), bump) << "level " << level;
        EXPECT_EQ(belly(session, "/PosedMother"), bump) << "level " << level;
    }
}

}  // namespace
}  // namespace bloom
