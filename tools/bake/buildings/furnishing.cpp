/*
 * Keeps recipes by name and builds models from them with the options a layout gives. A recipe asks
 * Options for each value and names its own default, and the keys it asked for become the list of
 * those allowed. Without options the ordinary registered model is used.
 */
#include "bake/buildings/furnishing.h"

#include <map>

#include "engine/base/data.h"

namespace bake {
namespace {

// Made on the first call, so that registering a recipe does not depend on the order in which files
// are initialised.
std::map<std::string, Model (*)(Options&)>& catalogue() {
    static std::map<std::string, Model (*)(Options&)> recipes;
    return recipes;
}

}  // namespace

Paint readPaint(const engine::Data& value) {
    using namespace palette;
    static const std::map<std::string, Paint> names{
        {"cream", cream}, {"white", white},   {"steel", steel}, {"plum", plum},   {"coral", coral}, {"blush", blush},
        {"mint", mint},   {"butter", butter}, {"teal", teal},   {"sky", sky},     {"lilac", lilac}, {"denim", denim},
        {"oak", oak},     {"walnut", walnut}, {"clay", clay},   {"brass", brass}, {"leaf", leaf}};
    const auto named = names.find(value.text());
    return named != names.end() ? named->second : Paint(value.colour().rgb());
}

// The key is noted even when nothing was given for it, since rejectUnasked needs all that the
// recipe knows.
const engine::Data* Options::ask(const char* key) {
    asked_.emplace_back(key);
    return given_ ? given_->find(key) : nullptr;
}

Paint Options::colour(Paint usual, const char* key) {
    const engine::Data* value = ask(key);
    return value ? readPaint(*value) : usual;
}

float Options::number(const char* key, float usual) {
    const engine::Data* value = ask(key);
    return value ? value->number() : usual;
}

int Options::count(int usual) {
    const engine::Data* value = ask("count");
    return value ? value->integer() : usual;
}

std::string Options::text(const char* key, const std::string& usual) {
    const engine::Data* value = ask(key);
    return value ? value->text() : usual;
}

bool Options::flag(const char* key) {
    const engine::Data* value = ask(key);
    return value && value->flag();
}

// Call only after the recipe has run. A key that the recipe asks for in just one branch is refused
// when that branch was not taken.
void Options::rejectUnasked() const {
    if (given_) given_->allowKeys(asked_);
}

void addFurnishing(const std::string& name, Model (*make)(Options&), const char* source) {
    catalogue()[name] = make;
    // Holds the recipe by value, because it is called long after addFurnishing has returned.
    const auto usual = [make] {
        Options none;
        return make(none);
    };
    addModel(name, usual, source);
}

Model furnishing(const engine::Data& name, const engine::Data* with) {
    if (!hasModel(name.text())) name.fail("no model \"" + name.text() + "\"");
    Model usual = model(name.text());  // asking for it also makes this job watch the recipe
    if (!with) return usual;
    // A model that was registered without a recipe can still be placed, but giving it options is
    // an error.
    const auto recipe = catalogue().find(name.text());
    if (recipe == catalogue().end()) with->fail("\"" + name.text() + "\" takes no options");
    Options options(with);
    Model made = recipe->second(options);
    options.rejectUnasked();
    return made;
}

}  // namespace bake
