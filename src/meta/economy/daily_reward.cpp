/*
 * Hands out a series of gem gifts and keeps its progress in Preferences: a flag for each claimed
 * day, the number of the last one and the moment it was claimed. onStart compares that moment with
 * the wall clock to decide which lock to open. AddRewardGems pays a gift, writes the three entries
 * and closes every lock again. Meanwhile TimerUpdate reads the same entries once a second to write
 * the countdown. The moment is saved as text, so storedForm and readMoment must agree on its
 * layout.
 */
#include <charconv>
#include <ctime>

#include <fmt/chrono.h>

#include "core/overlay/overlay.h"
#include "engine/audio/audio.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/flourishes.h"
#include "engine/ui/text.h"
#include "meta/economy/wallet.h"

namespace bloom {
namespace {

// One gift: gems is the amount paid, while flying and increment are passed on to the wallet's
// AddGemsNow routine.
struct Day {
    int gems, flying, increment;
};
constexpr Day days[] = {{100, 8, 10}, {200, 14, 8},  {300, 18, 8}, {400, 10, 8},
                        {500, 22, 8}, {600, 24, 20}, {700, 30, 25}};
constexpr int dayCount = int(std::size(days));
constexpr std::int64_t secondsBetweenDays = 86'400;

// A stored moment is a signed 64-bit number in decimal. Its two top bits say "local time", and the rest count tenths
// of microseconds since the year 1 began, in UTC.
constexpr std::int64_t ticksPerSecond = 10'000'000, secondsBefore1970 = 62'135'596'800;
constexpr std::uint64_t localTimeBit = 1ULL << 63, tickBits = (1ULL << 62) - 1;

// Takes seconds since 1970. For 0 the count is 621355968000000000, and setting the top bit makes
// the signed number -8602016068854775808, so stored moments normally begin with a minus sign.
std::string storedForm(std::int64_t moment) {
    return std::to_string(std::int64_t(std::uint64_t((moment + secondsBefore1970) * ticksPerSecond) | localTimeBit));
}

std::optional<std::int64_t> readMoment(const std::string& text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be one number: empty text, trailing characters or a value beyond 64 bits
    // give no moment.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    // Masking off both top bits undoes the sign, so the stored example for 0 reads back as 0. The
    // division drops fractions of a second.
    return std::int64_t(std::uint64_t(number) & tickBits) / ticksPerSecond - secondsBefore1970;
}

}  // namespace

// Seven gifts of gems, each of which opens a day after the one before was taken.
class DailyRewardHandler : public Component {
public:
    Ref<Object> rewardPanel;
    std::vector<Ref<Object>> locks, selectButtons, claimedMarks;  // one for each day
    Ref<Text> timerText;
    SoundClip claimSound;
    SCENE_FIELDS(rewardPanel, locks, selectButtons, claimedMarks, timerText, claimSound)
    SCENE_OPERATIONS(AddRewardGems)

    static Ref<DailyRewardHandler> _instance(World& world) { return world.instance<DailyRewardHandler>(); }

    void AddRewardGems(int dayNumber) {
        // Days count from 1 but the lists from 0, so day 1 uses index 0. A day out of range or
        // already claimed pays nothing, yet the panel still closes and the locks are shown.
        if (dayNumber >= 1 && dayNumber <= dayCount && !claimed(dayNumber)) {
            const auto index = std::size_t(dayNumber - 1);
            const Day& day = days[index];
            const auto wallet = CoinsManager::_instance(world());
            wallet->coinsToAddR = day.gems;
            start(wallet->AddGemsNow(day.gems, selectButtons[index], day.flying, day.increment));
            world().system<Audio>().play(claimSound);
            // These three entries belong together: claimed() reads the flag, "reward" says which
            // flag to ask for, and "sysString" is where the next wait is counted from.
            saved().setInt("rewardNumber" + std::to_string(dayNumber), 1);
            saved().setInt("reward", dayNumber);
            saved().setString("sysString", storedForm(now()));
        }
        start(ClosingRewardPanel());
        animate(false);
        showEveryLock();
        markClaimedDays();
    }

private:
    Preferences& saved() const { return world().service<Preferences>(); }
    std::int64_t now() const { return world().service<WallClock>().now(); }
    bool claimed(int day) const { return saved().getInt("rewardNumber" + std::to_string(day)) != 0; }
    Object& rewardButton() const { return world().instance<PersistentCanvas>()->rewardButton; }
    void animate(bool ready) const { rewardButton().get<Sway>().setEnabled(ready); }
    void showEveryLock() const {
        for (const Ref<Object>& lock : locks) lock->show();
    }
    void markClaimedDays() const {
        for (int day = 1; day <= dayCount; ++day) claimedMarks[std::size_t(day - 1)]->setActive(claimed(day));
    }

