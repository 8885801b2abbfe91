#pragma once

#include <set>

#include "playtest/tester.h"

namespace bloom {

// A player who walks out of a level at a bad moment: Home from the pause panel, the skip button, or declining a refill.
// After each it checks that the game has landed where its rules say, whole, and then plays the level again to its end.
class Leaving {
public:
    enum class Way { home, skip, decline };

    Leaving(Session& session, const Tester::Options& manner, std::uint64_t seed);

    // From a fresh save placed at `level`. Gives the seconds that the replay took to its success.
    float leaveAndReplay(int level);

private:
    struct Landing {
        int scene = 0;
        int level = -1;  // -1 for the menu
    };
    // Where the game's rules send the player who leaves `level` this way.
    static Landing landingOf(Way way, int level, bool replay);

    void approach();
    bool momentCame();
    std::optional<Pressable> wayOut();
    std::optional<Pressable> waterBar();  // where it shows
    bool canLeave();
    bool leave();  // false if the way out was gone before the finger landed
    void tapMeter();
    void settle();
    void checkLanding();
    void checkWhole();
    void playOn();

    std::set<std::string> overlayShown() const;
    std::string moment() const;
    Failure failure(const std::string& what) const;

    Session& session_;
    World& world_;
    Tester::Options manner_;
    Random luck_;
    std::set<std::string> menuOverlay_, mapOverlay_, levelOverlay_;

    // This run's choices, and what it saw.
    Way way_ = Way::home;
    int level_ = 0, leftLevel_ = 0, stage_ = 0, lastStage_ = 0;
    float delay_ = 0;
    double stageSeenAt_ = -1, leftAt_ = 0;
    bool tapsMeter_ = false, replay_ = false;
    std::string camera_;
    std::optional<vec2> declineSeenAt_;  // where the offer's decline button was in the last frame
};

}  // namespace bloom
