/*
 * Fills a component's members from the maps of scene files. Names from the macros and member
 * addresses are paired in order by addNext; read then checks the given names, finds the value for
 * each field and calls the reader for its type, which leads to one of the readField overloads. Bad
 * input ends in a fail on the value concerned.
 */
#include "engine/world/fields.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/world/component.h"

namespace engine {
namespace {

// Takes the next name off a macro's stringified arguments.
std::string_view takeName(const char*& names) {
    while (*names == ' ' || *names == ',') ++names;
    const char* first = names;
    while (*names != ' ' && *names != ',' && *names != '\0') ++names;
    // A view into the macro's literal, with nothing copied, and `names` left at its end. "door,
    // speed" gives door, then speed.
    return {first, names};
}

template <int size>
glm::vec<size, float> readNumbers(const Value& value) {
    // One number fills all axes: 2 read as a vec3 is (2, 2, 2).
    if (value.isScalar()) return glm::vec<size, float>(value.data().number());
    const std::vector<Value> items = value.list();
    if (items.size() != size) value.fail(fmt::format("expected {} numbers", size));
    glm::vec<size, float> numbers(0);
    for (int axis = 0; axis < size; ++axis) numbers[axis] = items[axis].data().number();
    return numbers;
}

}  // namespace

void Fields::addNext(const char*& names, void* address, const FieldType& type) {
    fields_.push_back({takeName(names), address, &type});
}

const Field* Fields::find(std::string_view name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found == fields_.end() ? nullptr : &*found;
}

std::vector<std::string> Fields::names() const {
    std::vector<std::string> result;
    for (const Field& field : fields_) result.emplace_back(field.name);
    return result;
}

// Every name given at this level is checked before the first field is written, so an unknown one
// leaves the fields untouched.
void Fields::read(const std::vector<Value>& maps, std::string_view owner, std::string_view alsoAllowed) const {
    for (const Value& map : maps)
        for (const Data& item : map.data().map())
            if (item.key != alsoAllowed && !find(item.key))
                item.fail(fmt::format("{} has {}", owner, unknownName("field", item.key, names())));

    for (const Field& field : fields_) {
        // From the last map back, stopping at the first that has the field: speed 3 in the first
        // map and 5 in the second gives 5. A field in none of them keeps the value it had.
        for (auto map = maps.rbegin(); map != maps.rend(); ++map) {
            if (const auto given = map->find(field.name)) {
                field.type->read(*given, field.address);
                break;
            }
        }
        // References are looked at even when no map gave them, so that one left unset by the code
        // is caught.
        RefBase* reference = field.type->asRef(field.address);
        if (!reference) continue;
        reference->describeAs(fmt::format("{}.{} on {}", owner, field.name, maps.back().self().path()));
        if (field.type->required && !reference->isSet()) maps.back().fail(fmt::format("\"{}\" is not set", field.name));
    }
}

void readField(const Value& value, bool& field) { field = value.data().flag(); }
void readField(const Value& value, int& field) { field = value.data().integer(); }
void readField(const Value& value, float& field) { field = value.data().number(); }
void readField(const Value& value, std::string& field) { field = value.text(); }
void readField(const Value& value, vec2& field) { field = readNumbers<2>(value); }
void readField(const Value& value, vec3& field) { field = readNumbers<3>(value); }
void readField(const Value& value, vec4& field) { field = readNumbers<4>(value); }
void readField(const Value& value, quat& field) { field = euler(readNumbers<3>(value)); }
void readField(const Value& value, Colour& field) { field = value.data().colour(); }

void readField(const Value& value, LayerMask& field) {
    field = {};
    if (value.isScalar() && value.text() == "all") return;
    // Names gather as bits: layers 2 and 5 give 4 + 32 = 36, and under `except` the complement of
    // that, all but those two.
    field.bits = 0;
    for (const Value& name : (value.isMap() ? value["except"] : value).list()) {
        const std::string text = name.text();
        try {
            field.bits |= 1U << value.world().layer(text);
        } catch (const ContentError& error) {
            name.fail(error.what());
        }
    }
    if (value.isMap()) field.bits = ~field.bits;
}

void readField(const Value& value, Template& field) {
    value.file("templates");
    field.name = value.text();
}

// The place in the list is the value, the second name giving 1, so the names must stand in the
// enum's order.
int readEnum(const Value& value, const char* names) {
    std::vector<std::string> choices;
    while (*names != '\0') choices.emplace_back(takeName(names));
    const auto found = std::ranges::find(choices, value.text());
    if (found == choices.end()) value.fail(unknownName("choice", value.text(), choices));
    return static_cast<int>(found - choices.begin());
}

void failMissingComponent(const Value& value, const Object& object, const std::type_info& type) {
    value.fail(fmt::format("{} has no {}", object.path(), typeName(type)));
}

// Out of line because component.h includes the header before it defines Component.
void Operations::startOn(Component& target, Routine routine) { target.start(std::move(routine)); }

}  // namespace engine
