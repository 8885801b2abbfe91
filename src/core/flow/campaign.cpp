/*
 * Keeps the player's place in the story in the preferences and turns levels into scenes. Entering
 * a chapter picks the road, and that choice decides which key later reads and writes of the level
 * use. When a level ends, its result has to be recorded before advancing, because recording looks
 * at the level just played and advancing replaces it. A test level lives in memory alone and hides
 * the saved one until a chapter is entered.
 */
#include "core/flow/campaign.h"

#include <algorithm>

#include "engine/platform/preferences.h"

namespace bloom {
namespace {

// How many of a chapter's levels its replay has been through.
std::string replayCounter(int chapter) { return "localLevel" + std::to_string(chapter); }

}  // namespace

const Chapter& chapterOf(int level) {
    // Relies on the chapters being in ascending order: level 22 is past 4 and 21, so it stops at
    // the third, which ends at 54.
    for (const Chapter& chapter : chapters)
        if (level <= chapter.last) return chapter;
    return chapters.back();
}

const Chapter* chapterNumbered(int number) {
    return number >= 1 && number <= int(chapters.size()) ? &chapters[std::size_t(number - 1)] : nullptr;
}

SceneIndex sceneOfLevel(int level) {
    // Both lists must stay sorted for the binary search. A level in neither is played in the
    // house.
    constexpr std::array hospital{0, 1, 2, 23, 24, 25, 47, 48, 49, 81};
    constexpr std::array puzzles{6, 7, 8, 31, 51, 52, 53, 70, 71, 72, 73};
    if (std::ranges::binary_search(hospital, level)) return hospitalScene;
    return std::ranges::binary_search(puzzles, level) ? puzzleScene : houseScene;
}

LevelRoad::LevelRoad(World& world) : saved_(world.service<Preferences>()) {}

SceneIndex LevelRoad::beginTest(int level) {
    testLevel = level;
    return sceneOfLevel(level);
}

SceneIndex LevelRoad::placeFrontierAt(int level) {
    saved_.setInt("unlockedMax", level);
    enter(chapterOf(level));
    return sceneOfLevel(level);
}

bool LevelRoad::onFrontierRoad() const { return !testLevel && saved_.getInt("generalFlow") == 1; }

int LevelRoad::level() const {
    return testLevel ? *testLevel : saved_.getInt(onFrontierRoad() ? "currentLevel" : "ultimateLevel");
}

void LevelRoad::setLevel(int level) {
    if (testLevel)
        testLevel = level;
    else
        saved_.setInt(onFrontierRoad() ? "currentLevel" : "ultimateLevel", level);
}

int LevelRoad::frontier() const { return saved_.getInt("unlockedMax"); }

// The frontier cannot pass the last level, so the end of the story has a key of its own.
bool LevelRoad::finished(const Chapter& chapter) const {
    return frontier() > chapter.last || (frontier() == lastLevel && saved_.getInt("storyFinished") == 1);
}

int LevelRoad::levelsDone(const Chapter& chapter) const {
    // With the frontier at 30 the third chapter, which begins at 22, has 8 levels done. A frontier
    // before the chapter counts as its first level and gives 0.
    return finished(chapter) ? chapter.length() : std::max(frontier(), chapter.first) - chapter.first;
}

std::optional<int> LevelRoad::enter(const Chapter& chapter) {
    const bool holdsFrontier = frontier() >= chapter.first && !finished(chapter);
    // The test goes first, since setLevel would otherwise change the test level and not the saved
    // one. The road is likewise saved before setLevel, which chooses its key by it.
    testLevel.reset();
    justFinishedChapter_ = false;
    saved_.setInt("chapter", chapter.number);
    saved_.setInt("generalFlow", holdsFrontier);
    if (holdsFrontier) {
        setLevel(frontier());
    } else if (finished(chapter)) {
        const std::string counter = replayCounter(chapter.number);
        // A replay resumes where it stopped: in the first chapter, of five levels, a count of 3
        // gives level 3, while 5 means it was played through and starts again at 0.
        if (saved_.getInt(counter) < 0 || saved_.getInt(counter) >= chapter.length()) saved_.setInt(counter, 0);
        setLevel(chapter.first + saved_.getInt(counter));
    } else {
        // The chapter number and the replay road have been saved by now, but the level is left as
        // it was.
        return {};
    }
    return level();
}

void LevelRoad::recordSuccess() {
    const std::string counter = replayCounter(saved_.getInt("chapter"));
    // Counted before recordSkip, which at a chapter's last level sets the counter outright.
    if (onFrontierRoad()) saved_.setInt(counter, saved_.getInt(counter) + 1);
    recordSkip();
}

void LevelRoad::recordSkip() {
    if (testLevel || !isLevel(level())) return;
    const Chapter& chapter = chapterOf(level());
    // At a chapter's end too, so that its first replay begins at the beginning however many levels were skipped.
    if (!onFrontierRoad() || level() == chapter.last)
        saved_.setInt(replayCounter(chapter.number), level() - chapter.first + 1);
    // A second call for the same level stops here, as the frontier is by then one ahead.
    if (!onFrontierRoad() || level() != frontier()) return;
    if (level() < lastLevel)
        saved_.setInt("unlockedMax", level() + 1);
    else
        saved_.setInt("storyFinished", 1);
}

std::optional<SceneIndex> LevelRoad::advance() {
    const int done = level();
    if (!isLevel(done)) return {};
    const bool chapterEnds = done == chapterOf(done).last;
    // Winning level 21 on the frontier sets this, moves the level to 22 and leads to the menu.
    // After level 97 there is no next chapter, so it stays false.
    justFinishedChapter_ = chapterEnds && done < lastLevel && onFrontierRoad();
    setLevel(std::min(done + 1, lastLevel));
    return chapterEnds ? menuScene : sceneOfLevel(done + 1);
}

std::optional<SceneIndex> LevelRoad::fallBack(int levels) {
    if (!isLevel(level())) return {};
    if (onFrontierRoad() || testLevel) {
        setLevel(std::max(level() - levels - 1, 0));
        const auto scene = advance();
        justFinishedChapter_ = false;  // nothing was won
        return scene;
    }
    // A replay stays inside its chapter, and starts again at its beginning at the earliest.
    const Chapter& chapter = chapterOf(level());
    // From level 7, four back would be 3, but the second chapter begins at 5, so the replay goes
    // to 5 and its counter to 0. Saving the counter makes the next entry resume there.
    const int back = std::max(level() - levels, chapter.first);
    setLevel(back);
    saved_.setInt(replayCounter(chapter.number), back - chapter.first);
    return sceneOfLevel(back);
}

}  // namespace bloom
