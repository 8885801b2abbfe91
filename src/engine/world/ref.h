#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

// Something that a Ref can point to: an object or a component.
class Entity {
public:
    Entity() : anchor_(std::make_shared<Entity*>(this)) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { *anchor_ = nullptr; }

private:
    friend class RefBase;
    std::shared_ptr<Entity*> anchor_;
};

class RefBase {
public:
    RefBase() = default;
    RefBase(const RefBase&) = default;
    RefBase& operator=(const RefBase& other);  // a field keeps its own description
    ~RefBase() = default;

    // What an error calls this reference when it is used while empty.
    void describeAs(std::string description);
    bool isSet() const { return target() != nullptr; }

protected:
    explicit RefBase(const Entity* target) : anchor_(target ? target->anchor_ : nullptr) {}
    Entity* target() const { return anchor_ ? *anchor_ : nullptr; }
    [[noreturn]] void failEmpty() const;

private:
    std::shared_ptr<Entity*> anchor_;
    std::shared_ptr<const std::string> description_;
};

// A checked handle. It reads as empty once its target is destroyed, and using an empty one throws a SceneError that
// names the field. T is Object, a component, or an interface that a component implements.
// As a scene field it must be set; see OptionalRef.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(toEntity(target)) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::is_same_v<T, U> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : RefBase(other) {}

    T* get() const {
        if constexpr (std::is_base_of_v<Entity, T>)
            return static_cast<T*>(target());
        else
            return dynamic_cast<T*>(target());
    }
    T* operator->() const {
        if (!target()) failEmpty();
        return get();
    }
    T& operator*() const { return *operator->(); }
    operator T&() const { return *operator->(); }
    explicit operator bool() const { return target() != nullptr; }

    bool operator==(const Ref& other) const { return target() == other.target(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    static const Entity* toEntity(T* target) {
        if constexpr (std::is_base_of_v<Entity, T>)
            return target;
        else
            return dynamic_cast<const Entity*>(target);
    }
};

// A scene field that may be left unset.
template <class T>
class OptionalRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    OptionalRef() = default;
    OptionalRef(const Ref<T>& other) : Ref<T>(other) {}
};

}  // namespace engine
