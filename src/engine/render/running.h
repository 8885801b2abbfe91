#pragma once

#include <vector>

#include "engine/world/world.h"

namespace engine {

// The components of one kind that are switched on, in the order in which they came on.
template <class T>
class Running : public System {
public:
    static const std::vector<T*>& in(World& world) { return world.system<Running>().members_; }
    static void add(T& member) { member.world().template system<Running>().members_.push_back(&member); }
    static void remove(T& member) { std::erase(member.world().template system<Running>().members_, &member); }

private:
    std::vector<T*> members_;
};

}  // namespace engine
