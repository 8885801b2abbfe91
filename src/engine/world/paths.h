#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

// Follows the paths that scene files and Object::find use.
class PathFinder {
public:
    struct Found {
        Object* object = nullptr;
        // Where the search stopped, if it did.
        const Object* under = nullptr;
        std::string step;
        std::vector<Object*> rivals;

        std::string problem() const;
    };

    // The file being read goes on finding `object` where it was written, although it now lives elsewhere.
    void remember(Object& object, Object& writtenUnder);

    Found below(const Object& start, std::string_view path) const;
    // The first step is looked for below `self`, then below each parent up to `limit`.
    Found near(Object& self, Object& limit, std::string_view path) const;

private:
    std::vector<Object*> shallowest(const Object& start, std::string_view name) const;
    Object* writtenParent(const Object& object) const;

    std::multimap<const Object*, Object*> movedFrom_;
};

}  // namespace engine
