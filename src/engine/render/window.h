#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

struct Bitmap;

// There is no display, or it cannot draw OpenGL ES 3. The message is one line for the player.
struct DisplayError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Something to draw on, with its graphics context: a resizable window, or a surface off screen. One at a time.
class Window {
public:
    enum class Smoothing { off, on, onHardware };  // multisampling is too slow for play on a software renderer

    struct Options {
        std::string title;
        int width = 1280, height = 720;
        bool fullscreen = false;
        bool offScreen = false;  // needs no display
        Smoothing smoothing = Smoothing::onHardware;
    };

    explicit Window(const Options& options);  // throws DisplayError
    ~Window();

    int width() const;  // in pixels, as of now
    int height() const;
    bool minimised() const;
    bool smoothed() const;
    bool software() const;  // drawn by the processor, with no graphics card
    // On a software renderer, lets go of the pages of its shader compiler's code that are in memory: a program
    // compiled later reads in again, from the system's file cache, what it uses.
    void letCompilerGo();
    std::size_t compilerPagesHeld() const;  // of that code, as of now: more than before means it has compiled
    void setFullscreen(bool fullscreen);
    bool fullscreen() const;
    void setIcon(const Bitmap& icon);

    void bind();          // directs drawing here
    void present();       // shows what was drawn; off screen, waits until it is finished
    Bitmap screenshot();  // of what was drawn and not yet presented

    // Called by `present` once the picture is finished, just before it is shown: a paced game waits there.
    std::function<void()> beforeShowing;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
