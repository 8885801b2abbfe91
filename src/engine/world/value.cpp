/*
 * Reads pieces of content files on behalf of the object being built. Each Value points into parsed
 * data and carries the scope of the file it was written in, from which "$name" and "${name}" are
 * filled. Text, paths, content files and assets are all reached through text(), so parameters work
 * in each of them. A failure is reported at the data it came from.
 */
#include "engine/world/value.h"

#include <fmt/core.h>

#include "engine/base/errors.h"
#include "engine/world/file_scope.h"
#include "engine/world/world.h"

namespace engine {
namespace {

const Value& argument(const FileScope& scope, std::string_view name, const Data& usedAt) {
    const auto found = scope.arguments.find(name);
    if (found != scope.arguments.end()) return found->second;
    std::vector<std::string> names;
    for (const auto& [known, value] : scope.arguments) names.push_back(known);
    usedAt.fail(unknownName("parameter", name, names));
}

bool namesParameter(const Data& data) {
    // Matches a scalar that begins like "$name", which the given value then replaces whole, be it
    // a map or a list. "$5" stays plain text, and "${" is left to text().
    return data.isScalar() && data.scalar.size() > 1 && data.scalar[0] == '$' &&
           (std::isalpha(static_cast<unsigned char>(data.scalar[1])) || data.scalar[1] == '_');
}

}  // namespace

Value::Value(const Data& data, Object& self, const FileScope* scope)
    : data_(&data), key_(&data.key), self_(&self), scope_(scope) {
    if (!scope || !namesParameter(data)) return;
    const Value& given = argument(*scope, std::string_view(data.scalar).substr(1), data);
    // The argument brings its own scope, since any parameters inside it belong to the file that
    // passed it. The key and the object that paths start from remain those of the place of use.
    data_ = given.data_;
    scope_ = given.scope_;
}

World& Value::world() const { return self_->world(); }

Value Value::from(Object& self) const {
    Value moved = *this;
    moved.self_ = &self;
    return moved;
}

std::optional<Value> Value::find(std::string_view name) const {
    const Data* found = data_->find(name);
    if (!found) return std::nullopt;
    // The check for none comes after the parameter is filled in, so an argument without a value
    // also counts as absent.
    const Value value(*found, *self_, scope_);
    return value.isNone() ? std::nullopt : std::optional(value);
}

Value Value::operator[](std::string_view name) const { return {(*data_)[name], *self_, scope_}; }

std::vector<Value> Value::list() const {
    if (isScalar() || isMap()) return {*this};
    std::vector<Value> items;
    for (const Data& item : data_->list()) items.emplace_back(item, *self_, scope_);
    return items;
}

std::vector<Value> Value::map() const {
    std::vector<Value> items;
    for (const Data& item : data_->map()) items.emplace_back(item, *self_, scope_);
    return items;
}

std::string Value::text() const {
    std::string result = data_->text();
    // With `side` given as "left", "door_${side}" has its seven characters from index 5 replaced,
    // and the search goes on at 9. Filled text is thus not searched again. Without a scope, "${"
    // stays as written.
    for (auto open = result.find("${"); scope_ && open != std::string::npos; open = result.find("${", open)) {
        const auto close = result.find('}', open);
        if (close == std::string::npos) fail("a \"${\" is not closed");
        const std::string filled = argument(*scope_, result.substr(open + 2, close - open - 2), *data_).text();
        result.replace(open, close + 1 - open, filled);
        open += filled.size();
    }
    return result;
}

Object& Value::object() const { return object(text()); }

Object& Value::object(std::string_view path) const {
    if (path.empty()) fail("expected the path of an object");
    // Inside a file the search is bounded by that file's root object; without a scope it is given
    // the world's top.
    const auto found =
        scope_ ? scope_->paths->near(*self_, *scope_->root, path) : PathFinder().near(*self_, world().top(), path);
    if (!found.object) fail(found.problem());
    return *found.object;
}

Value Value::file(std::string_view folder) const {
    const std::string directory = fmt::format("{}/{}", world().folders().content, folder);
    if (!fileExists(fmt::format("{}/{}.yaml", directory, text())))
        fail(fmt::format("in {}, {}", folder, unknownName("file", text(), namesBelow(directory, ".yaml"))));
    // The new value has no scope, so the parameters of the naming file do not reach into the named
    // one.
    return {world().contentFile(fmt::format("{}/{}", folder, text())), *self_};
}

std::string Value::asset(std::string_view folder, std::string_view extension) const {
    const std::string directory = fmt::format("{}/{}", world().folders().assets, folder);
    std::string path = fmt::format("{}/{}{}", directory, text(), extension);
    if (!fileExists(path))
        fail(fmt::format("in {}, {}", folder, unknownName("asset", text(), namesBelow(directory, extension))));
    return path;
}

void Value::fail(std::string_view reason) const { data_->fail(reason); }

}  // namespace engine
