#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/kit/recipe.h"

namespace bake {

struct Recipe {
    std::string name;
    std::string source;  // the file that holds it
    Work work;
    std::function<Model()> make;  // only of a model
    std::string extension;        // only of a job per file, whose name is the folder
};

// Every recipe that has registered itself.
std::vector<Recipe>& cookbook();
const Recipe* findModelRecipe(const std::string& name);

}  // namespace bake
