/*
 * Builds the settings in two layers: the defaults file supplies names and values, then the
 * overrides replace some of them. An error in the defaults reaches the caller, while one in the
 * overrides is logged and leaves the defaults as they were.
 */
#include "engine/platform/settings.h"

#include "engine/base/data.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace engine {

namespace {
std::string textOrEmpty(const Data& value) { return value.kind == Data::Kind::none ? std::string() : value.text(); }
}  // namespace

Settings Settings::load(const std::string& defaultsFile, const std::string& overridesFile) {
    Settings settings;
    std::vector<std::string> names;
    const Data defaults = Data::load(defaultsFile);
    for (const Data& entry : defaults.map()) {
        settings.set(entry.key, textOrEmpty(entry));
        names.push_back(entry.key);
    }
    if (!fileExists(overridesFile)) return settings;
    try {
        const Data overrides = Data::load(overridesFile);
        overrides.allowKeys(names);
        // Overrides go into a copy, so an error at a later entry cannot leave half of them
        // applied.
        Settings changed = settings;
        // An entry without a value replaces its default with "".
        for (const Data& entry : overrides.map()) changed.set(entry.key, textOrEmpty(entry));
        return changed;
    } catch (const ContentError& error) {
        log::warning("{}; the file is ignored.", error.what());
        return settings;
    }
}

std::string Settings::text(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::string() : found->second;
}

}  // namespace engine
