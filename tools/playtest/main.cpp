// Plays the real game through touches alone, to show that it can be finished.
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "app/screen_size.h"
#include "core/flow/campaign.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "playtest/leaving.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// The counts decide how a run goes on: playCampaign stops once failed leaves zero, and main then
// exits with 1.
struct Tally {
    int passed = 0, failed = 0;

    void count(bool ok) { ++(ok ? passed : failed); }
};

// Reads "0-4,81", or "all" for every level that has a file.
std::vector<int> parseLevels(const std::string& text) {
    std::vector<int> levels;
    if (text == "all") {
        // stoi reads just the number that a name begins with, so several files of one level give
        // one entry. Only the last entry is compared, so such files must come next to each other
        // in the list.
        for (const std::string& name : namesBelow(Folders::besideProgram().content + "/levels", ".yaml"))
            if (levels.empty() || levels.back() != std::stoi(name)) levels.push_back(std::stoi(name));
        return levels;
    }
    for (const std::string& range : CLI::detail::split(text, ',')) {
        int first = -1, last = -1, used = 0;
        // %n notes how far the reading came and is not counted in the result. "4" returns 1 with
        // used at 1, so last becomes 4; "0-4" returns 2 with used at 3.
        if (std::sscanf(range.c_str(), "%3d%n-%3d%n", &first, &used, &last, &used) == 1) last = first;
        // Comparing used with the length refuses leftovers: "4x" and "4-" stop at 1 of 2
        // characters, and "1234" at 3 of 4, since %3d takes three at most.
        if (!isLevel(first) || !isLevel(last) || last < first || used != std::ssize(range))
            throw std::invalid_argument("--levels: \"" + range + "\" is not a level or a range of levels");
        // Order and repeats are kept as written: "0-2,1" gives 0, 1, 2, 1.
        for (int level = first; level <= last; ++level) levels.push_back(level);
    }
    return levels;
}

bool report(int level, const std::function<std::string()>& play) {
    bool ok = true;
    try {
        // play() runs before anything is printed, so a level that throws leaves only its FAILED
        // line.
        fmt::print("level {} ok {}\n", level, play());
    } catch (const std::exception& error) {
        fmt::print("level {} FAILED: {}\n", level, error.what());
        ok = false;
    }
    // Flushing matters around fork: text still in the buffer would be copied into the next child
    // and printed twice, and a later crash would lose it.
    std::fflush(stdout);
    return ok;
}

void listSounds(int level, const Session& session) {
    std::vector<std::pair<std::string, int>> played;
    for (const Session::Heard& sound : session.heard) {
        // A linear search keeps the clips in the order they were first heard: click, rain, click
        // prints "click x2 rain".
        const auto seen = std::ranges::find(played, sound.clip, &std::pair<std::string, int>::first);
        if (seen == played.end())
            played.emplace_back(sound.clip, 1);
        else
            ++seen->second;
    }
    std::string line;
    for (const auto& [clip, times] : played) line += times > 1 ? fmt::format(" {} x{}", clip, times) : " " + clip;
    fmt::print("level {} plays{}\n", level, line);
}

// What the line of a finished level says after "ok": how long it took, and the busiest frame if they were counted.
std::string outcome(Tester& tester, int triangleBudget) {
    // finishLevel has to come first, as it plays the level that the notes and the busiest frame
    // tell of.
    std::string line = fmt::format("{:.1f} s", tester.finishLevel());
    if (const std::string notes = tester.closeNotes(); !notes.empty()) line += "; " + notes;
    if (const auto& busiest = tester.busiest()) {
        const std::string drawn =
            fmt::format("at most {} triangles, {:.1f} s in, seen by {} at ({:.2f}, {:.2f}, {:.2f}) facing {:.0f}",
                        busiest->triangles, busiest->at, busiest->camera, busiest->eye.x, busiest->eye.y,
                        busiest->eye.z, busiest->yaw);
        // Thrown rather than returned, so that report counts the level as failed even though it
        // was finished. The message still says where the frame was seen.
        if (busiest->triangles > triangleBudget) throw Failure(fmt::format("{}, over {}", drawn, triangleBudget));
        line += ", " + drawn;
    }
    return line;
}

// Takes setup by value because the folder is changed for this level. Everything, from building the
// session on, happens inside report, so a game that cannot even start is a failed level and not
// the end of the run.
bool playLevel(int level, Session::Options setup, const Tester::Options& manner, bool leave, int triangleBudget) {
    return report(level, [&] {
        // Level 7 under "save" gets "save/level-007", so processes running side by side do not
        // write over each other's saves.
        if (!setup.dataFolder.empty()) setup.dataFolder += fmt::format("/level-{:03}", level);
        Session session(setup);
        // Clears what an earlier run may have left in the folder, before the level is opened.
        session.saved().removeAll();
        if (leave)
            return fmt::format(
                "{:.1f} s",
                Leaving(session, manner, setup.seed * 1000 + static_cast<std::uint64_t>(level)).leaveAndReplay(level));
        session.game().openLevel(level);
        Tester tester(session, manner);
        std::string line = outcome(tester, triangleBudget);
        if (manner.listSounds) listSounds(level, session);
        return line;
    });
}

