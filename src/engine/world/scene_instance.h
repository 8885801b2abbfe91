#pragma once

#include "engine/world/world.h"

namespace engine {

// For a component of which the loaded scenes hold one: `T::_instance(world)` finds it, and may be empty.
template <class T>
struct SceneInstance {
    static Ref<T> _instance(World& world) { return world.instance<T>(); }
};

}  // namespace engine
