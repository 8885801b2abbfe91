#pragma once

#include <string>

namespace engine {

class Value;

// A baked sound, named as in docs/sounds.md: "ui/click". As a scene field it may be left unset; playing it is then
// silent.
struct SoundClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const SoundClip&) const = default;
};
void readField(const Value& value, SoundClip& clip);

}  // namespace engine
