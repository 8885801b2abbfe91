#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "playtest/session.h"

namespace bloom {

// One thing that a player knows how to do. It may read what a player can see, and acts only through touches.
// A new one is made for each level, so it may remember what it has tried.
class Strategy {
public:
    // What lies on top is dealt with first.
    enum class Rank { panels, talk, puzzle, buttons, world };

    explicit Strategy(Session& session) : session(session), world(session.world()) {}
    virtual ~Strategy() = default;

    // Makes one move if it sees one, running as many frames as that takes, and says whether it did. The game may
    // interrupt a move at any moment; the next call starts from what is on the screen then.
    virtual bool act() = 0;

    using Maker = std::unique_ptr<Strategy> (*)(Session&);
    static bool enter(Rank rank, const char* name, Maker make);
    static std::vector<std::unique_ptr<Strategy>> makeAll(Session& session);  // by rank

protected:
    // Takes a moment over a button that a finger can reach, and presses it. False if there is none.
    bool pressShown(const Ref<Object>& button, float reading = 1.2F);

    // Whether the view is another than at the last call: a new scene, or the level begun again. What a strategy
    // remembers of a puzzle belongs to the view that it was seen in.
    bool newView();
    // Whether the instruction line asks in any of these words: what it shows now, or what it showed last, since a
    // close-up puts the line away. How a player knows which puzzle lies before her.
    bool asked(std::initializer_list<std::string_view> words);
    const std::string& instruction();  // what the line shows now, or what it showed last

    Session& session;
    World& world;

private:
    Ref<Object> lastView_;
    std::string instruction_;  // the last that the line showed
    std::pair<long, long> instructionRead_{-1, -1};
};

}  // namespace bloom

#define REGISTER_STRATEGY(Type, rank)                     \
    [[maybe_unused]] static const bool registered##Type = \
        Strategy::enter(Strategy::Rank::rank, #Type,      \
                        [](Session& on) -> std::unique_ptr<Strategy> { return std::make_unique<Type>(on); });
