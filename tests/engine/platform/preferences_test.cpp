/*
 * Checks that saved preferences outlive restarts, a killed process, damaged files and a full disk,
 * and that settings fall back to their defaults. Each launch() opens the database in the test's
 * own folder anew, as a start of the game would, so what a test reads back comes from the file.
 * The kill and the full disk happen in child processes, which keeps the test program itself
 * unharmed.
 */
#include "engine/platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/platform/settings.h"
#include "support/temporary_folder.h"

using namespace engine;

namespace {

struct SavedGame : testing::Test {
    TemporaryFolder folder;
    std::string file = folder / "preferences.db";

    Preferences launch() const { return Preferences(openPreferenceDatabase(folder.path)); }
};

TEST_F(SavedGame, KeepsEachTypeAndReadsAnotherTypeAsTheDefault) {
    {
        Preferences saved = launch();
        saved.setInt("level", 12);
        saved.setFloat("water", 250);
        saved.setString("name", "Zoë'; DROP TABLE preferences");
        saved.setString("digits", "7");
        saved.setInt("gone", 1);
        saved.save();
        // Comes after the last save(), so the removal has to reach the file without another call.
        saved.remove("gone");
    }
    const Preferences saved = launch();
    EXPECT_EQ(saved.getInt("level"), 12);
    EXPECT_EQ(saved.getFloat("water"), 250);
    EXPECT_EQ(saved.getString("name"), "Zoë'; DROP TABLE preferences");
    EXPECT_FALSE(saved.has("gone"));
    EXPECT_EQ(saved.getInt("digits", -1), -1);
    EXPECT_EQ(saved.getInt("water", -1), -1);
    EXPECT_EQ(saved.getString("level", "none"), "none");
}

TEST_F(SavedGame, AKillLeavesAWholeFrameAndLosesAtMostTheLast) {
    constexpr int keys = 20;
    for (const int framesSeen : {1, 7, 60, 400}) {
        int news[2];
        ASSERT_EQ(pipe(news), 0);
        const pid_t game = fork();
        if (game == 0) {
            Preferences saved = launch();
            // Carries on from the last saved frame, so the numbers keep rising from one round to
            // the next. All keys get the same number, and a half-saved frame would show as a
            // mixture.
            for (int frame = saved.getInt("0") + 1;; ++frame) {
                for (int key = 0; key < keys; ++key) saved.setInt(std::to_string(key), frame);
                saved.save();
                // Reported after save() has returned, so a number that the parent reads is one
                // that must not be lost.
                if (write(news[1], &frame, sizeof frame) < 0) _exit(1);
            }
        }
        // While the parent kept this end open, read() would wait for ever after the child's death
        // and never return 0.
        close(news[1]);
        int lastSaved = 0;
        // Reads on after the kill to fetch the reports still in the pipe. The file may be a frame
        // ahead of the last one, if the kill fell between saving and reporting.
        for (int seen = 1; read(news[0], &lastSaved, sizeof lastSaved) > 0; ++seen)
            if (seen == framesSeen) kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        close(news[0]);

        const Preferences saved = launch();
        EXPECT_GE(saved.getInt("0"), lastSaved);
        for (int key = 1; key < keys; ++key) EXPECT_EQ(saved.getInt(std::to_string(key)), saved.getInt("0"));
    }
}

TEST_F(SavedGame, ADamagedFileIsSetAsideForTheCopyFromTheLastGoodStart) {
    launch().setInt("level", 5);
    // This start finds 5 in a good file before it writes 6, so 5 is what the copy holds and what
    // the starts below bring back.
    launch().setInt("level", 6);
    const std::string whole = *readFile(file);
    const std::vector<std::pair<std::string, std::string>> damages{
        {".damaged", "not a database at all"},
        {".damaged-2", whole.substr(0, 4096) + std::string(whole.size() - 4096, 'x')},
        {".damaged-3", whole.substr(0, 5000)},
        {".damaged-4", ""}};
    for (const auto& [ending, bytes] : damages) {
        writeFile(file, bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(launch().getInt("level"), 5) << ending;
        EXPECT_NE(testing::internal::GetCapturedStderr().find("damaged"), std::string::npos);
        EXPECT_EQ(launch().getInt("level"), 5);
    }
    // Each damaged file is kept byte for byte under an ending of its own, so a later one does not
    // overwrite an earlier one.
    for (const auto& [ending, bytes] : damages) EXPECT_EQ(readFile(file + ending), bytes);
}

TEST_F(SavedGame, PlaysOnWithAFullDiskAndCatchesUpWhenThereIsRoom) {
    launch().setInt("level", 5);
    const auto play = [this] {
        // A write past the size limit raises this signal, which would end the process. Ignored, it
        // lets the write fail with an error, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // Just the soft limit goes down; the hard one stays, or the limit could not be raised
        // again below.
        const rlimit little{1000, room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &little);
        Preferences saved = launch();
        saved.setInt("level", saved.getInt("level") + 1);
        saved.save();
        setrlimit(RLIMIT_FSIZE, &room);
        for (int frame = 0; frame < 200; ++frame) saved.save();
        // Leaves without running destructors, so the 6 must have been written by one of the save()
        // calls and not on closing.
        _exit(0);
    };
    EXPECT_EXIT(play(), testing::ExitedWithCode(0), "cannot be saved");
    EXPECT_EQ(launch().getInt("level"), 6);
}

TEST(Settings, ThePlayersFileOverridesUnlessItIsWrong) {
    const TemporaryFolder folder;
    writeFile(folder / "defaults", "host: ''\npage: first\n");
    const auto pageWith = [&](const char* overrides) {
        writeFile(folder / "own", overrides);
        return Settings::load(folder / "defaults", folder / "own").text("page");
    };
    EXPECT_EQ(pageWith("page: second"), "second");
    // The last one has a good page, but the unknown key beside it makes the whole file count for
    // nothing.
    for (const char* wrong : {"", "host: x", "page: [", "page: [a]", "- page", "page: second\nhots: x"})
        EXPECT_EQ(pageWith(wrong), "first") << wrong;
    const std::string deep = "page: " + std::string(50'000, '[');  // a reader that recursed would run out of stack
    EXPECT_EQ(pageWith(deep.c_str()), "first");
    // The defaults, unlike the player's own file, have to be there.
    EXPECT_THROW(Settings::load(folder / "missing", ""), ContentError);
}

}  // namespace
