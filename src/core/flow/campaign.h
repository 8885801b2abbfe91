// The story's levels and chapters, and how far the player has come along them.
#pragma once

#include <array>
#include <optional>

#include "engine/world/component.h"

namespace engine {
class Preferences;
}

namespace bloom {

using namespace engine;

enum SceneIndex { menuScene, hospitalScene, houseScene, puzzleScene };

struct Chapter {
    int number, first, last;

    int length() const { return last - first + 1; }
};

inline constexpr int lastLevel = 97;
inline constexpr std::array<Chapter, 5> chapters{{{1, 0, 4}, {2, 5, 21}, {3, 22, 54}, {4, 55, 81}, {5, 82, lastLevel}}};

constexpr bool isLevel(int level) { return level >= 0 && level <= lastLevel; }
const Chapter& chapterOf(int level);         // the nearest one, for a number that is no level
const Chapter* chapterNumbered(int number);  // null outside 1 to 5
SceneIndex sceneOfLevel(int level);

// Which level is in play and what finishing it changes: `world().system<LevelRoad>()`. There are three roads. On the
// frontier the level is "currentLevel", in a replay it is "ultimateLevel", and a test leaves the saved progress alone.
class LevelRoad : public System {
public:
    std::optional<int> testLevel;  // until the menu is reached

    explicit LevelRoad(World& world);

    // Both give the scene to load. The second makes the saved game one that has got exactly that far.
    SceneIndex beginTest(int level);
    SceneIndex placeFrontierAt(int level);

    int level() const;
    int frontier() const;  // the highest level that the player may play
    bool onFrontierRoad() const;
    bool finished(const Chapter& chapter) const;
    int levelsDone(const Chapter& chapter) const;

    // Sets the road for a chapter's play button and gives the level; nothing if the chapter has not been reached.
    std::optional<int> enter(const Chapter& chapter);
    void recordSuccess();
    void recordSkip();
    std::optional<SceneIndex> advance();             // to the next level; gives the scene to load
    std::optional<SceneIndex> fallBack(int levels);  // that many levels before this one; gives the scene to load
    // Whether the menu is coming up because the last level of a chapter was won, with the next chapter to begin.
    bool justFinishedChapter() const { return justFinishedChapter_; }

private:
    void setLevel(int level);

    Preferences& saved_;
    bool justFinishedChapter_ = false;
};

}  // namespace bloom
