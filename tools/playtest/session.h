#pragma once

#include <functional>
#include <stdexcept>

#include "app/frame_pacer.h"
#include "app/game.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace bloom {

// The game did something that it must not, or never did something that it must.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The real game, run a frame at a time with fingers on its screen: for the playtest, the bench and tests.
// Every call that runs frames throws Failure on a scene or content error.
class Session {
public:
    struct Options {
        int fps = 60;
        vec2 size{1280, 720};
        std::uint64_t seed = 1;
        std::string dataFolder;  // nothing is kept if empty
        bool pictures = false;   // an off-screen window to take them in
        bool smooth = true;
        // A window on the display in place of the off-screen one, drawn every frame and paced as the game paces it,
        // with the real seconds between frames; as slow as play.
        bool window = false;
        Folders folders = Folders::besideProgram();
    };
    enum Finger { thumb, forefinger, strayFinger };

    Session() : Session(Options()) {}
    explicit Session(const Options& options);
    ~Session();

    Game& game() { return *game_; }
    World& world() { return game_->world(); }
    Preferences& saved() { return *game_->platform().preferences; }
    Input& input() { return world().system<Input>(); }
    Canvases& canvases() { return world().system<Canvases>(); }
    Object& at(std::string_view path) { return world().top().below(path); }
    double clock() { return world().realTime(); }
    float frameSeconds() const { return frameSeconds_; }

    struct Heard {
        double at;
        std::string clip;
    };
    std::vector<Heard> heard;  // every sound that began, by the clock

    std::function<void()> afterFrame;
    float lastFrameCost = 0;       // milliseconds of real time, without the waiting
    float lastWaited = 0;          // milliseconds that a paced frame waited for its moment to be shown
    float lastFrameProcessor = 0;  // milliseconds of this thread's processor time in the last frame
    void step();
    void run(float seconds);
    bool runUntil(const std::function<bool()>& condition, float atMost = 20);

    // Which frame the screen is in, and how often anything has been switched on or off: what was read of the screen
    // holds while this stays the same.
    std::pair<long, long> moment() { return {world().frameCount(), world().activations()}; }
    // What the canvases show just now, from the back to the front: see Canvases::shown. It is gathered once a moment,
    // and holds until the next.
    const std::vector<ShownWidget>& shown();
    // What a player can see and press just now, of the canvases' handlers: see shown_buttons.h. Gathered as shown() is.
    std::vector<Pressable> pressables();
    std::optional<vec2> pointToPress(const Object& object);  // of a handler on it or below it

    void tap(vec2 point, Finger finger = forefinger);          // inside the screen
    bool tryPress(const Object& button);                       // false if no finger can reach it just now
    void press(std::string_view path, float waitAtMost = 10);  // waits until one can
    void drag(vec2 from, vec2 to, float seconds = 0.5F, Finger finger = forefinger);
    void slide(vec2 from, vec2 to, float seconds, Finger finger = forefinger);  // a finger that is down, and stays down
    void liftFingers();

    void savePicture(const std::string& file);

private:
    // What was gathered of the screen in one frame, while nothing has been switched on or off since.
    struct Gathered {
        std::pair<long, long> moment{-1, -1};
        std::optional<std::vector<ShownWidget>> shown;
        std::optional<std::vector<Pressable>> pressables;
    };
    Gathered& gathered();

    Gathered gathered_;
    std::unique_ptr<FramePacer> pacer_;  // outlives the window, which waits on it
    std::unique_ptr<Window> window_;
    std::unique_ptr<Game> game_;
    float frameSeconds_;
};

}  // namespace bloom
