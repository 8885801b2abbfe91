#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// An empty value stands for a key that was removed.
using PreferenceValue = std::variant<std::monostate, int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

// Where preferences outlive a run.
class PreferenceStorage {
public:
    virtual ~PreferenceStorage() = default;
    virtual PreferenceValues load() = 0;
    virtual bool store(const PreferenceValues& changes) = 0;  // all of them or none
};

// The saved game. Reads and writes touch memory only; `save` stores a frame's writes together.
// A key that is missing, or holds another type, reads as the fallback.
class Preferences {
public:
    Preferences() = default;  // kept in memory only
    explicit Preferences(std::unique_ptr<PreferenceStorage> storage);
    ~Preferences();

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string fallback = {}) const;
    bool has(std::string_view key) const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string value);
    void remove(std::string_view key);
    void removeAll();

    // Changes that could not be stored are kept and tried again with later ones.
    void save();

private:
    template <class T>
    T get(std::string_view key, T fallback) const;
    void set(std::string_view key, PreferenceValue value);

    std::unique_ptr<PreferenceStorage> storage;
    PreferenceValues values, unsaved;
    int savesToSkip = 0;
};

// preferences.db in the folder. Never fails: a damaged file is set aside for the copy made at the last good start,
// and a disk that cannot be written is reported in the log.
std::unique_ptr<PreferenceStorage> openPreferenceDatabase(const std::string& folder);

}  // namespace engine
