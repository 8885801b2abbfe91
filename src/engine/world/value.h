#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/data.h"

namespace engine {

class Object;
class World;
struct FileScope;

// A piece of a scene file while it is being read: the data with template arguments filled in, and the object that
// paths start from. Good only during the load. A read of the wrong shape throws ContentError with file and line.
class Value {
public:
    Value(const Data& data, Object& self, const FileScope* scope = nullptr);

    const Data& data() const { return *data_; }
    Object& self() const { return *self_; }
    World& world() const;
    Value from(Object& self) const;

    const std::string& key() const { return *key_; }  // its name in the map that holds it
    bool isNone() const { return data_->kind == Data::Kind::none; }
    bool isScalar() const { return data_->isScalar(); }
    bool isList() const { return data_->isList(); }
    bool isMap() const { return data_->isMap(); }
    std::optional<Value> find(std::string_view name) const;  // a key without a value counts as absent
    Value operator[](std::string_view name) const;
    std::vector<Value> list() const;  // a single value reads as a list of one
    std::vector<Value> map() const;

    std::string text() const;
    Object& object() const;                       // the object at this path
    Object& object(std::string_view path) const;  // the object at a path that is only part of this value
    Value file(std::string_view folder) const;    // the content file <folder>/<this name>.yaml
    std::string asset(std::string_view folder, std::string_view extension) const;  // a baked file's checked path

    template <class T>
    T as() const {
        T result{};
        readField(*this, result);
        return result;
    }
    template <class T>
    void readIfGiven(std::string_view name, T& target) const {
        if (const auto given = find(name)) readField(*given, target);
    }

    [[noreturn]] void fail(std::string_view reason) const;

private:
    friend class SceneBuilder;

    const Data* data_;
    const std::string* key_;
    Object* self_;
    const FileScope* scope_;
};

}  // namespace engine
