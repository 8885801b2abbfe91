#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "playtest/tester.h"
#include "support/temporary_folder.h"

namespace bloom {
namespace {

namespace fs = std::filesystem;

// A change to a level's file, as a careless edit could make it.
struct Edit {
    std::string from, to;
};

struct Staged {
    const char* fault;
    int level;
    std::vector<Edit> edits;
    const char* stuck;  // in the playtest's report: where a player gives up, not a broken scene
};

// The game's content with one level's file changed, in a folder of its own; everything else is the game's.
Folders withChangedLevel(const TemporaryFolder& folder, int level, const std::vector<Edit>& edits) {
    Folders folders = Folders::besideProgram();
    const fs::path real = std::exchange(folders.content, folder.path);
    for (const auto& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "levels") fs::create_symlink(entry, folder / entry.path().filename().string());
    fs::create_directory(folder / "levels");
    const std::string prefix = fmt::format("{:03}-", level);
    for (const auto& entry : fs::directory_iterator(real / "levels")) {
        const std::string name = entry.path().filename();
        const std::string copy = folder / ("levels/" + name);
        if (!name.starts_with(prefix) || name.ends_with(".casual.yaml")) {
            fs::create_symlink(entry, copy);
            continue;
        }
        std::string text = readFile(entry.path()).value();
        for (const Edit& edit : edits) {
            const auto at = text.find(edit.from);
            if (at == std::string::npos) throw std::runtime_error(name + " no longer holds: " + edit.from);
            text.replace(at, edit.from.size(), edit.to);
        }
        writeFile(copy, text);
    }
    return folders;
}

// Why the playtest gave up on the level, or nothing if it finished it.
std::optional<std::string> playtest(const Folders& folders, int level) {
    Session session({.folders = folders});
    session.saved().removeAll();
    session.game().openLevel(level);
    try {
        Tester(session).finishLevel();
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.what();
    }
}

void PrintTo(const Staged& staged, std::ostream* out) { *out << "level " << staged.level << ", " << staged.fault; }

class StagedFault : public testing::TestWithParam<Staged> {};

// Each copy would leave a player stuck, and so must fail; the level as it is must pass.
TEST_P(StagedFault, FailsTheCopyAndPassesTheRealLevel) {
    const Staged& staged = GetParam();
    TemporaryFolder folder;
    const auto copy = playtest(withChangedLevel(folder, staged.level, staged.edits), staged.level);
    EXPECT_TRUE(copy) << "the playtest finished level " << staged.level << " with " << staged.fault;
    if (copy) {
        EXPECT_NE(copy->find(staged.stuck), std::string::npos) << *copy;
    }
    const auto real = playtest(Folders::besideProgram(), staged.level);
    EXPECT_FALSE(real) << *real;
}

const Staged staged[] = {
    // Her handbag's place on the kitchen table, with no ghost of the bag, no name and no pin on the minimap.
    {"its target moved to a table in another room, unseen and unpinned",
     3,
     {{"handBagPos: /House/Bedroom/DressingTable/Top", "handBagPos: /House/Kitchen/DiningTable/Top"},
      {"handPurseObj: levels/handbag_place", "handPurseObj: things/place"},
      {"\nwith:\n", "\nwith:\n  /Registry: {components: {ReferenceManager: {itemPrefabTemp: ~}}}\n"}},
     "nothing that shows leads to /HomeAgain/"},
    // The button held down to rub her hands, with its disc, its face, its icon and its "Hold" all clear.
    {"a button that draws nothing and ends the level",
     90,
     {{"\nwith:\n",
       "\nwith:\n"
       "  Washing/RubButton: {components: {Image: {tint: ffffff00}}}\n"
       "  Washing/RubButton/Face: {components: {Image: {tint: 58b6ee00}}}\n"
       "  Washing/RubButton/Icon: {components: {Image: {tint: ffffff00}}}\n"
       "  Washing/RubButton/Hold: {components: {Image: {tint: 58b6ee00}}}\n"
       "  Washing/RubButton/Hold/Label: {components: {Text: {text: \"\"}}}\n"}},
     "nothing is left for the player to do after \"Keep swiping"},
    // A piece of litter below the camera that looks down on the carpet.
    {"litter off the bottom of the screen",
     57,
     {{"Vacuuming/Litter1: {position: [-1.0, 0.02, -0.45]}", "Vacuuming/Litter1: {position: [0, 0.02, 1.25]}"}},
     "nothing is left for the player to do after \"Tap anywhere on the carpet"},
    // The stick and the look area go away as the opening ends, and nothing brings them back.
    {"the player left without control after the opening",
     3,
     {{"7: [Hearts.hide, animEndCall]", "7: [Hearts.hide, animEndCall, /Hud/Controls.hide]"}},
     "has had nothing to do and no control for 10 s, after \"Go to your bedroom"},
    // The rub's own end calls the level's success, and then the level calls it again.
    {"a second success before the next level",
     90,
     {{"args: {onDone: ~}", "args: {onDone: /Conductor.Success}"}},
     "success came twice"},
};
INSTANTIATE_TEST_SUITE_P(Playtest, StagedFault, testing::ValuesIn(staged));

}  // namespace
}  // namespace bloom
