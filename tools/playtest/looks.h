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
    std::optional<int> price() const;        // the gems that it asks: a number alone, beside a gem
};

Look lookOf(Session& session, const Object& thing);
// How much of a filled picture is drawn, along the way that it fills: of a bar, the length of its coloured part over
// the length of its place; of a ring, the share of the circle. Nothing for a picture that is drawn whole, or that
// shows nowhere on the screen.
std::optional<float> shownFill(const ShownWidget& item, vec2 screen);
// Whether these words show anywhere on the screen, plainly enough to be read.
bool wordsShown(Session& session, std::string_view text);
// The first button that shows with a look of this kind, where a finger can reach it.
std::optional<Pressable> shownButton(Session& session, const std::function<bool(const Look&)>& kind);
// Waits for such a button to show and come to rest, since one that is still flying in would slip from under the
// finger, and taps it. False if none did in time.
bool tapWhenStill(Session& session, const std::function<bool(const Look&)>& kind, float waitAtMost = 10);

// The button that uses what the centre dot is on: a hand on a green disc. A level's own button may show a hand too,
// on another colour.
bool isActionButton(const Look& look);
// A level's button that wants a finger held on it: a big disc under the word "Hold".
bool isHoldButton(const Look& look);
// The pause: its two bars, in the top right corner.
bool isPauseButton(const Look& look, vec2 screen);
// The pause panel's way out: "Home", with a house.
bool isHomeButton(const Look& look);
// The offer to skip the level for a video: "Skip", with a film.
bool isSkipButton(const Look& look);
// The refill panel's rest, which costs levels: "Rest instead: ...".
bool isRestButton(const Look& look);
// The gem counter: a gem and a plus.
bool isWallet(const Look& look);
// An offer of a refill: a card with the need's picture, what it gives and its price in gems.
bool isRefillOffer(const Look& look);
// A need's bar: its drop or its apple by a part-filled bar, high on the screen.
bool isNeedsBar(const Look& look, std::string_view icon, vec2 screen);
// What a player taps to hear the next line: the prompt that asks for it, or the narration's box of words with the
// arrow that says more is to come.
bool asksToGoOn(const Look& look);
// A chapter's medallion on the map: its picture, with the chapter's number on a tag. Locked, it shows a padlock;
// finished, a gold star.
std::optional<int> chapterShown(const Look& look);
bool isLockedChapter(const Look& look);
bool isFinishedChapter(const Look& look);
// What starts the story or a chapter, on the menu and on a chapter's panel: a play sign with words beside it.
bool isPlayButton(const Look& look);
// The cross that closes a card or a panel.
bool isCloseButton(const Look& look);
// The controls that stand on the screen through every level, as a player comes to know them by their look and their
// place: the skip, the gems, the needs' meters at the top, the pause in the top right corner, and the green hand that
// uses what the dot is on. None of them plays the level on.
bool isStandingControl(const Look& look, vec2 screen);

}  // namespace bloom
