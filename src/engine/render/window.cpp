#include "engine/render/window.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>
#include <vector>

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

// The renderer's threads, and the helpers that make a load's pictures and models ready, would each be given a pool of
// the allocator's own, and keep there what they free, where no other thread can use it again: what a helper decoded
// and the game's thread let go of after handing it over stays in the helper's pool. Set before the renderer's threads
// begin, so that every thread shares the one pool.
void shareOneMemoryPool() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

struct CodePages {
    std::uintptr_t start = 0;  // as the loader gives it
    std::size_t length = 0;
};

#if defined(__linux__)
// Code that the loader had to patch is no longer what is in the file: its pages could not be read back from there.
bool patchedWhenLoaded(const dl_phdr_info& library) {
    for (int i = 0; i < library.dlpi_phnum; ++i) {
        if (library.dlpi_phdr[i].p_type != PT_DYNAMIC) continue;
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives where a library lies as a number
        for (const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(library.dlpi_addr + library.dlpi_phdr[i].p_vaddr);
             entry->d_tag != DT_NULL; ++entry)
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0))
                return true;
    }
    return false;
}

int addCompilerCode(dl_phdr_info* library, std::size_t /*size*/, void* found) {
    const std::string_view name = library->dlpi_name ? library->dlpi_name : "";
    if (name.find("libLLVM") == std::string_view::npos || patchedWhenLoaded(*library)) return 0;
    const auto page = static_cast<ElfW(Addr)>(sysconf(_SC_PAGESIZE));
    for (int i = 0; i < library->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = library->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0 || (segment.p_flags & PF_W) != 0) continue;
        // Only the whole pages within what the file holds: a page at either end may share with data.
        const ElfW(Addr) from = (library->dlpi_addr + segment.p_vaddr + page - 1) / page * page;
        const ElfW(Addr) to = (library->dlpi_addr + segment.p_vaddr + segment.p_filesz) / page * page;
        if (to > from) static_cast<std::vector<CodePages>*>(found)->push_back({from, to - from});
    }
    return 0;
}
#endif

// The code of the software renderer's shader compiler: a library of about 100 MB, of which compiling the first few
// programs reads in half. Those pages are clean copies of its file, so letting them go loses nothing, and after a
// load nothing may compile again for the rest of the level.
std::vector<CodePages> compilerCode() {
    std::vector<CodePages> found;
#if defined(__linux__)
    dl_iterate_phdr(addCompilerCode, &found);
#endif
    return found;
}

}  // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<FrameBuffer> offScreen;
    bool smooth = false, software = false;
    std::vector<CodePages> compiler;

    explicit State(bool withoutDisplay) {
        shareOneMemoryPool();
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
    if (software) state_->compiler = compilerCode();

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
void Window::letCompilerGo() {
#if defined(__linux__)
    for (const CodePages& pages : state_->compiler)
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader gives where a library lies as a number
        madvise(reinterpret_cast<void*>(pages.start), pages.length, MADV_DONTNEED);
#endif
}

std::size_t Window::compilerPagesHeld() const {
    std::size_t held = 0;
#if defined(__linux__)
    // The system's map of this process's pages says of each whether it is in memory, in the top bit of its entry.
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::ifstream map("/proc/self/pagemap", std::ios::binary);
    std::vector<std::uint64_t> entries;
    for (const CodePages& pages : state_->compiler) {
        entries.resize(pages.length / page);
        map.seekg(static_cast<std::streamoff>(pages.start / page * sizeof(std::uint64_t)));
        map.read(reinterpret_cast<char*>(entries.data()),
                 static_cast<std::streamsize>(entries.size() * sizeof(std::uint64_t)));
        if (map)
            held += static_cast<std::size_t>(
                std::ranges::count_if(entries, [](std::uint64_t entry) { return entry >> 63; }));
        map.clear();
    }
#endif
    return held;
}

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
    // The software renderer would finish filling in the picture as it is shown; finished before the wait, the time
    // that it takes is waited out with the rest, and the picture is shown at once when its moment comes.
    if (state_->offScreen || (beforeShowing && state_->software)) glFinish();
    if (beforeShowing) beforeShowing();
    if (!state_->offScreen) SDL_GL_SwapWindow(state_->window);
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