    void onLoad() override {
        // The code below indexes these lists without bounds checks, so a list of the wrong length
        // is refused at load.
        for (const std::size_t size : {locks.size(), selectButtons.size(), claimedMarks.size()})
            if (size != dayCount) throw ContentError("every list needs one entry for each of the seven days");
    }

    // The countdown loop has no end of its own, so it is tied to the component being enabled and
    // its handle is kept for stopping it.
    void onEnable() override { timeRoutine = start(TimerUpdate()); }
    void onDisable() override { timeRoutine.stop(); }

    // Which day is open is decided as the menu starts, and holds until the next start or a claim.
    void onStart() override {
        Event& pressed = rewardButton().get<Button>().onClick;
        // The button belongs to the persistent canvas, so handlers added earlier are dropped
        // before this one is added; otherwise they would pile up with each start.
        pressed.clearAdded();
        pressed.add(this, [this] { rewardPanel->show(); });
        if (saved().getInt("justStarted") == 0) {
            // Set before the routine starts, so later starts that find it set leave the panel to
            // the button.
            saved().setInt("justStarted", 1);
            start(openAfterLogo());
        }
        const int lastDay = saved().getInt("reward");
        if (saved().getInt("firstReward") == 1 && claimed(lastDay)) {
            const std::int64_t elapsed = secondsSinceClaim();
            const std::time_t oldDate = readMoment(saved().getString("sysString")).value_or(now());
            log::info("oldDate: {:%d/%m/%Y %H:%M:%S}", fmt::gmtime(oldDate));
            log::info("Difference: {}", elapsed);
            // Exactly 86,400 seconds is still too early, which matches the <= in TimerUpdate: the
            // text and the lock change at the same second.
            if (elapsed > secondsBetweenDays) {
                animate(true);
                if (claimed(1)) {
                    showEveryLock();
                    // lastDay counts from 1, so as an index it already points at the following
                    // day: after day 3, locks[3] is day 4. After day 7 there is no further lock to
                    // open.
                    if (lastDay < dayCount) locks[std::size_t(lastDay)]->hide();
                }
            }
        } else {
            // Reached when no last claim is on record, so the first day opens without a wait.
            animate(true);
            locks[0]->hide();
        }
        if (saved().getInt("firstReward") == 0) {
            saved().setInt("firstReward", 1);
            animate(true);
            locks[0]->hide();
        }
        markClaimedDays();
    }

    Routine ClosingRewardPanel() {
        co_await seconds(1.5F);
        rewardPanel->hide();
    }

    // The panel holds the screen from the first frame, but lets the logo be seen before it appears.
    Routine openAfterLogo() {
        auto& group = rewardPanel->get<Group>();
        rewardPanel->show();
        group.alpha = 0;
        group.interactable = false;
        co_await seconds(1.6F);
        group.interactable = true;
        group.fadeTo(1, 0.25F);
        for (PopIn* card : rewardPanel->allBelow<PopIn>(true)) card->play();
    }

    Routine TimerUpdate() {
        for (;;) {
            // Gives the stored moment a first value, so that later reads have something to parse
            // before any gift is claimed.
            if (saved().getInt("veryFirst") == 0) {
                saved().setInt("veryFirst", 1);
                saved().setString("sysString", storedForm(now()));
            }
            // With 82,739 seconds gone, 3,661 are left, and the text below shows 01:01:01.
            const std::int64_t elapsed = secondsSinceClaim(), left = secondsBetweenDays - elapsed;
            const bool waiting = saved().getInt("firstReward") != 0 && claimed(saved().getInt("reward"));
            timerText->text =
                waiting && elapsed <= secondsBetweenDays
                    ? fmt::format("Next Reward in: {:02}:{:02}:{:02}", left / 3600, left % 3600 / 60, left % 60)
                    : "Your reward is ready";
            co_await seconds(1);
        }
    }

    // A claim time that cannot be read counts as now.
    std::int64_t secondsSinceClaim() {
        if (const auto moment = readMoment(saved().getString("sysString"))) return now() - *moment;
        // Saving the present moment lets the next call count on from here. Returning 0 alone would
        // leave the text unreadable and the wait would stand still.
        saved().setString("sysString", storedForm(now()));
        return 0;
    }

    RunningRoutine timeRoutine;
};
REGISTER_COMPONENT(DailyRewardHandler)

}  // namespace bloom
