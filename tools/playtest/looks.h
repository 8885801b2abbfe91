#pragma once

#include <string>
#include <vector>

#include "playtest/session.h"

namespace bloom {

// What a button or a panel draws on the screen, as a player reads it: its pictures with their colours, its words, how
// full a bar of it shows, and where it stands.
struct Look {
    struct Picture {
        std::string name;
        Colour tint;
    };
    std::vector<Picture> pictures;
    std::vector<std::string> words;
    Area drawn{vec2(1e9F), vec2(-1e9F)};
    std::optional<float> filled;  // the share that a bar of it shows filled, if it has one

    bool shows(std::string_view picture) const;
    bool says(std::string_view text) const;  // words that are exactly these
    std::optional<int> number() const;       // the first number in its words
};

Look lookOf(Session& session, const Object& thing);

// The button that uses what the centre dot is on: a hand on a green disc. A level's own button may show a hand too,
// on another colour.
bool isActionButton(const Look& look);

}  // namespace bloom
