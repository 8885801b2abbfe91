#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "core/services/instruction_line.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/paint/brush.h"
#include "engine/paint/paintable_surface.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// While her head is rinsed, water that runs onto her tummy must not count for it; the tummy's turn starts from 0 %.
TEST(BabyCare, RinsingTheHeadLeavesTheBodyForLater) {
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

// Her laugh follows the tickling bar: it starts softly at 15 % and grows louder from 40 %.
TEST(BabyCare, SheLaughsMoreAsTheTicklingGoesOn) {
    Session session;
    session.game().openLevel(97);
    session.run(0.1F);
    Tester tester(session);
    const auto& fill = session.at("CleanBar/Fill").get<Image>().fillAmount;
    const auto& laugh = session.at("Laugh").get<AudioSource>();
    tester.playUntil([&] { return session.at("BodyRubbing").activeInHierarchy(); });
    EXPECT_FALSE(laugh.isPlaying());
    tester.playUntil([&] { return fill > 0.2F; });
    session.step();
    EXPECT_TRUE(laugh.isPlaying());
    EXPECT_FLOAT_EQ(laugh.volume, 0.1F);
    EXPECT_TRUE(session.at("Care/Baby").get<Animator>().flag("laugh"));
    tester.playUntil([&] { return fill > 0.45F; });
    session.step();
    EXPECT_FLOAT_EQ(laugh.volume, 0.25F);
}

// Picked up from her cot, she cries only in her mother's arms; the crying in the cot is over.
TEST(BabyCare, HerCryInTheCotStopsWhenSheIsPickedUp) {
    Session session;
    session.game().openLevel(88);
    session.run(0.1F);
    const auto& cot = session.at("Sounds/BabyCry").get<AudioSource>();
    const auto& arms = session.at("Sounds/BabyCryCarried").get<AudioSource>();
    Tester tester(session);
    tester.playUntil([&] { return cot.isPlaying(); });
    tester.playUntil([&] { return session.at("Calming").activeSelf(); });
    session.step();
    EXPECT_FALSE(cot.isPlaying());
    EXPECT_TRUE(arms.isPlaying());
}

// Without an instruction line the new diaper still goes on her: she is not left bare on the changing table.
TEST(BabyCare, TheNewDiaperGoesOnWithoutAnInstructionLine) {
    Session session;
    session.game().openLevel(93);
    session.run(0.5F);
    session.world().instance<InstructionsController>()->object().destroy();
    session.run(0.1F);
    Tester(session).playUntil([&] { return session.world().instance<GamePlayManager>()->successCalls > 0; });
    EXPECT_TRUE(session.at("TowelAndANewDiaper/WetBaby/Figure/Diaper").activeInHierarchy());
}

}  // namespace
}  // namespace bloom
