#pragma once

#include <memory>

#include "engine/world/value.h"

namespace engine {

struct ClipKeys;

// Keyed movement, as docs/animation.md describes it. As a scene field it is the name of a file under content/clips/,
// or the clip itself written in place. It may be left unset.
class Clip {
public:
    Clip() = default;
    explicit Clip(std::shared_ptr<const ClipKeys> keys) : keys_(std::move(keys)) {}

    explicit operator bool() const { return keys_ != nullptr; }
    bool operator==(const Clip&) const = default;

    const ClipKeys& keys() const;  // a SceneError if the clip is unset
    const std::string& name() const;
    float length() const;

private:
    std::shared_ptr<const ClipKeys> keys_;
};

void readField(const Value& value, Clip& clip);

}  // namespace engine
