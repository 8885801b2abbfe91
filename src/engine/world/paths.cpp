/*
 * Resolves slash-separated paths one step at a time, each step searching breadth first. near()
 * chooses where to start and hands over to below(), which takes its candidates from shallowest(),
 * or from writtenParent() for `..`. Failure comes back as a Found whose problem() words the
 * message. Objects passed to remember() are found from the parent they were written under as well
 * as where they now live.
 */
#include "engine/world/paths.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/world/world.h"

namespace engine {
namespace {

// "a/b" returns "a" and leaves "b". For "a" alone, min() keeps the cut within the string. A
// leading slash yields an empty step.
std::string_view takeStep(std::string_view& path) {
    const std::string_view step = path.substr(0, path.find('/'));
    path.remove_prefix(std::min(path.size(), step.size() + 1));
    return step;
}

}  // namespace

std::string PathFinder::Found::problem() const {
    // Call this only on a failed Found, because `under` is null on a successful one.
    if (rivals.size() > 1) return fmt::format("\"{}\" could be {} or {}", step, rivals[0]->path(), rivals[1]->path());
    std::vector<std::string> names;
    for (const Object* candidate : under->objectsBelow())
        if (candidate != under) names.push_back(candidate->name);
    return unknownName("object", step, names);
}

void PathFinder::remember(Object& object, Object& writtenUnder) { movedFrom_.emplace(&writtenUnder, &object); }

Object* PathFinder::writtenParent(const Object& object) const {
    for (const auto& [parent, moved] : movedFrom_)
        if (moved == &object) return const_cast<Object*>(parent);
    if (object.parent()) return object.parent();
    // parent() is null for a root, so `..` from a root leads to top(), and from top() nowhere.
    return &object == &object.world().top() ? nullptr : &object.world().top();
}

std::vector<Object*> PathFinder::shallowest(const Object& start, std::string_view name) const {
    std::vector<const Object*> level{&start}, next;
    std::vector<Object*> matches;
    const auto visit = [&](Object* child) {
        // A moved object can be reached twice on one level, and must not count as its own rival.
        if (child->name == name && std::ranges::find(matches, child) == matches.end()) matches.push_back(child);
        next.push_back(child);
    };
    // A level is searched to its end before the loop stops, so equally near namesakes are all
    // returned as rivals.
    for (; !level.empty() && matches.empty(); level.swap(next)) {
        next.clear();
        for (const Object* object : level) {
            for (const auto& child : object->children()) visit(child.get());
            for (auto [moved, end] = movedFrom_.equal_range(object); moved != end; ++moved) visit(moved->second);
        }
    }
    return matches;
}

PathFinder::Found PathFinder::below(const Object& start, std::string_view path) const {
    auto* at = const_cast<Object*>(&start);
    while (!path.empty()) {
        const std::string_view step = takeStep(path);
        // Skipping empty steps lets near() pass "/a" on unchanged.
        if (step.empty() || step == ".") continue;
        std::vector<Object*> matches;
        if (step != "..")
            matches = shallowest(*at, step);
        else if (Object* parent = writtenParent(*at))
            matches = {parent};
        if (matches.size() != 1) return {nullptr, at, std::string(step), matches};
        at = matches.front();
    }
    return {at};
}

PathFinder::Found PathFinder::near(Object& self, Object& limit, std::string_view path) const {
    if (path.starts_with('/')) return below(self.world().top(), path);
    if (path.starts_with('.')) return below(self, path);
    std::string_view rest = path;
    const std::string_view first = takeStep(rest);

    std::vector<Object*> outward{&self};
    while (outward.back() && outward.back() != &limit) outward.push_back(writtenParent(*outward.back()));
    if (!outward.back()) outward = {&self, &limit};  // a file is changing an object that is not its own
    // The first start with a match for the first step settles it. If a later step then fails, no
    // wider start is tried.
    for (const Object* start : outward)
        if (!shallowest(*start, first).empty()) return below(*start, path);
    // shallowest() looks only below its start, so the limit's own name is checked separately.
    return limit.name == first ? below(limit, rest) : Found{nullptr, &limit, std::string(first)};
}

}  // namespace engine
