#pragma once

#include <optional>

#include "playtest/album.h"
#include "playtest/close_looks.h"
#include "playtest/fumbling.h"
#include "playtest/strategy.h"

namespace bloom {

// One general player. It plays whatever is on the screen, and throws Failure where a person would give up.
class Tester {
public:
    struct Options {
        std::string shotsFolder;
        bool fumble = false;
        bool listSounds = false;      // print the sounds that each level played
        bool countTriangles = false;  // draws every frame; the session must have pictures
        bool closeLooks = false;      // measures held props, sinking and the camera's near plane: see close_looks.h
    };
    // The frame of the level in play that drew the most triangles, and who was looking.
    struct Busiest {
        int triangles = 0;
        std::string camera;
        vec3 eye{0};
        float yaw = 0;
        double at = 0;  // seconds into the level
    };

    explicit Tester(Session& session) : Tester(session, Options()) {}
    Tester(Session& session, const Options& options);
    ~Tester();

    // From wherever the game is, the menu or a success panel included, until `level` has begun.
    void playOnTo(int level);
    // To the success panel of the level in play. Gives the seconds that it took.
    float finishLevel();
    // Plays the level in play until the condition holds; it is looked at after every frame.
    void playUntil(const std::function<bool()>& condition, float atMost = longestLevel);

    int levelInPlay() const;                                            // -1 in the menu
    const std::optional<Busiest>& busiest() const { return busiest_; }  // only when counting triangles
    std::string closeNotes() const { return closeLooks_ ? closeLooks_->notes() : ""; }

    // The instructions that a level must show in order, from tests/levels/instructions.yaml: one row for each way that
    // it may go.
    static std::vector<std::vector<std::string>> expectedInstructions(const World& world, int level);

private:
    static constexpr float longestLevel = 600;

    bool makeMove(const std::vector<std::unique_ptr<Strategy>>& strategies);
    void watch();
    void checkInstructions(int level) const;
    void countTriangles();
    bool leftWithoutControl();
    std::string unseen() const;

    Session& session_;
    World& world_;
    std::optional<Album> album_;
    std::optional<Fumbling> fumbling_;
    std::optional<Busiest> busiest_;
    std::optional<CloseLooks> closeLooks_;
    double levelBegan_ = 0;
    std::function<bool()> goal_;
    double deadline_ = 0, cameraSeenAt_ = 0, heldSince_ = 0, heldLookedAt_ = 0;
    int watchedLevel_ = -1;
    std::string lastInstruction_;
    std::vector<std::string> instructions_;
};

}  // namespace bloom
