// Measures the real scenes on this machine, at 1280x720 without multisampling. Prints `name value unit` lines.
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#endif

#include "core/flow/campaign.h"
#include "core/services/reference_manager.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/render/drawing.h"
#include "engine/render/rooms.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

constexpr std::string_view firstFrameOnly = "--first-frame", coldLoadOnly = "--cold-load";
constexpr int hospitalLevel = 49, houseLevel = 22, puzzleLevel = 70;
constexpr int firstLevel = 0;  // the first that a new player opens
constexpr int settlingLoads = 60;
constexpr float playingSeconds = 3;

float milliseconds(const std::function<void()>& work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
}

float percentile(std::vector<float> samples, float share) {
    std::ranges::sort(samples);
    return samples[static_cast<std::size_t>(share * static_cast<float>(samples.size() - 1))];
}

void print(std::string_view name, float value, std::string_view unit) {
    fmt::print("{} {:.2f} {}\n", name, value, unit);
}

float residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<float>(resident * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// What the allocator has handed out and not had back, from its pools or mapped on its own, whatever it keeps aside.
float heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<float>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

class DrawnSession : public Session {
public:
    DrawnSession() : Session({.pictures = true, .smooth = false}) { draw(true); }

    void draw(bool on) { world().service<Drawing>().everyFrame = on; }
    std::vector<float> frames(int count) {
        std::vector<float> costs;
        for (int frame = 0; frame < count; ++frame) {
            step();
            costs.push_back(lastFrameCost);
            gameThread += lastFrameProcessor;
        }
        return costs;
    }
    // Milliseconds of the game thread's processor time over every frame run by `frames`. It sets up the triangles of
    // a view and hands them over, and on a software renderer the setting up is done there, while the renderer's
    // threads fill them in.
    double gameThread = 0;
};

// Runs this program again with `options` and returns what it printed, so that nothing that this one has read, built or
// compiled is there for it.
std::string runFresh(const std::vector<std::string>& options) {
    std::vector<std::string> words{"/proc/self/exe"};
    words.insert(words.end(), options.begin(), options.end());
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    int pipe[2] = {-1, -1};
    if (::pipe(pipe) != 0) throw Failure("no pipe for a fresh run");
    posix_spawn_file_actions_t actions{};
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, words[0].c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string output;
    std::array<char, 256> buffer{};
    for (ssize_t got = 0; (got = read(pipe[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(got));
    close(pipe[0]);
    int status = -1;
    if (spawned == 0) waitpid(child, &status, 0);
    if (status != 0) throw Failure(fmt::format("the game did not run with {}", fmt::join(options, " ")));
    return output;
}

// From before the program is loaded until the menu has been drawn once.
float startTime() {
    return milliseconds([] { runFresh({std::string(firstFrameOnly)}); });
}

struct ColdLoad {
    float milliseconds = 0;
    float playingMegabytes = 0;  // resident after a few seconds of play
};

// In a fresh process: the menu drawn, then the level opened and played for a while.
ColdLoad coldLoad(int level) {
    std::istringstream printed(runFresh({std::string(coldLoadOnly), std::to_string(level)}));
    ColdLoad load;
    printed >> load.milliseconds >> load.playingMegabytes;
    if (!printed) throw Failure(fmt::format("no figures from the cold load of level {}", level));
    return load;
}

// The processor time of every thread of the game, the renderer's included, in milliseconds.
double processorMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Costs {
    std::vector<float> frames;  // milliseconds of real time each
    float processor = 0;        // milliseconds of all threads' time, on average, a frame
    float gameThread = 0;       // of which the game's own thread
};

Costs measuredFrames(DrawnSession& session, int count) {
    const double before = processorMilliseconds();
    const double gameBefore = session.gameThread;
    Costs costs{session.frames(count)};
    costs.processor = static_cast<float>((processorMilliseconds() - before) / count);
    costs.gameThread = static_cast<float>((session.gameThread - gameBefore) / count);
    return costs;
}

// Opens a level with her camera on, and with nothing that a tour of its rooms could end it by.
ReferenceManager& enterLevel(DrawnSession& session, int level) {
    session.draw(false);
    session.game().openLevel(level);
    session.step();
    const auto refs = session.world().instance<ReferenceManager>();
    Tester(session).playUntil(
        [&] { return refs->thirdPersonCam->activeInHierarchy() && refs->fpsCanvas->activeInHierarchy(); });
    session.run(3);
    refs->thirdPerson->tag = "Untagged";  // so that no checkpoint ends the tour
    session.draw(true);
    return *refs;
}

void stand(DrawnSession& session, ReferenceManager& refs, const Pose& pose) {
    refs.thirdPerson->setPose(pose);
    refs.thirdPersonCam->setRotation(pose.rotation);
    session.step();
}

// Stands her in the middle and the corners of every room, facing eight ways, and times the dearest of those views.
std::vector<float> worstView(DrawnSession& session, int level, std::string_view scene) {
    ReferenceManager& refs = enterLevel(session, level);
    std::vector<std::pair<float, Pose>> views;
    int triangles = 0;
    for (const Room* room : session.world().findAll<Room>())
        for (const vec3 part : {vec3(0), vec3(1, 0, 1), vec3(-1, 0, 1), vec3(1, 0, -1), vec3(-1, 0, -1)}) {
            const vec3 wanted = room->object().toWorld(room->centre + room->size * part * 0.3F) * vec3(1, 0, 1);
            const auto place = session.world().system<Navigation>().mesh().nearestPoint(wanted);
            for (int yaw = 0; place && yaw < 360; yaw += 45) {
                const Pose pose{*place, euler(0, static_cast<float>(yaw), 0)};
                stand(session, refs, pose);
                views.emplace_back(percentile(session.frames(2), 0), pose);
                triangles = std::max(triangles, session.world().service<Drawing>().trianglesDrawn());
            }
        }
    // One slow frame may be chance, so the dearest few get a second look.
    std::ranges::sort(views, std::greater(), &std::pair<float, Pose>::first);
    views.resize(8);
    for (auto& [cost, pose] : views) {
        stand(session, refs, pose);
        cost = percentile(session.frames(15), 0.5F);
    }
    const Pose worst = std::ranges::max(views, {}, &std::pair<float, Pose>::first).second;
    log::info("{}: worst view at {:.2f}, {:.2f} facing {:.0f}", scene, worst.position.x, worst.position.z,
              eulerAngles(worst.rotation).y);
    stand(session, refs, worst);
    const Costs costs = measuredFrames(session, 400);
    print(fmt::format("{}_frame_ms_p50", scene), percentile(costs.frames, 0.5F), "ms");
    print(fmt::format("{}_frame_ms_p99", scene), percentile(costs.frames, 0.99F), "ms");
    print(fmt::format("{}_frame_cpu_ms", scene), costs.processor, "ms");
    print(fmt::format("{}_frame_game_thread_ms", scene), costs.gameThread, "ms");
    print(fmt::format("{}_most_triangles", scene), static_cast<float>(triangles), "triangles");
    return costs.frames;
}

// One view, drawn again and again: to compare builds, by the clock or by the instructions counted under callgrind
// (which then counts only these frames, every thread's), and to take its picture.
void measureView(int level, const Pose& pose, int count, const std::string& picture) {
    DrawnSession session;
    ReferenceManager& refs = enterLevel(session, level);
    const auto place = session.world().system<Navigation>().mesh().nearestPoint(pose.position);
    stand(session, refs, {place.value_or(pose.position), pose.rotation});
    session.frames(10);
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_ZERO_STATS;
#endif
    const Costs costs = measuredFrames(session, count);
#if __has_include(<valgrind/callgrind.h>)
    CALLGRIND_DUMP_STATS_AT("view");
#endif
    print("view_frame_ms_p50", percentile(costs.frames, 0.5F), "ms");
    print("view_frame_ms_p99", percentile(costs.frames, 0.99F), "ms");
    print("view_frame_cpu_ms", costs.processor, "ms");
    print("view_frame_game_thread_ms", costs.gameThread, "ms");
    print("view_triangles", static_cast<float>(session.world().service<Drawing>().trianglesDrawn()), "triangles");
    if (!picture.empty()) session.savePicture(picture);
}

// In a window on the display, paced as the game paces itself, the tester plays each level from its beginning, again
// if need be, until she has walked for `seconds`; every interval between two frames shown is counted, from when her
// camera first shows until the level's success panel. `noted`, it says what each interval over 17.5 ms held: reading
// what the renderer's compiler holds takes a few tenths of a millisecond a frame, so it is not done otherwise.
void measureWindow(const std::vector<int>& levels, float seconds, bool noted) {
    constexpr float walking = 0.3F;  // metres a second; slower is turning on the spot or being set down
    for (const int level : levels) {
        Session session({.window = true});
        auto& notes = session.world().service<Drawing>().notes;
        if (noted) notes.emplace();
        // The intervals, and the same without what the playtest worked out between the two frames, which a player's
        // game does not spend.
        std::vector<float> intervals, walked, work, playtest, intervalsOwn, walkedOwn;
        float walkedFor = 0;
        // Of the frames whose own work took longer than 17.5 ms: those in which the renderer compiled, and those in
        // which a picture or a surface was first handed over to it.
        int lateCompiling = 0, lateFirstDrawn = 0;
        for (int round = 0; walkedFor < seconds && round < 6; ++round) {
            session.game().openLevel(level);
            session.step();
            const auto refs = session.world().instance<ReferenceManager>();
            Tester tester(session);
            tester.playUntil([&] { return refs->thirdPersonCam->activeInHierarchy(); });
            auto last = std::chrono::steady_clock::now();
            vec3 was = refs->thirdPerson->position();
            session.afterFrame = [&, watch = session.afterFrame] {
                const auto now = std::chrono::steady_clock::now();
                const float interval = std::chrono::duration<float, std::milli>(now - std::exchange(last, now)).count();
                const float played = std::max(0.0F, interval - session.lastFrameCost - session.lastWaited);
                intervals.push_back(interval);
                intervalsOwn.push_back(interval - played);
                playtest.push_back(played);
                work.push_back(session.lastFrameCost);
                const vec3 at = refs->thirdPerson->position();
                const bool moving = glm::distance(at, std::exchange(was, at)) > walking * interval / 1000;
                if (moving) {
                    walked.push_back(interval);
                    walkedOwn.push_back(interval - played);
                    walkedFor += interval / 1000;
                }
                if (!notes) return watch();
                if (interval - played > 17.5F) {
                    lateCompiling += notes->compilerPagesRead > 0 ? 1 : 0;
                    lateFirstDrawn += notes->pictures + notes->surfaces > 0 ? 1 : 0;
                }
                if (interval > 17.5F)
                    log::info(
                        "level {} at {:.1f} s{}: {:.1f} ms since the frame before; its own work {:.1f} ms, {:.1f} of "
                        "them this thread's processor time; the playtest's {:.1f} ms; first handed over {} "
                        "pictures and {} surfaces; {} pages of the compiler read back; memory given back in {:.1f} "
                        "ms; the compiler let go in {:.1f} ms",
                        level, session.clock(), moving ? ", walking" : "", interval, session.lastFrameCost,
                        session.lastFrameProcessor, played, notes->pictures, notes->surfaces, notes->compilerPagesRead,
                        notes->gaveBackMs, notes->letCompilerGoMs);
                watch();
            };
            tester.finishLevel();
        }
        if (intervals.empty()) throw Failure(fmt::format("level {} showed no frame", level));
        const auto longest = [](const std::vector<float>& samples) {
            return samples.empty() ? 0.0F : std::ranges::max(samples);
        };
        const auto over = [](const std::vector<float>& samples) {
            return static_cast<float>(std::ranges::count_if(samples, [](float interval) { return interval > 17.5F; }));
        };
        const std::string name = fmt::format("window_{}", level);
        print(name + "_walked_s", walkedFor, "s");
        print(name + "_frames", static_cast<float>(intervals.size()), "frames");
        print(name + "_frame_ms_p50", percentile(work, 0.5F), "ms");  // the game's and the renderer's, without the wait
        print(name + "_frame_ms_p99", percentile(work, 0.99F), "ms");
        print(name + "_swap_ms_p50", percentile(intervals, 0.5F), "ms");
        print(name + "_swap_ms_p99", percentile(intervals, 0.99F), "ms");
        print(name + "_swap_ms_max", longest(intervals), "ms");
        print(name + "_swaps_over_17_5_ms", over(intervals), "frames");
        print(name + "_walking_swap_ms_max", longest(walked), "ms");
        print(name + "_walking_swaps_over_17_5_ms", over(walked), "frames");
        print(name + "_playtest_ms_p99", percentile(playtest, 0.99F), "ms");
        print(name + "_playtest_ms_max", longest(playtest), "ms");
        print(name + "_swaps_over_17_5_ms_without_playtest", over(intervalsOwn), "frames");
        print(name + "_walking_swaps_over_17_5_ms_without_playtest", over(walkedOwn), "frames");
        if (noted) {
            print(name + "_late_compiling", static_cast<float>(lateCompiling), "frames");
            print(name + "_late_first_drawn", static_cast<float>(lateFirstDrawn), "frames");
        }
        std::fflush(stdout);
    }
}

// The menu and the three scenes in turn, a few frames each.
float loadScenes(Session& session, int count) {
    for (int i = 0; i < count; ++i) {
        if (i % 4 == 0)
            session.game().openMenu();
        else
            session.game().openLevel(std::array{hospitalLevel, houseLevel, puzzleLevel}[i % 4 - 1]);
        for (int frame = 0; frame < 3; ++frame) session.step();
        session.heard.clear();  // the session's own record, which would grow with every load
    }
    return residentMegabytes();
}

// Run in a fresh process: times the level's opening after the menu, then plays on for a few seconds, drawn.
void coldLoadAndPlay(int level) {
    DrawnSession session;
    session.game().openMenu();
    session.step();
    const float took = milliseconds([&] {
        session.game().openLevel(level);
        session.frames(2);
    });
    session.run(playingSeconds);
    fmt::print("{} {}\n", took, residentMegabytes());
    std::fflush(stdout);
}

// Each from a cold start, three times, by the median: the first level that a player opens, the heaviest of the three
// scenes, and the resident size while playing in the dearest of them.
void measureColdLoads() {
    const auto median = [](int level) {
        std::array runs{coldLoad(level), coldLoad(level), coldLoad(level)};
        return ColdLoad{
            percentile({runs[0].milliseconds, runs[1].milliseconds, runs[2].milliseconds}, 0.5F),
            percentile({runs[0].playingMegabytes, runs[1].playingMegabytes, runs[2].playingMegabytes}, 0.5F)};
    };
    print("first_load_ms", median(firstLevel).milliseconds, "ms");
    ColdLoad heaviest;
    for (const int level : {hospitalLevel, houseLevel, puzzleLevel}) {
        const ColdLoad load = median(level);
        heaviest = {std::max(heaviest.milliseconds, load.milliseconds),
                    std::max(heaviest.playingMegabytes, load.playingMegabytes)};
    }
    print("scene_load_ms", heaviest.milliseconds, "ms");
    print("playing_rss_mb", heaviest.playingMegabytes, "MB");
}

void measureDrawing() {
    DrawnSession session;
    session.game().openMenu();
    session.step();
    // The renderer meets the three scenes once before any view is timed.
    for (const int level : {hospitalLevel, houseLevel, puzzleLevel}) {
        session.game().openLevel(level);
        session.frames(2);
    }

    const std::vector<float> house = worstView(session, houseLevel, "house");
    const std::vector<float> hospital = worstView(session, hospitalLevel, "hospital");
    print("frame_ms_p50", std::max(percentile(house, 0.5F), percentile(hospital, 0.5F)), "ms");
    print("frame_ms_p99", std::max(percentile(house, 0.99F), percentile(hospital, 0.99F)), "ms");

    // The software renderer's own stores fill up over the first few dozen loads, so the growth is counted from after
    // them; they still give back and take again a few megabytes now and then.
    const float settled = loadScenes(session, settlingLoads);
    print("rss_growth_mb", loadScenes(session, 100) - settled, "MB");
}

// The game's own memory, with no renderer to hold stores of its own, by what the allocator has handed out: the
// resident size also moves as the system takes back pages and hands them out again.
void measureMemory() {
    Session session;
    session.game().openMenu();
    loadScenes(session, settlingLoads);
    const float settled = heapMegabytes();
    loadScenes(session, 100);
    print("heap_growth_mb", heapMegabytes() - settled, "MB");
}

// The memory after every `every` loads, drawn and then with nothing drawn, to see whether it levels off.
void measureLoads(int count, int every) {
    for (const bool drawn : {true, false}) {
        std::unique_ptr<Session> session = drawn ? std::make_unique<DrawnSession>() : std::make_unique<Session>();
        session->game().openMenu();
        session->step();
        for (int done = 0; done < count; done += every) {
            loadScenes(*session, every);
            fmt::print("{} loads {} rss {:.2f} heap {:.2f} MB\n", drawn ? "drawn" : "undrawn", done + every,
                       residentMegabytes(), heapMegabytes());
            std::fflush(stdout);
        }
    }
}

void measureLogic() {
    std::vector<float> costs;
    for (const int level : {0, 4, 24, hospitalLevel, 12, puzzleLevel, 91}) {
        Session session;
        session.game().openLevel(level);
        session.run(0.1F);
        Tester tester(session);
        session.afterFrame = [&, watch = session.afterFrame] {
            costs.push_back(session.lastFrameCost);
            watch();
        };
        tester.finishLevel();
    }
    print("logic_ms_p50", percentile(costs, 0.5F), "ms");
    print("logic_ms_p99", percentile(costs, 0.99F), "ms");
}

}  // namespace
}  // namespace bloom

int main(int argc, char** argv) try {
    using namespace bloom;
    const bool verbose = argc > 1 && std::string_view(argv[argc - 1]) == "--verbose";
    if (verbose) {
        log::setLevel(log::Level::info);
        --argc;
    }
    if (argc == 2 && argv[1] == firstFrameOnly) {
        DrawnSession session;
        session.game().openMenu();
        session.step();
        std::_Exit(0);
    }
    if (argc == 3 && argv[1] == coldLoadOnly) {
        coldLoadAndPlay(std::stoi(argv[2]));
        std::_Exit(0);
    }
    if (argc == 3 && std::string_view(argv[1]) == "--loads") {
        measureLoads(std::stoi(argv[2]), 20);
        return 0;
    }
    if ((argc == 7 || argc == 8) && std::string_view(argv[1]) == "--view") {
        const Pose pose{{std::stof(argv[3]), 0, std::stof(argv[4])}, euler(0, std::stof(argv[5]), 0)};
        measureView(std::stoi(argv[2]), pose, std::stoi(argv[6]), argc == 8 ? argv[7] : "");
        return 0;
    }
    if ((argc == 3 || argc == 4) && std::string_view(argv[1]) == "--window") {
        std::vector<int> levels;
        std::istringstream list(argv[2]);
        for (std::string level; std::getline(list, level, ',');) levels.push_back(std::stoi(level));
        measureWindow(levels, argc == 4 ? std::stof(argv[3]) : 20, verbose);
        return 0;
    }
    if (argc > 1)
        throw std::invalid_argument(
            "usage: bench [--loads N | --view LEVEL X Z YAW FRAMES [PICTURE] | --window LEVEL,... [SECONDS]] "
            "[--verbose]");
    print("start_ms", percentile({startTime(), startTime(), startTime()}, 0.5F), "ms");
    measureColdLoads();
    measureLogic();
    measureDrawing();
    measureMemory();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    print("peak_rss_mb", static_cast<float>(usage.ru_maxrss) / 1024, "MB");
    return 0;
} catch (const std::exception& error) {
    engine::log::error("{}", error.what());
    return 1;
}
