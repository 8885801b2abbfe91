#pragma once

#include <functional>
#include <vector>

#include "engine/world/ref.h"

namespace engine {

class Component;
class Value;

// Listeners, called in order. It may be added to, cleared or replaced while it runs: an invocation calls the listeners
// that it began with. A listener whose owner has been destroyed is skipped.
class Event {
public:
    void add(Entity* owner, std::function<void()> listener);
    template <class Owner, class Base>
    void add(Owner* owner, void (Base::*method)()) {
        addMethod(owner, static_cast<void (Component::*)()>(method));
    }

    void invoke() const;
    void invokeOnce();  // empties the list first, so listeners added meanwhile wait for the next time
    void clear() { listeners_.clear(); }
    void clearAdded();  // keeps the listeners that a scene file bound
    bool empty() const { return listeners_.empty(); }
    int size() const { return static_cast<int>(listeners_.size()); }

private:
    friend void readField(const Value& value, Event& event);

    struct Listener {
        Ref<Entity> owner;
        std::function<void()> call;
        bool fromScene = false;
    };

    void addMethod(Component* owner, void (Component::*method)());

    std::vector<Listener> listeners_;
};

// Written as one call or a list of calls, each `Path.operation` or `Path.operation: argument`.
void readField(const Value& value, Event& event);

}  // namespace engine
