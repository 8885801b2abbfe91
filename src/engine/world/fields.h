// How a component, or a plain struct inside one, names what scene files may set and call:
//
//     SCENE_FIELDS(door, speed, _onOpened)
//     SCENE_OPERATIONS(open, setSpeed)
//
// A field may be of any type with a `readField(const Value&, T&)` overload beside it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/world/event.h"
#include "engine/world/object.h"
#include "engine/world/routine.h"
#include "engine/world/value.h"

namespace engine {

// What Fields::read needs to know of a member's type once T is gone. One of these exists per type,
// and fields point to it.
struct FieldType {
    const std::type_info& type;
    void (*read)(const Value&, void*);
    RefBase* (*asRef)(void*);  // gives null unless it is a reference
    bool required;
};

struct Field {
    // Points into the literal that the macro made, so it needs no owner.
    std::string_view name;
    void* address;
    const FieldType* type;

    template <class T>
    T* as() const {
        return type->type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

// Names paired with the addresses of one object's members. The addresses are bare pointers, so the
// list is of use only while that object lives and stays where it is.
class Fields {
public:
    template <class... T>
    void add(const char* names, T&... members);

    const std::vector<Field>& all() const { return fields_; }
    const Field* find(std::string_view name) const;
    std::vector<std::string> names() const;
    // Later maps override earlier ones, field by field. Unknown names and unset required references are errors.
    void read(const std::vector<Value>& maps, std::string_view owner, std::string_view alsoAllowed = {}) const;

private:
    // Moves `names` past the name it took; the fold in add relies on that to go on to the next.
    void addNext(const char*& names, void* address, const FieldType& type);

    std::vector<Field> fields_;
};

void readField(const Value& value, bool& field);
void readField(const Value& value, int& field);
void readField(const Value& value, float& field);
void readField(const Value& value, std::string& field);
void readField(const Value& value, vec2& field);
void readField(const Value& value, vec3& field);
void readField(const Value& value, vec4& field);
void readField(const Value& value, quat& field);  // from Euler angles
void readField(const Value& value, Colour& field);
// Takes `all`, a list of layer names, or a map whose `except` lists the layers to leave out.
void readField(const Value& value, LayerMask& field);

// A file under content/templates/, to be made into objects at run time by World::instantiate.
struct Template {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
};
void readField(const Value& value, Template& field);

int readEnum(const Value& value, const char* names);
[[noreturn]] void failMissingComponent(const Value& value, const Object& object, const std::type_info& type);

template <class T>
void readField(const Value& value, Ref<T>& field) {
    // None clears the reference. For a plain Ref field, Fields::read then rejects it as not set.
    if (value.isNone()) {
        field = nullptr;
    } else if constexpr (std::is_same_v<T, Object>) {
        field = &value.object();
    } else {
        // The file names the object; the component is found on it by type. One that is absent is
        // an error, not a silent null.
        field = value.object().tryGet<T>();
        if (!field) failMissingComponent(value, value.object(), typeid(T));
    }
}

template <class T>
requires std::is_enum_v<T>
void readField(const Value& value, T& field) { field = static_cast<T>(readEnum(value, sceneEnumNames(T{}))); }

// A struct with sceneFields of its own is read as a nested map under the same rules, unknown names
// included. Members the map leaves out keep their values.
template <class T>
requires requires(T field, Fields fields) { field.sceneFields(fields); }
void readField(const Value& value, T& field) {
    Fields fields;
    field.sceneFields(fields);
    fields.read({value}, typeName(typeid(T)));
}

template <class T>
void readField(const Value& value, std::vector<T>& field) {
    field.clear();
    for (const Value& item : value.list()) field.push_back(item.as<T>());
}

template <class T>
void readField(const Value& value, std::map<std::string, T>& field) {
    field.clear();
    for (const Value& item : value.map()) field.emplace(item.key(), item.as<T>());
}

template <class T>
void readField(const Value& value, std::optional<T>& field) {
    field = value.isNone() ? std::nullopt : std::optional<T>(value.as<T>());
}

// Only a bare Ref<T> is required. A reference that may stay unset can be declared as
// std::optional<Ref<T>>, which neither this nor asRef takes for a reference.
template <class T>
inline constexpr bool isRequiredField = false;
template <class T>
inline constexpr bool isRequiredField<Ref<T>> = true;

template <class T>
inline const FieldType fieldTypeOf{typeid(T),
                                   [](const Value& value, void* field) { readField(value, *static_cast<T*>(field)); },
                                   []([[maybe_unused]] void* field) -> RefBase* {
                                       if constexpr (std::is_base_of_v<RefBase, T>) return static_cast<T*>(field);
                                       return nullptr;
                                   },
                                   isRequiredField<T>};

template <class... T>
void Fields::add(const char* names, T&... members) {
    (addNext(names, &members, fieldTypeOf<T>), ...);
}

// The methods of a component that listeners and clip events may call, with no argument or one constant one.
// One that returns a Routine is started.
class Operations {
public:
    using Call = std::function<void()>;
    // Works in two stages: bind converts the written argument once, and the Call it returns can
    // then run any number of times.
    struct Operation {
        std::string_view name;
        bool takesArgument;
        std::function<Call(const Value&)> bind;
    };

    // The Calls hold a bare pointer to this component, so whoever keeps them must check that it
    // still lives, as Event does through its owner.
    explicit Operations(Component& component) : component_(&component) {}

    template <class Result, class Base, class... Argument>
    void add(const char* name, Result (Base::*method)(Argument...)) {
        // The cast to a method of Component lets one signature stand for all. It holds because the
        // methods come from the class of the very object that lists them.
        addMethod(name, static_cast<Result (Component::*)(Argument...)>(method));
    }
    template <class Result, class Base, class... Argument>
    void add(const char* name, Result (Base::*method)(Argument...) const) {
        // The pack becomes no tag or one, which chooses between the two general addMethod forms
        // below. Two or more arguments match neither and do not compile.
        addMethod(name, static_cast<Result (Component::*)(Argument...) const>(method),
                  std::type_identity<Argument>()...);
    }

    const std::vector<Operation>& all() const { return operations_; }

private:
    template <class Result, class Argument>
    void addMethod(const char* name, Result (Component::*method)(Argument)) {
        addMethod(name, method, std::type_identity<Argument>());
    }
    template <class Method>
    void addMethod(const char* name, Method method) {
        operations_.push_back({name, false, [target = component_, method](const Value&) -> Call {
                                   return [=] { call(*target, method); };
                               }});
    }
    template <class Method, class Argument>
    void addMethod(const char* name, Method method, std::type_identity<Argument>) {
        using Plain = std::remove_cvref_t<Argument>;
        using Stored =
            std::conditional_t<std::is_base_of_v<Entity, Plain>, Ref<Plain>,
                               std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>>;
        // Arguments are stored as values that last: a reference type loses its reference, an
        // Entity type becomes a Ref and a string_view becomes a std::string, so the closure does
        // not lean on the Value it was read from.
        operations_.push_back({name, true, [target = component_, method](const Value& value) -> Call {
                                   return [=, argument = value.as<Stored>()] { call(*target, method, argument); };
                               }});
    }
    template <class Method, class... Argument>
    static void call(Component& target, Method method, const Argument&... argument) {
        // A method that returns a Routine only makes it; it must be handed to the component to
        // run. Other results are dropped.
        if constexpr (std::is_same_v<decltype((target.*method)(argument...)), Routine>)
            startOn(target, (target.*method)(argument...));
        else
            (target.*method)(argument...);
    }
    static void startOn(Component& target, Routine routine);

    Component* component_;
    std::vector<Operation> operations_;
};

}  // namespace engine

// These go in a public section. The _AFTER forms are for a class whose base has fields or operations of its own.
#define SCENE_FIELDS(...) \
    void sceneFields(::engine::Fields& sceneFields_) { sceneFields_.add(#__VA_ARGS__, __VA_ARGS__); }
// The base's fields come first. Neither form is marked override, since a plain struct has no
// virtual function to override.
#define SCENE_FIELDS_AFTER(Base, ...)                  \
    void sceneFields(::engine::Fields& sceneFields_) { \
        Base::sceneFields(sceneFields_);               \
        sceneFields_.add(#__VA_ARGS__, __VA_ARGS__);   \
    }
#define SCENE_OPERATIONS(...) SCENE_OPERATIONS_AFTER(::engine::Component, __VA_ARGS__)
#define SCENE_OPERATIONS_AFTER(Base, ...)                                   \
    void sceneOperations(::engine::Operations& sceneOperations_) override { \
        using Self = std::remove_pointer_t<decltype(this)>;                 \
        Base::sceneOperations(sceneOperations_);                            \
        ENGINE_EXPAND(ENGINE_EACH_OPERATION(__VA_ARGS__))                   \
    }

// For a widely included class with many names: it declares the two functions, and its .cpp file defines them so.
#define DEFINE_SCENE_FIELDS(Type, ...) \
    void Type::sceneFields(::engine::Fields& sceneFields_) { sceneFields_.add(#__VA_ARGS__, __VA_ARGS__); }
#define DEFINE_SCENE_OPERATIONS(Type, ...)                               \
    void Type::sceneOperations(::engine::Operations& sceneOperations_) { \
        using Self = Type;                                               \
        ENGINE_EXPAND(ENGINE_EACH_OPERATION(__VA_ARGS__))                \
    }

// Names the values of an enum that counts from 0. It goes after the enum, at namespace scope.
#define SCENE_ENUM(Type, ...) \
    inline const char* sceneEnumNames(Type) { return #__VA_ARGS__; }

// Adds the first name and, if more remain, leaves a call for them that the next scan completes.
// For (open, close) the first scan adds open and leaves ENGINE_EACH_AGAIN () (close), which then
// becomes ENGINE_EACH_OPERATION(close).
#define ENGINE_EACH_OPERATION(name, ...)      \
    sceneOperations_.add(#name, &Self::name); \
    __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_PARENTHESES(__VA_ARGS__))
// The detour is needed because the preprocessor does not expand a macro again inside its own
// expansion; with the parentheses arriving late, the name comes back only in a later scan.
#define ENGINE_EACH_AGAIN() ENGINE_EACH_OPERATION
#define ENGINE_PARENTHESES ()
// The nested layers only cause further scans, which the names use up one after another. A list too
// long for them leaves an unexpanded macro name, which does not compile.
#define ENGINE_EXPAND(...) ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(ENGINE_EXPAND2(__VA_ARGS__))))
#define ENGINE_EXPAND2(...) ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND1(ENGINE_EXPAND0(__VA_ARGS__)))))
#define ENGINE_EXPAND1(...) ENGINE_EXPAND0(__VA_ARGS__)
#define ENGINE_EXPAND0(...) __VA_ARGS__
