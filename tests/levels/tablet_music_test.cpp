#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// The tablet's music player: which track shows after each press of its buttons, and which of play and pause is
// offered; and the level ends 12 s after the music starts, whatever was pressed meanwhile.
TEST(TabletMusic, TheSongButtonsWrapRoundAndAlwaysPlay) {
    Session session;
    session.game().openLevel(29);
    session.run(0.5F);
    Tester tester(session);
    const Object& player = session.at("MusicForTheBump/Player");
    tester.playUntil([&] { return player.activeInHierarchy(); });
    const double musicAt = session.world().time();

    const std::vector<const Object*> tracks = {&player.below("Tracks/Lullaby"), &player.below("Tracks/Waltz"),
                                               &player.below("Tracks/Sunshine")};
    const auto shown = [&] {
        int track = -1;
        for (int index = 0; index < 3; ++index)
            if (tracks[std::size_t(index)]->activeSelf()) track = track == -1 ? index : 9;  // 9: more than one
        return track;
    };
    int track = shown();
    ASSERT_TRUE(track == 0 || track == 1) << "the first track is never the third";

    struct Press {
        const char* button;
        int step;    // how the track moves
        bool pause;  // whether the pause button is offered afterwards
    };
    const Press presses[] = {
        {"MusicForTheBump/Player/Next", 1, true},      {"MusicForTheBump/Player/Pause", 0, false},
        {"MusicForTheBump/Player/Next", 1, true},      {"MusicForTheBump/Player/Next", 1, true},
        {"MusicForTheBump/Player/Previous", -1, true}, {"MusicForTheBump/Player/Pause", 0, false},
        {"MusicForTheBump/Player/Play", 0, true},      {"MusicForTheBump/Player/Previous", -1, true},
        {"MusicForTheBump/Player/Previous", -1, true}};
    for (const Press& press : presses) {
        session.press(press.button);
        session.run(0.1F);
        track = (track + press.step + 3) % 3;
        EXPECT_EQ(shown(), track) << "after " << press.button;
        EXPECT_EQ(player.below("Pause").activeSelf(), press.pause) << "after " << press.button;
        EXPECT_EQ(player.below("Play").activeSelf(), !press.pause) << "after " << press.button;
    }

    const auto ended = [&] { return session.world().instance<GamePlayManager>()->levelEnded(); };
    ASSERT_TRUE(session.runUntil(ended, 15));
    EXPECT_NEAR(session.world().time() - musicAt, 12, 0.1);
}

}  // namespace
}  // namespace bloom
