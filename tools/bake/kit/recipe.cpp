/*
 * Holds the list of registered recipes and the helpers that jobs share. The add functions append
 * to the cookbook, where a model recipe carries both the function that makes it and the work that
 * saves it. The helpers of Job find their files through input() and output(), which the running
 * job supplies.
 */
#include "bake/kit/recipe.h"

#include "bake/kit/model.h"
#include "bake/oven/cookbook.h"
#include "engine/assets/bitmap.h"
#include "engine/base/data.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace bake {

std::vector<Recipe>& cookbook() {
    // Made at first use, so recipes can register before main() in whatever order the source files
    // are initialised.
    static std::vector<Recipe> recipes;
    return recipes;
}

// Of two models with one name the first wins. The pointer holds only until another recipe is
// added, since the vector may move.
const Recipe* findModelRecipe(const std::string& name) {
    for (const Recipe& recipe : cookbook())
        if (recipe.make && recipe.name == name) return &recipe;
    return nullptr;
}

void addModel(std::string name, std::function<Model()> make, const char* source) {
    // Has to copy `make` here, as the next line moves from it.
    const Work work = [make](Job& job) { job.save(job.subject(), make()); };
    cookbook().push_back({.name = std::move(name), .source = source, .work = work, .make = std::move(make)});
}

void addJob(std::string name, Work work, const char* source) {
    cookbook().push_back({.name = std::move(name), .source = source, .work = std::move(work)});
}

void addJobPerFile(std::string folder, std::string extension, Work work, const char* source) {
    cookbook().push_back(
        {.name = std::move(folder), .source = source, .work = std::move(work), .extension = std::move(extension)});
}

Model model(const std::string& name) { return Job::current().model(name); }
bool hasModel(const std::string& name) { return Job::current().hasModel(name); }

std::string Job::text(const std::string& path) {
    if (auto bytes = engine::readFile(input(path))) return std::move(*bytes);
    throw engine::ContentError(path + ": cannot be read");
}

engine::Data Job::data(const std::string& path) { return engine::Data::parse(text(path), "content/" + path); }

void Job::write(const std::string& path, std::string_view bytes) {
    if (!engine::writeFile(output(path), bytes)) throw engine::ContentError(path + ": cannot be written");
}

void Job::save(const std::string& name, Model model) {
    if (!model.occluded) model.occlude();
    save(name, model.toData());
}

void Job::save(const std::string& name, const engine::Bitmap& picture) {
    engine::writePng(output("pictures/" + name + ".png"), picture);
}

}  // namespace bake
