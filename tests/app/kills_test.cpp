// The game is killed again and again at random moments of play, and each time the saved game must be as it was at the
// end of the last frame that was stored, or of the one that was being stored: no finished level, gem or purchase is
// lost, and no purchase is ever stored half done.
#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/base/data.h"
#include "engine/base/files.h"
#include "engine/platform/preferences.h"
#include "playtest/tester.h"
#include "support/temporary_folder.h"

namespace bloom {
namespace {

// What must never be lost: the level road, the gems, and what the store has sold.
std::vector<std::string> keptKeys() {
    std::vector<std::string> keys = {"currentLevel", "unlockedMax", "ultimateLevel", "chapter", "totalGems"};
    for (int chapter = 1; chapter <= 5; ++chapter) keys.push_back(fmt::format("localLevel{}", chapter));
    const Data store = Data::load(Folders::besideProgram().content + "/store.yaml");
    for (const Data& category : store.map())
        for (std::size_t index = 0; index < category["items"].list().size(); ++index) {
            keys.push_back(fmt::format("{}{}", category.key, index));
            keys.push_back(fmt::format("{0}{1}{1}", category.key, index));
            keys.push_back(fmt::format("locked{}{}", category.key, index));
        }
    return keys;
}

std::string snapshot(const Preferences& saved, const std::vector<std::string>& keys) {
    std::string written;
    for (const std::string& key : keys)
        if (saved.has(key)) written += fmt::format("{}={} ", key, saved.getInt(key, -1));
    return written;
}

std::string storedSnapshot(const std::string& folder, const std::vector<std::string>& keys) {
    const Preferences saved(openPreferenceDatabase(folder));
    return snapshot(saved, keys);
}

void tell(int pipe, const std::string& line) {
    const std::string whole = line + "\n";
    for (std::size_t sent = 0; sent < whole.size();) {
        const ssize_t written = write(pipe, whole.data() + sent, whole.size() - sent);
        if (written <= 0) _exit(2);
        sent += std::size_t(written);
    }
}

// Runs last at the end of each frame, when the frame's changes wait to be stored: tells them if they changed.
class Announcer : public System {
public:
    Announcer(World& world, std::vector<std::string> keys, int pipe)
        : world_(world), keys_(std::move(keys)), pipe_(pipe) {}
    int order() const override { return 1'000'000; }
    void onFrameEnd() override {
        std::string now = snapshot(world_.service<Preferences>(), keys_);
        if (now != last_) tell(pipe_, "P " + (last_ = std::move(now)));
    }

private:
    World& world_;
    std::vector<std::string> keys_;
    int pipe_;
    std::string last_;
};

bool shown(Session& session, std::string_view path) {
    const Object* object = session.world().top().find(path);
    return object && object->activeInHierarchy();
}

void pressIfThere(Session& session, std::string_view path) {
    if (const Object* button = session.world().top().find(path)) session.tryPress(*button);
    session.run(0.4F);
}

// In the menu: into the store, and buys whatever takes its fancy if the gems allow.
void shop(Session& session, Random& random) {
    session.run(1);
    if (shown(session, "DailyReward/Panel")) session.press("DailyReward/Close");
    if (!session.canvases().pointToPress(session.at("Overlay/StoreButton")))
        pressIfThere(session, "Menu/ChapterMap/MapControls/Home");
    session.press("Overlay/StoreButton");
    session.run(1);
    for (const int slot : {random.range(0, 3), random.range(0, 4), random.range(1, 7)})
        pressIfThere(session, fmt::format("Store/Slot{}", slot));
    if (shown(session, "Store/Buy")) session.press("Store/Buy");
    session.run(random.range(0.F, 1.F));
    session.press("Store/Screen/Close");
}

// A visit to the store, then the levels in a row. Each frame says "P" and what it will store when that changed, and
// "S" once it has stored it.
void playOn(Session& session, std::uint64_t seed, int pipe, std::string& doing) {
    std::set<int> levels;
    for (const std::string& name : namesBelow(Folders::besideProgram().content + "/levels", ".yaml"))
        levels.insert(std::stoi(name));
    session.world().addSystem(std::make_unique<Announcer>(session.world(), keptKeys(), pipe));
    Random random(seed);
    session.game().openMenu();
    doing = "shopping";
    session.afterFrame = [pipe] { tell(pipe, "S"); };
    shop(session, random);
    Tester tester(session);
    session.afterFrame = [pipe, watch = session.afterFrame] {
        watch();
        tell(pipe, "S");
    };
    for (;;) {
        // The menu's play button goes on at the frontier, even when a level was finished but not yet left.
        const int level = session.saved().getInt("unlockedMax");
        if (!levels.contains(level)) {
            session.run(1);
            continue;
        }
        doing = fmt::format("going to level {}", level);
        tester.playOnTo(level);
        doing = fmt::format("playing level {}", level);
        tester.finishLevel();
    }
}

// The game, from the saved game on, until it is killed. Whatever stops it earlier is told as "F" and the reason.
[[noreturn]] void playUntilKilled(const std::string& folder, std::uint64_t seed, int pipe) {
    std::string doing = "starting";
    try {
        Session session({.seed = seed, .dataFolder = folder});
        try {
            playOn(session, seed, pipe, doing);
        } catch (const std::exception& error) {
            std::string seen;
            for (const Pressable& pressable : session.canvases().pressables())
                seen += " " + pressable.handler->object().path();
            throw std::runtime_error(fmt::format("{}; buttons:{}", error.what(), seen));
        }
    } catch (const std::exception& error) {
        tell(pipe, fmt::format("F {}: {}", doing, error.what()));
    }
    _exit(1);
}

int number(const std::string& snapshot, const std::string& key) {
    const std::size_t at = (" " + snapshot).find(" " + key + "=");
    return at == std::string::npos ? 0 : std::stoi(snapshot.substr(at + key.size() + 1));
}

using Clock = std::chrono::steady_clock;

// One saved game, played by one process after another, each killed at a random moment.
class SavedGame {
public:
    SavedGame(std::uint64_t seed, const std::vector<std::string>& keys) : seed_(seed), keys_(keys), random_(seed) {
        {
            Preferences first(openPreferenceDatabase(folder_.path));
            first.setString("player", "Amanda");
            first.setInt("totalGems", 3000);
        }
        known_ = storedSnapshot(folder_.path, keys_);
        begin();
    }

