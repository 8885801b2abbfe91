/*
 * Turns YAML text into a tree of Data and reads typed values out of it. `parse` lets the parser
 * send its events to a TreeBuilder, which keeps the unfinished lists and maps on a stack and puts
 * each finished value into the one below it, or makes it the root. The readers check shape and
 * content only when asked, and all of them report through `fail`, which names the file and line.
 */
#include "engine/base/data.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "engine/base/errors.h"

namespace engine {
namespace {

// Builds Data straight from the parser's events, which is twice as fast as going through the library's own tree.
class TreeBuilder : public YAML::EventHandler {
public:
    explicit TreeBuilder(const std::string& shownAs) : file_(std::make_shared<const std::string>(shownAs)) {
        // An empty file sends no value at all, so this root remains: of kind none, yet able to say
        // where it is.
        root.file = file_;
        root.line = 1;
    }

    Data root;

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { add(make(Data::Kind::none, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto known = anchors_.find(anchor);
        // An anchor is recorded only when its value is complete, so an alias inside the very list
        // or map it names finds nothing here.
        if (known == anchors_.end()) make(Data::Kind::none, mark).fail("an alias may not contain itself");
        // Each alias becomes a full copy, and aliases within aliases multiply. Counting every
        // copied value, before copying it, bounds the memory: an alias to a list of 10 scalars
        // adds 11.
        aliased_ += count(known->second);
        if (aliased_ > mostAliased) known->second.fail("aliases repeat too much");
        add(known->second, YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Data value = make(Data::Kind::scalar, mark);
        value.scalar = text;
        add(std::move(value), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open_.push_back({make(Data::Kind::list, mark), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open_.push_back({make(Data::Kind::map, mark), anchor, {}});
    }
    void OnSequenceEnd() override { close(); }
    void OnMapEnd() override { close(); }

private:
    struct Open {
        Data value;
        YAML::anchor_t anchor;
        std::optional<Data> key;
    };
    static constexpr std::size_t mostAliased = 200000;

    static std::size_t count(const Data& value) {
        std::size_t total = 1;
        for (const Data& item : value.items) total += count(item);
        return total;
    }

    Data make(Data::Kind kind, const YAML::Mark& mark) const {
        return {.kind = kind, .file = file_, .line = mark.line + 1};
    }

    void close() {
        // The value must leave the stack before `add` runs, since `add` takes the top of the stack
        // for the parent.
        Open done = std::move(open_.back());
        open_.pop_back();
        add(std::move(done.value), done.anchor);
    }

    void add(Data value, YAML::anchor_t anchor) {
        // Stored before a key is set, so that each alias gets the key of the place where it is
        // used.
        if (anchor != YAML::NullAnchor) anchors_[anchor] = value;
        if (open_.empty()) {
            root = std::move(value);
            return;
        }
        Open& parent = open_.back();
        if (parent.value.isMap()) {
            // In a map the values arrive by turns as key and value. The first waits in `key` until
            // the second comes; text() refuses a list, a map or nothing as a key.
            if (!parent.key) {
                if (parent.value.find(value.text())) value.fail(fmt::format("\"{}\" is given twice", value.scalar));
                parent.key = std::move(value);
                return;
            }
            value.key = parent.key->scalar;
            // Errors point to the line of the name, even if the value begins further down.
            value.line = parent.key->line;
            parent.key.reset();
        }
        parent.value.items.push_back(std::move(value));
    }

    std::shared_ptr<const std::string> file_;
    std::vector<Open> open_;
    std::map<YAML::anchor_t, Data> anchors_;
    std::size_t aliased_ = 0;
};

template <class T, class... Base>
std::optional<T> convert(std::string_view text, Base... base) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    // The whole text has to be used up, so "12px" is refused, as is a number too large for T.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <int size>
glm::vec<size, float> numbers(const Data& data) {
    // A single 2 read as a vec3 gives (2, 2, 2).
    if (data.isScalar()) return glm::vec<size, float>(data.number());
    if (!data.isList() || data.items.size() != size) data.fail(fmt::format("expected {} numbers", size));
    glm::vec<size, float> result(0);
    for (int axis = 0; axis < size; ++axis) result[axis] = data.items[axis].number();
    return result;
}

}  // namespace

Data Data::load(const std::string& path, const std::string& shownAs) {
    const std::string& name = shownAs.empty() ? path : shownAs;
    std::ifstream stream(path);
    if (!stream) throw ContentError(name + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return parse(text.str(), name);
}

Data Data::parse(const std::string& yaml, const std::string& shownAs) {
    TreeBuilder builder(shownAs);
    try {
        std::istringstream stream(yaml);
        // Only the first document of the text is read. A ContentError thrown by the builder passes
        // the catch below unchanged, as it already carries its place.
        YAML::Parser(stream).HandleNextDocument(builder);
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", shownAs, error.mark.line + 1, error.msg));
    }
    return std::move(builder.root);
}

const Data* Data::find(std::string_view name) const {
    // Nothing written counts as an empty map and gives null, but a scalar or a list fails. The
    // parser refuses repeated names, so the first match is the only one. The pointer leads into
    // `items` and lasts only as long as they stay unchanged.
    const auto found = std::ranges::find(map(), name, &Data::key);
    return found == items.end() ? nullptr : &*found;
}

const Data& Data::operator[](std::string_view name) const {
    const Data* found = find(name);
    if (!found) fail(fmt::format("\"{}\" is missing", name));
    return *found;
}

const std::vector<Data>& Data::list() const {
    if (!isList() && kind != Kind::none) fail("expected a list");
    return items;
}

const std::vector<Data>& Data::map() const {
    if (!isMap() && kind != Kind::none) fail("expected names with values");
    return items;
}

void Data::allowKeys(const std::vector<std::string>& names) const {
    for (const Data& item : map())
        if (std::ranges::find(names, item.key) == names.end()) item.fail(unknownName("key", item.key, names));
}

const std::string& Data::text() const {
    if (!isScalar()) fail("expected a single value");
    return scalar;
}

float Data::number() const {
    const auto value = convert<float>(text());
    // from_chars also accepts "inf" and "nan", which are turned away here.
    if (!value || !std::isfinite(*value)) fail(fmt::format("\"{}\" is not a number", scalar));
    return *value;
}

int Data::integer() const {
    const auto value = convert<int>(text());
    if (!value) fail(fmt::format("\"{}\" is not a whole number", scalar));
    return *value;
}

bool Data::flag() const {
    // text() has checked the kind by the time `scalar` is compared. Only these exact spellings
    // count: "True" and "yes" fail.
    if (text() != "true" && scalar != "false") fail(fmt::format("\"{}\" is neither true nor false", scalar));
    return scalar == "true";
}

vec2 Data::vector2() const { return numbers<2>(*this); }
vec3 Data::vector3() const { return numbers<3>(*this); }
vec4 Data::vector4() const { return numbers<4>(*this); }

Colour Data::colour() const {
    const auto value = convert<unsigned>(text(), 16);
    if (!value || (scalar.size() != 6 && scalar.size() != 8))
        fail(fmt::format("\"{}\" is not a colour (rrggbb or rrggbbaa)", scalar));
    // With eight digits the last two are the opacity: "ff800080" gives the colour ff8000 and 128 /
    // 255, about 0.5.
    return scalar.size() == 6 ? Colour::hex(*value) : Colour::hex(*value >> 8, float(*value & 255) / 255);
}

std::string Data::where() const { return fmt::format("{}:{}", file ? *file : "?", line); }

void Data::fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}{}{}", where(), key, key.empty() ? "" : ": ", reason));
}

}  // namespace engine
