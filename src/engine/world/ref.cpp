/*
 * Retargets references while the destination keeps its own description, and words the error for
 * using an empty one.
 */
#include "engine/world/ref.h"

#include "engine/base/errors.h"

namespace engine {

RefBase& RefBase::operator=(const RefBase& other) {
    if (this == &other) return *this;
    anchor_ = other.anchor_;
    if (!description_) description_ = other.description_;
    return *this;
}

void RefBase::describeAs(std::string description) {
    description_ = std::make_shared<const std::string>(std::move(description));
}

void RefBase::failEmpty() const {
    // The anchor outlives its entity, so having one means there was a target once.
    throw SceneError((description_ ? *description_ : "a reference") + (anchor_ ? " was destroyed" : " is empty"));
}

}  // namespace engine
