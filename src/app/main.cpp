/*
 * Fills a DesktopOptions from the command line and hands it to playOnDesktop(), whose result
 * becomes the exit status. A standard exception thrown while parsing or playing is logged and
 * gives 1.
 */
#include <CLI/CLI.hpp>

#include "app/desktop.h"
#include "app/screen_size.h"
#include "engine/base/log.h"

// NOLINTNEXTLINE(bugprone-exception-escape): only a misspelt option name throws before the try, on the first run
int main(int argc, char** argv) {
    bloom::DesktopOptions options;
    std::string size = "1280x720";
    bool verbose = false;

    CLI::App command("Little Bloom: from the first flutter to the first giggle.", "little-bloom");
    // The options are bound by reference, so their fields get values only in parse(). Without
    // --level the optional stays empty, and the menu opens.
    command.add_option("--level", options.level, "Play this level without moving the saved progress")
        ->check(CLI::Range(0, 97));
    command.add_option("--data-dir", options.dataFolder, "Keep the saved game and settings in this folder");
    command.add_option("--size", size, "The window's size, such as 1280x720");
    command.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    command.add_flag("--show-fps", options.showFps, "Show the frame rate");
    command.add_flag("--verbose", verbose, "Write the game's log to the terminal");

    try {
        command.parse(argc, argv);
        if (verbose) engine::log::setLevel(engine::log::Level::info);
        options.size = bloom::parseScreenSize(size);
        return bloom::playOnDesktop(options);
    } catch (const CLI::Success& help) {
        // Asking for help also arrives as an exception. It is caught before std::exception, its
        // base, which would report it as an error.
        return command.exit(help);
    } catch (const std::exception& error) {
        engine::log::error("{}", error.what());
        return 1;
    }
}
