#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Addresses and identifiers that belong to whoever publishes the game. One that is not filled in reads as "".
class Settings {
public:
    // The first file names every setting; a wrong one is a ContentError. The second, which need not exist, is the
    // player's: whatever is wrong in it is reported and ignored.
    static Settings load(const std::string& defaultsFile, const std::string& overridesFile);

    std::string text(std::string_view name) const;
    void set(const std::string& name, std::string value) { values[name] = std::move(value); }

private:
    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace engine