    int pipe() const { return pipe_; }
    int kills = 0;
    std::string known() const { return known_; }

    // Reads what the game has said, and kills it once it has played as long as was drawn for it.
    void hear() {
        char chunk[65536];
        const ssize_t got = read(pipe_, chunk, sizeof chunk);
        if (got > 0) take({chunk, std::size_t(got)});
        if (got == 0) ended_ = true;
        if (!failure_.empty()) ADD_FAILURE() << "saved game " << seed_ << ": " << std::exchange(failure_, {});
        if ((frames_ >= (atAMoment_ ? 3 * framesToPlay_ : framesToPlay_) || ended_) && !killAt_)
            killAt_ = Clock::now() + std::chrono::microseconds(random_.range(0, 3000));
    }

    // Gives false once it is done with.
    bool killIfDue() {
        if (!killAt_ || Clock::now() < *killAt_) return true;
        kill(child_, SIGKILL);
        int status = 0;
        waitpid(child_, &status, 0);
        for (char chunk[65536];;) {
            const ssize_t got = read(pipe_, chunk, sizeof chunk);
            if (got <= 0) break;
            take({chunk, std::size_t(got)});
        }
        close(pipe_);
        ++kills;
        check(WIFSIGNALED(status));
        if (kills == killsEach || testing::Test::HasFailure()) return false;
        begin();
        return true;
    }

