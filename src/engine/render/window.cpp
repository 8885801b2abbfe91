#include "engine/render/window.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "engine/render/gl/frame_buffer.h"

namespace engine {

namespace {

// The leak checker looks at the heap after the window is gone, when the graphics driver has been unloaded and what it
// kept for itself would be blamed on nobody. Keeping every library that is loaded now until the end lets the check
// name the driver's own allocations, and leaves ours to stand out.
void keepLibrariesLoaded() {
#if defined(__SANITIZE_ADDRESS__)
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
#endif
}

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<FrameBuffer> offScreen;
    bool smooth = false, software = false;

    explicit State(bool withoutDisplay) {
        if (withoutDisplay) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DisplayError(std::string("no display: ") + SDL_GetError());
    }

    ~State() {
        close();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(const Options& options, int samples) {
        close();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
        if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Off screen everything is drawn into a frame buffer of our own, so the surface that comes with the window is
        // never drawn on: at full size it would hold another 7 MB for nothing.
        const int width = options.offScreen ? 1 : options.width, height = options.offScreen ? 1 : options.height;
        window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  flags);
        context = window ? SDL_GL_CreateContext(window) : nullptr;
        if (context) keepLibrariesLoaded();
        return context != nullptr;
    }

    void close() {
        offScreen.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        context = nullptr;
        window = nullptr;
    }
};

Window::Window(const Options& options) : state_(std::make_unique<State>(options.offScreen)) {
    // Without a display SDL quietly falls back to drawing off screen, where nobody could play.
    const bool unseen = std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (unseen && !options.offScreen && !SDL_getenv("SDL_VIDEODRIVER"))
        throw DisplayError("no display to open a window on");

    auto require = [](bool opened) {
        if (!opened) throw DisplayError(std::string("cannot draw with OpenGL ES 3: ") + SDL_GetError());
    };
    require(state_->open(options, 0));
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    bool& software = state_->software;
    for (const char* name : {"llvmpipe", "softpipe", "SwiftShader"})
        software |= renderer.find(name) != std::string_view::npos;

    const bool smooth = options.smoothing == Smoothing::on || (options.smoothing == Smoothing::onHardware && !software);
    state_->smooth = smooth;
    if (options.offScreen) {
        state_->offScreen.emplace(options.width, options.height, smooth ? 4 : 0);
        return;
    }
    if (smooth) require(state_->open(options, 4) || state_->open(options, 0));
    SDL_SetWindowMinimumSize(state_->window, 480, 270);
    SDL_ShowWindow(state_->window);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

int Window::width() const {
    if (state_->offScreen) return state_->offScreen->width();
    int pixels = 0;
    SDL_GL_GetDrawableSize(state_->window, &pixels, nullptr);
    return pixels;
}

int Window::height() const {
    if (state_->offScreen) return state_->offScreen->height();
    int pixels = 0;
    SDL_GL_GetDrawableSize(state_->window, nullptr, &pixels);
    return pixels;
}

bool Window::minimised() const { return (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_MINIMIZED) != 0; }
bool Window::smoothed() const { return state_->smooth; }
bool Window::software() const { return state_->software; }
bool Window::fullscreen() const { return (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::setFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(state_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::setIcon(const Bitmap& icon) {
    auto pixels = icon.pixels;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(state_->window, surface);
    SDL_FreeSurface(surface);
}

void Window::bind() {
    if (state_->offScreen)
        state_->offScreen->bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Window::present() {
    if (state_->offScreen)
        glFinish();
    else
        SDL_GL_SwapWindow(state_->window);
}

Bitmap Window::screenshot() {
    if (state_->offScreen) state_->offScreen->resolve();
    Bitmap shot(width(), height());
    glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels.data());
    for (int y = 0; y < shot.height / 2; ++y)
        std::swap_ranges(&shot.at(0, y), &shot.at(0, y) + shot.width, &shot.at(0, shot.height - 1 - y));
    for (Bitmap::Pixel& pixel : shot.pixels) pixel[3] = 255;
    bind();
    return shot;
}

}  // namespace engine
