/*
 * Turns listeners written in a scene file into callable functions, and keeps and calls the list of
 * an event. readField flattens the written list and makes a WrittenCall of each entry, which
 * splits the text, finds the target object and binds an operation of one of its components or else
 * of the object itself. Names and arguments are resolved while reading, so a mistake in them fails
 * there and not when the event fires.
 */
#include "engine/world/event.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/world/component.h"

namespace engine {
namespace {

struct Binding {
    Entity* owner = nullptr;
    Operations::Call call;
};

// One listener as written: Path.operation or Path.Type::operation, with or without an argument.
class WrittenCall {
public:
    explicit WrittenCall(const Value& value) : value_(value) {
        if (value.isMap()) {
            if (value.map().size() != 1) value.fail("expected one call with its argument");
            argument_ = value.map().front();
        }
        const std::string text = argument_ ? argument_->key() : value.text();
        // The last dot divides path from operation. "Hall/Door.Lock::open" gives the target
        // Hall/Door, the type Lock and the name open; with nothing before the dot the target is
        // the value's own object.
        const auto dot = text.rfind('.');
        if (dot == std::string::npos) value.fail(fmt::format("\"{}\" is not of the form Path.operation", text));
        target_ = dot == 0 ? &value.self() : &value.object(text.substr(0, dot));
        name_ = text.substr(dot + 1);
        if (const auto colons = name_.find("::"); colons != std::string::npos) {
            type_ = name_.substr(0, colons);
            name_.erase(0, colons + 2);
        }
    }

    Binding bind() const {
        std::vector<std::string> known{"show",    "hide",   "setActive", "destroy",
                                       "placeAt", "setTag", "enable",    "disable"};
        Binding found;
        for (const auto& component : target_->components()) {
            if (!type_.empty() && !isOfType(*component, type_)) continue;
            Operations operations(*component);
            component->sceneOperations(operations);
            for (const auto& operation : operations.all()) {
                known.emplace_back(operation.name);
                if (operation.name != name_) continue;
                // One component may list a name twice, as when a class repeats one of its base's;
                // the later entry replaces the earlier.
                if (found.owner && found.owner != component.get())
                    value_.fail(
                        fmt::format("two components of {} have \"{}\"; write Type::{}", target_->path(), name_, name_));
                found = {component.get(), operation.bind(argument(operation.takesArgument))};
            }
        }
        // Components are asked first, so one that offers "show" takes the place of the object's
        // own.
        if (!found.owner) found = {target_, objectOperation()};
        if (!found.call) value_.fail(fmt::format("{} has {}", target_->path(), unknownName("operation", name_, known)));
        return found;
    }

private:
    static bool isOfType(const Component& component, const std::string& type) {
        return typeName(typeid(component)) == type;
    }

    const Value& argument(bool wanted) const {
        // Both a missing and a superfluous argument fail. Where none is wanted, the returned value
        // is only a filler that the operation's bind ignores.
        if (wanted != argument_.has_value())
            value_.fail(fmt::format("\"{}\" takes {} argument", name_, wanted ? "an" : "no"));
        return wanted ? *argument_ : value_;
    }

    Ref<Component> namedComponent() const {
        const std::string type = argument(true).text();
        std::vector<std::string> types;
        for (const auto& component : target_->components()) {
            const Component& present = *component;
            if (isOfType(present, type)) return component.get();
            types.push_back(typeName(typeid(present)));
        }
        value_.fail(fmt::format("{} has {}", target_->path(), unknownName("component", type, types)));
    }

    // Arguments are converted outside the lambdas' bodies, once, at binding. An unknown name gives
    // an empty call, which bind reports.
    Operations::Call objectOperation() const {
        Object* object = target_;
        if (name_ == "show" || name_ == "hide" || name_ == "destroy") argument(false);
        if (name_ == "show") return [object] { object->show(); };
        if (name_ == "hide") return [object] { object->hide(); };
        if (name_ == "destroy") return [object] { object->destroy(); };
        if (name_ == "setActive") return [object, on = argument(true).as<bool>()] { object->setActive(on); };
        if (name_ == "placeAt") return [object, spot = argument(true).as<Ref<Object>>()] { object->placeAt(spot); };
        if (name_ == "setTag") return [object, tag = argument(true).text()] { object->tag = tag; };
        if (name_ == "enable" || name_ == "disable")
            return [component = namedComponent(), on = name_ == "enable"] { component->setEnabled(on); };
        return {};
    }

    Value value_;
    std::optional<Value> argument_;
    Object* target_;
    std::string type_, name_;
};

}  // namespace

void Event::add(Entity* owner, std::function<void()> listener) { listeners_.push_back({owner, std::move(listener)}); }

void Event::addMethod(Component* owner, void (Component::*method)()) {
    add(owner, [owner, method] { (owner->*method)(); });
}

void Event::invoke() const {
    // Each owner is tested right before its call, not up front, so an earlier listener can still
    // silence a later one by ending its owner.
    for (const Listener& listener : std::vector(listeners_))
        if (listener.owner) listener.call();
}

void Event::invokeOnce() { std::exchange(*this, {}).invoke(); }

void Event::clearAdded() {
    std::erase_if(listeners_, [](const Listener& listener) { return !listener.fromScene; });
}

void readField(const Value& value, Event& event) {
    // Reading again replaces what a scene bound before and keeps what code added; the new ones go
    // after those.
    std::erase_if(event.listeners_, [](const Event::Listener& listener) { return listener.fromScene; });
    std::vector<Value> calls = value.list();
    while (!calls.empty()) {
        // A copy, since the erase destroys the original.
        const Value call = calls.front();
        calls.erase(calls.begin());
        if (call.isList() || call.isNone()) {  // a template's parameter among its own listeners
            const std::vector<Value> inner = call.list();
            // Inner entries go to the front to keep the written order: a, [b, c], d is bound as a,
            // b, c, d. An empty list adds nothing.
            calls.insert(calls.begin(), inner.begin(), inner.end());
            continue;
        }
        Binding binding = WrittenCall(call).bind();
        event.listeners_.push_back({binding.owner, std::move(binding.call), true});
    }
}

}  // namespace engine
