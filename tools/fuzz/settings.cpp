// Feeds a player's settings.yaml to the reader of settings, beside the game's own defaults.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/files.h"
#include "engine/platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string defaults = engine::Folders::besideProgram().content + "/settings.yaml";
    static const std::string file =
        std::filesystem::temp_directory_path() / ("little-bloom-fuzz-settings-" + std::to_string(getpid()) + ".yaml");
    engine::writeFile(file, {reinterpret_cast<const char*>(data), size});
    const engine::Settings settings = engine::Settings::load(defaults, file);
    settings.text("promotion_host");
    return 0;
}
