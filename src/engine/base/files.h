#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where the game's files are. Programs live in a build folder directly inside the project.
struct Folders {
    std::string project;  // holds content/
    std::string content;  // text that designers edit
    std::string assets;   // what `bake` makes of it: models/, pictures/, sounds/, videos/, fonts/

    static Folders besideProgram();
};

bool fileExists(const std::string& path);
std::optional<std::string> readFile(const std::string& path);
// The old file stays until the new one is whole. Makes missing folders; false if it could not be written.
bool writeFile(const std::string& path, std::string_view bytes);
// Sorted paths below a folder, without the folder and the extension: "props/kettle".
std::vector<std::string> namesBelow(const std::string& folder, std::string_view extension);

}  // namespace engine