// A process for each level: they run side by side, and one that crashes fails alone.
Tally playLevels(const std::vector<int>& levels, const Session::Options& setup, const Tester::Options& manner,
                 bool leave, int triangleBudget) {
    // Sets a failure that the child has already printed apart from any other ending, which reap
    // takes for a crash and reports itself.
    constexpr int failedStatus = 3;
    Tally tally;
    std::map<pid_t, int> running;
    const auto reap = [&] {
        int status = 0;
        // wait blocks until some child ends, in whatever order, and extract both finds its level
        // and frees its place in running.
        const int level = running.extract(wait(&status)).mapped();
        if (status != 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == failedStatus))
            report(level, []() -> std::string { throw Failure("the game crashed"); });
        tally.count(status == 0);
    };
    for (const int level : levels) {
        // hardware_concurrency may return 0 when it does not know; without the floor of 1, reap
        // would then wait with no child running.
        if (running.size() >= std::max(std::thread::hardware_concurrency(), 1U)) reap();
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("cannot start another process");
        // The child must exit here: if it went on, it would carry on with the loop and fork levels
        // of its own.
        if (child == 0) std::exit(playLevel(level, setup, manner, leave, triangleBudget) ? 0 : failedStatus);
        running[child] = level;
    }
    while (!running.empty()) reap();
    return tally;
}

// One session and one tester go through every level up to and including last, so each level starts
// from what the ones before left in the save. That is why the first failure ends the run. It all
// happens in this process, so a crash ends the run without a tally.
Tally playCampaign(int last, const Session::Options& setup, const Tester::Options& manner, int triangleBudget) {
    Tally tally;
    Session session(setup);
    session.saved().removeAll();
    session.game().openMenu();
    Tester tester(session, manner);
    for (int level = 0; level <= last && tally.failed == 0; ++level)
        tally.count(report(level, [&] {
            tester.playOnTo(level);
            return outcome(tester, triangleBudget);
        }));
    return tally;
}

}  // namespace
}  // namespace bloom

// NOLINTNEXTLINE(bugprone-exception-escape): only a misspelt option name throws before the try, on the first run
int main(int argc, char** argv) {
    using namespace bloom;
    // An empty levels means that the campaign was chosen.
    std::string levels, size = "1280x720";
    int campaign = 0, triangleBudget = 0;
    bool verbose = false, leave = false;
    Session::Options setup;
    Tester::Options manner;

    CLI::App command("Plays Little Bloom through touches alone.", "playtest");
    // Exactly one of the two options must be given.
    auto* what = command.add_option_group("what to play")->require_option(1);
    auto* levelsOption =
        what->add_option("--levels", levels, "Such as 0-4,81 or all; each from a fresh save placed at that level");
    what->add_option("--campaign", campaign, "From the first launch to the success of this level, on one save")
        ->check(CLI::Range(0, lastLevel));
    command.add_option("--fps", setup.fps, "Frames a second")->check(CLI::Range(10, 60));
    command.add_option("--size", size, "The screen's size, such as 1280x720");
    command.add_option("--seed", setup.seed, "For everything that is left to chance");
    command.add_option("--data-dir", setup.dataFolder, "Keep the saved game here, in place of any that is there");
    command.add_flag("--fumble", manner.fumble, "Mix in random taps, drags, walks, pauses and wrong objects");
    command
        .add_flag("--leave", leave,
                  "Leave each level at a random moment by Home, skip or a declined refill, check "
                  "where that leads, then play it again to its end")
        ->needs(levelsOption);
    command.add_option("--shots", manner.shotsFolder, "Put pictures of the play in this folder");
    command.add_flag("--sounds", manner.listSounds, "List the sounds that each level played");
    command
        .add_option("--triangles", triangleBudget,
                    "Draw every frame, say the most triangles that one drew, and fail a level that drew more than "
                    "this many")
        ->check(CLI::PositiveNumber);
    command.add_flag("--verbose", verbose, "Write the game's log");

    try {
        command.parse(argc, argv);
        if (verbose) log::setLevel(log::Level::info);
        setup.size = parseScreenSize(size);
        manner.countTriangles = triangleBudget > 0;
        // A clumsy or leaving player walks things into walls by chance, and the campaign plays the same levels
        // again: the close-up checks judge each level as it is played straight from its start.
        manner.closeLooks = !levels.empty() && !manner.fumble && !leave;
        // Counting triangles needs a window to draw in, even when no pictures are kept.
        setup.pictures = !manner.shotsFolder.empty() || manner.countTriangles;
        setup.smooth = !manner.shotsFolder.empty();  // counting needs no smoothing, and goes faster without it
        const Tally tally = levels.empty() ? playCampaign(campaign, setup, manner, triangleBudget)
                                           : playLevels(parseLevels(levels), setup, manner, leave, triangleBudget);
        fmt::print("{} passed, {} failed\n", tally.passed, tally.failed);
        return tally.failed == 0 ? 0 : 1;
    } catch (const CLI::Success& help) {
        return command.exit(help);
    } catch (const std::exception& error) {
        log::error("{}", error.what());
        return 1;
    }
}
