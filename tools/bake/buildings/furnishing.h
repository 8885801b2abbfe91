// Recipes that a layout can adjust through `with:`. Each is also an ordinary model, made with its defaults.
#pragma once

#include "bake/kit/kit.h"

namespace bake {

Paint readPaint(const engine::Data& value);  // rrggbb, or a name from the palette

class Options {
public:
    explicit Options(const engine::Data* given = nullptr) : given_(given) {}

    Paint colour(Paint usual, const char* key = "colour");
    float number(const char* key, float usual);
    int count(int usual);
    std::string text(const char* key, const std::string& usual = {});
    bool flag(const char* key);
    void rejectUnasked() const;

private:
    const engine::Data* ask(const char* key);

    const engine::Data* given_;
    std::vector<std::string> asked_;
};

void addFurnishing(const std::string& name, Model (*make)(Options&), const char* source = __builtin_FILE());
// Any model that `name` names; only a furnishing takes options.
Model furnishing(const engine::Data& name, const engine::Data* with);

}  // namespace bake

// FURNISHING("decor/stool") { const Paint seat = with.colour(palette::teal); ... }
#define FURNISHING(name)                                                             \
    BAKE_REGISTER(::bake::Model BAKE_RECIPE([[maybe_unused]] ::bake::Options& with), \
                  ::bake::addFurnishing(name, BAKE_RECIPE))
