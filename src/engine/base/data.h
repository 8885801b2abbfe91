#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// A parsed YAML value that remembers where it was written. A read of the wrong shape throws ContentError.
struct Data {
    enum class Kind { none, scalar, list, map };

    Kind kind = Kind::none;
    std::string key;  // its name in the map that holds it
    std::string scalar;
    std::vector<Data> items;  // of a list or a map, in the file's order
    std::shared_ptr<const std::string> file;
    int line = 0;

    static Data load(const std::string& path, const std::string& shownAs = {});
    static Data parse(const std::string& yaml, const std::string& shownAs);

    bool isScalar() const { return kind == Kind::scalar; }
    bool isList() const { return kind == Kind::list; }
    bool isMap() const { return kind == Kind::map; }

    const Data* find(std::string_view name) const;
    const Data& operator[](std::string_view name) const;
    const std::vector<Data>& list() const;  // nothing written reads as an empty list or map
    const std::vector<Data>& map() const;
    void allowKeys(const std::vector<std::string>& names) const;

    const std::string& text() const;
    float number() const;
    int integer() const;
    bool flag() const;
    vec2 vector2() const;  // a single number fills every axis
    vec3 vector3() const;
    vec4 vector4() const;
    Colour colour() const;

    std::string where() const;  // "file:line"
    [[noreturn]] void fail(std::string_view reason) const;
};

}  // namespace engine
