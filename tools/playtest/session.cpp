/*
 * Runs the game frame by frame and puts fingers on its screen. Waiting, tapping, pressing and
 * sliding all advance through step, so a fault in the game comes out of any of them as a Failure.
 * Input is set first and the frames run after it, since the game can answer only in a frame. What
 * is read of the screen is kept until the moment changes.
 */
#include "playtest/session.h"

#include <fmt/core.h>

#include <chrono>
#include <ctime>

#include "engine/assets/bitmap.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/render/drawing.h"
#include "engine/render/window.h"
#include "playtest/shown_buttons.h"

namespace bloom {
namespace {

// Time that the thread spends asleep is not counted, unlike on the steady clock. 2 s and 500,000
// ns give 2000.5.
double threadProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

Session::Session(const Options& options) : frameSeconds_(1 / static_cast<float>(options.fps)) {
    // A window on the display wins over pictures. With neither, window_ stays null and the game is
    // given no window.
    if (options.window)
        window_ = std::make_unique<Window>(Window::Options{.title = "Little Bloom",
                                                           .width = static_cast<int>(options.size.x),
                                                           .height = static_cast<int>(options.size.y)});
    else if (options.pictures)
        window_ = std::make_unique<Window>(
            Window::Options{.width = static_cast<int>(options.size.x),
                            .height = static_cast<int>(options.size.y),
                            .offScreen = true,
                            .smoothing = options.smooth ? Window::Smoothing::on : Window::Smoothing::off});
    auto platform = std::make_unique<Platform>(options.folders.content, options.dataFolder);
    platform->device = std::make_unique<RecordingDevice>();
    game_ = std::make_unique<Game>(std::move(platform),
                                   Game::Setup{options.seed, options.size, window_.get(), nullptr, options.folders});
    if (options.window) {
        pacer_ = std::make_unique<FramePacer>();
        window_->beforeShowing = [this] { pacer_->wait(); };
    } else if (window_) {
        world().service<Drawing>().everyFrame = false;
    }
    world().system<Audio>().onSound = [this](const SoundClip& clip) { heard.push_back({clock(), clip.name}); };
}

Session::~Session() = default;

void Session::step() {
    // A paced session takes its frame time from the pacer; otherwise it stays at one over fps,
    // whatever the real time taken.
    if (pacer_) frameSeconds_ = pacer_->seconds();
    const auto began = std::chrono::steady_clock::now();
    const double processor = threadProcessorMilliseconds();
    // A fault raised between steps, such as while a level was opened, stops the next frame from
    // running and is thrown below.
    if (world().faults().empty()) game_->frame(frameSeconds_);
    if (pacer_) pacer_->endFrame();
    lastWaited = pacer_ ? pacer_->waited() : 0;
    // The wait is taken off: 16 ms in all with 10 ms waited is a cost of 6.
    lastFrameCost =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count() - lastWaited;
    lastFrameProcessor = static_cast<float>(threadProcessorMilliseconds() - processor);
    if (!world().faults().empty()) throw Failure(world().takeFaults().front().message);
    // Reached only after a frame without faults.
    if (afterFrame) afterFrame();
}

void Session::run(float seconds) {
    runUntil([] { return false; }, seconds);
}

// The condition is tested before the clock, so one that already holds runs no frame, and one that
// comes true in the last frame still counts. The time is the world's clock.
bool Session::runUntil(const std::function<bool()>& condition, float atMost) {
    for (const double end = clock() + atMost; !condition(); step())
        if (clock() >= end) return false;
    return true;
}

Session::Gathered& Session::gathered() {
    // Replacing the whole struct drops both lists together, so the pressables cannot outlast the
    // widgets they were made from.
    if (gathered_.moment != moment()) gathered_ = {.moment = moment()};
    return gathered_;
}

const std::vector<ShownWidget>& Session::shown() {
    Gathered& now = gathered();
    if (!now.shown) now.shown = canvases().shown();
    return *now.shown;
}

std::vector<Pressable> Session::pressables() {
    // Comes first because it brings gathered_ up to this moment. The reference must not be kept
    // past the next one.
    const std::vector<ShownWidget>& widgets = shown();
    Gathered& now = gathered();
    if (!now.pressables) now.pressables = shownPressables(world(), widgets);
    return *now.pressables;
}

std::optional<vec2> Session::pointToPress(const Object& object) {
    std::optional<vec2> point;
    // The last match wins, where shownButton takes the first.
    for (const Pressable& pressable : pressables())
        if (pressable.handler->object().isWithin(object)) point = pressable.point;
    return point;
}

void Session::tap(vec2 point, Finger finger) {
    if (!Area{vec2(0), input().screenSize()}.contains(point))
        throw Failure(fmt::format("a tap at ({:.0f}, {:.0f}) is off the screen", point.x, point.y));
    input().press(finger, point);
    // Holds the finger down over several frames, about three at 60 a second.
    run(0.05F);
    input().release(finger);
    step();
    step();
}

bool Session::tryPress(const Object& button) {
    const auto point = pointToPress(button);
    if (point) tap(*point);
    return point.has_value();
}

// A button that is still flying in would slip from under the finger.
void Session::press(std::string_view path, float waitAtMost) {
    std::optional<vec2> last;
    const bool still = runUntil(
        [&] {
            // Looked up anew each frame, as the button may not exist yet or may go away; either
            // empties last and restarts the wait for rest.
            const Object* button = world().top().find(path);
            const auto before = std::exchange(last, button ? pointToPress(*button) : std::nullopt);
            return before && last && glm::distance(*before, *last) < 3;
        },
        waitAtMost);
    if (!still) throw Failure(std::string(path) + " cannot be pressed");
    tap(*last);
}

void Session::drag(vec2 from, vec2 to, float seconds, Finger finger) {
    input().press(finger, from);
    // Lets the game see the finger land at the start before it moves.
    step();
    slide(from, to, seconds, finger);
    run(0.1F);
    input().release(finger);
    step();
}

void Session::slide(vec2 from, vec2 to, float seconds, Finger finger) {
    for (float done = 0; done < 1;) {
        // Reads frameSeconds_ each round, since a paced step changes it. At 10 frames a second,
        // 0.25 s goes 0.4, 0.8, 1.2, and the clamp puts the last move exactly on the end.
        done += frameSeconds_ / seconds;
        input().move(finger, mixClamped(from, to, done));
        step();
    }
}

void Session::liftFingers() {
    // Both are released before one step, so they lift in the same frame; strayFinger is left as it
    // is.
    for (const Finger finger : {thumb, forefinger}) input().release(finger);
    step();
}

void Session::savePicture(const std::string& file) { writePng(file, world().service<Drawing>().screenshot()); }

}  // namespace bloom