    static constexpr int killsEach = 50;

private:
    void begin() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("no process");
        if (child_ == 0) {
            close(ends[0]);
            playUntilKilled(folder_.path, seed_ * 1000 + std::uint64_t(kills), ends[1]);
        }
        close(ends[1]);
        pipe_ = ends[0];
        fcntl(pipe_, F_SETFL, O_NONBLOCK);
        // Mostly within a level, now and then long enough to finish one; then at any moment of a frame.
        // A third of them while a purchase or a finished level is being stored.
        atAMoment_ = random_.unit() < 0.35F;
        const float chance = random_.unit();
        framesToPlay_ = chance < 0.25F ? random_.range(0, 60) : random_.range(60, chance < 0.8F ? 3000 : 8000);
        frames_ = 0;
        stored_ = pending_ = known_;
        buffer_.clear();
        killAt_.reset();
        ended_ = false;
    }

    void take(std::string_view told) {
        buffer_ += told;
        for (std::size_t end = 0; (end = buffer_.find('\n')) != std::string::npos; buffer_.erase(0, end + 1)) {
            const std::string_view line = std::string_view(buffer_).substr(0, end);
            if (line == "S") {
                stored_ = pending_;
                ++frames_;
            } else if (line.starts_with("P ")) {
                pending_ = line.substr(2);
                const bool spent = number(pending_, "totalGems") < number(stored_, "totalGems");
                const bool finished = number(pending_, "unlockedMax") > number(stored_, "unlockedMax");
                if (atAMoment_ && (spent || finished) && !killAt_)
                    killAt_ = Clock::now() + std::chrono::microseconds(random_.range(0, 400));
            } else if (line.starts_with("F ")) {
                failure_ = line.substr(2);
            }
        }
    }

    void check(bool killed) {
        SCOPED_TRACE(fmt::format("saved game {}, kill {} after frame {}", seed_, kills, frames_));
        EXPECT_TRUE(killed) << "the game ended by itself";
        const std::string now = storedSnapshot(folder_.path, keys_);
        EXPECT_TRUE(now == stored_ || now == pending_)
            << "\nstored: " << stored_ << "\nnext:   " << pending_ << "\nfound:  " << now;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << "it was damaged";
        known_ = now;
    }

    TemporaryFolder folder_;
    std::uint64_t seed_;
    const std::vector<std::string>& keys_;
    Random random_;
    pid_t child_ = -1;
    int pipe_ = -1, frames_ = 0, framesToPlay_ = 0;
    std::string known_, stored_, pending_, buffer_, failure_;
    std::optional<Clock::time_point> killAt_;
    bool ended_ = false, atAMoment_ = false;
};

TEST(Kills, NothingStoredIsLostAndNoPurchaseIsHalfDone) {
    const std::vector<std::string> keys = keptKeys();
    std::vector<std::unique_ptr<SavedGame>> games;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) games.push_back(std::make_unique<SavedGame>(seed, keys));
    std::vector<SavedGame*> playing;
    playing.reserve(games.size());
    for (const auto& game : games) playing.push_back(game.get());
    while (!playing.empty()) {
        std::vector<pollfd> watched;
        watched.reserve(playing.size());
        for (const SavedGame* game : playing) watched.push_back({game->pipe(), POLLIN, 0});
        poll(watched.data(), watched.size(), 1);
        for (std::size_t i = 0; i < playing.size(); ++i)
            if (watched[i].revents) playing[i]->hear();
        std::erase_if(playing, [](SavedGame* game) { return !game->killIfDue(); });
    }

    // The kills did land in play that stored something worth keeping.
    int levels = 0, purchases = 0;
    const Data store = Data::load(Folders::besideProgram().content + "/store.yaml");
    for (const auto& game : games) {
        EXPECT_EQ(game->kills, SavedGame::killsEach);
        levels += number(game->known(), "unlockedMax");
        for (const Data& category : store.map())
            for (std::size_t index = 1; index < category["items"].list().size(); ++index)
                purchases += number(game->known(), fmt::format("{}{}", category.key, index));
    }
    EXPECT_GT(levels, 0);
    EXPECT_GT(purchases, 0);
    fmt::print("{} kills; {} levels finished and {} purchases kept\n", 4 * SavedGame::killsEach, levels, purchases);
}

}  // namespace
}  // namespace bloom
