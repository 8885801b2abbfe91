/*
 * Keeps two maps: `values`, which answers every read, and `unsaved`, which gathers the changes for
 * the next `save`. Setters and removals all pass through `set`, which updates both. A removal is
 * an empty value rather than an erased entry, so that storage is told of it too.
 */
#include "engine/platform/preferences.h"

#include <cmath>

namespace engine {

namespace {
// Counted in calls of `save`: after a failed store the next 120 only count down, and the 121st
// tries again.
constexpr int savesBetweenRetries = 120;
}

Preferences::Preferences(std::unique_ptr<PreferenceStorage> storage)
    : storage(std::move(storage)), values(this->storage->load()) {}

Preferences::~Preferences() {
    // Cancels any wait after a failure; otherwise this last `save` would only count down and the
    // changes would be lost.
    savesToSkip = 0;
    save();
}

template <class T>
T Preferences::get(std::string_view key, T fallback) const {
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const { return get(key, fallback); }

float Preferences::getFloat(std::string_view key, float fallback) const {
    const float value = get(key, fallback);
    return std::isfinite(value) ? value : fallback;
}

std::string Preferences::getString(std::string_view key, std::string fallback) const {
    return get(key, std::move(fallback));
}

bool Preferences::has(std::string_view key) const {
    const auto found = values.find(key);
    return found != values.end() && !std::holds_alternative<std::monostate>(found->second);
}

void Preferences::setInt(std::string_view key, int value) { set(key, value); }
void Preferences::setFloat(std::string_view key, float value) { set(key, value); }
void Preferences::setString(std::string_view key, std::string value) { set(key, std::move(value)); }
void Preferences::remove(std::string_view key) { set(key, {}); }

void Preferences::removeAll() {
    // `remove` empties existing entries and erases none, so the loop's iterator stays valid.
    for (const auto& entry : values) remove(entry.first);
}

void Preferences::set(std::string_view key, PreferenceValue value) {
    PreferenceValue& current = values[std::string(key)];
    // Rewriting the same value, or removing an unknown key, leaves nothing to store.
    if (current == value) return;
    current = value;
    unsaved[std::string(key)] = std::move(value);
}

void Preferences::save() {
    if (savesToSkip > 0) {
        --savesToSkip;
    } else if (unsaved.empty() || !storage || storage->store(unsaved)) {
        unsaved.clear();
    } else {
        savesToSkip = savesBetweenRetries;
    }
}

}  // namespace engine
