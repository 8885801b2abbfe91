/*
 * Finds, reads, writes and lists the game's files, reporting failed reads and writes by an empty
 * optional or false.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace engine {

namespace fs = std::filesystem;

Folders Folders::besideProgram() {
    // On Linux this link points at the running program, so the result does not depend on the
    // working directory: /p/build/game gives /p, /p/content and /p/build/assets.
    const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
    return {build.parent_path(), build.parent_path() / "content", build / "assets"};
}

bool fileExists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> readFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    if (!stream || !fileExists(path)) return std::nullopt;
    // Read in one go into a string of the file's size: through a string stream, a model of a few megabytes was
    // copied over and over as the stream grew.
    std::string bytes(static_cast<std::size_t>(stream.tellg()), '\0');
    stream.seekg(0);
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::error_code error;
    // The error is not looked at here: without the folder the stream fails to open, and rename
    // sets the error anew.
    fs::create_directories(fs::path(path).parent_path(), error);
    const std::string partial = path + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename.
    stream.close();
    if (stream) fs::rename(partial, path, error);
    if (stream && !error) return true;
    fs::remove(partial, error);
    return false;
}

std::vector<std::string> namesBelow(const std::string& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder yields no entries and so an empty list, because the failure goes to the
    // error code.
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.path().extension() == extension)
            names.push_back(entry.path().lexically_relative(folder).replace_extension());
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
