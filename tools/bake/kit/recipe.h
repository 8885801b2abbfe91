// Recipes register themselves: a new .cpp file under tools/bake/ is all it takes. See docs/models.md.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Bitmap;
struct Data;
struct ModelData;
}  // namespace engine

namespace bake {

struct Model;

// One unit of baking. It runs again only when its source, or something it read through these calls, has changed.
// Jobs run side by side, so they share no changing state. To fail, throw.
class Job {
public:
    virtual ~Job() = default;
    static Job& current();  // the one running on this thread

    // For a job made per content file, that file below its folder and without extension. Otherwise the job's name.
    virtual const std::string& subject() const = 0;

    // Paths are below content/, with their extension; an absolute path names a file of the system.
    virtual std::string input(const std::string& path) = 0;  // returns where to read it
    virtual std::vector<std::string> namesBelow(const std::string& folder, const std::string& extension) = 0;
    std::string text(const std::string& path);
    engine::Data data(const std::string& path);
    virtual Model model(const std::string& name) = 0;
    virtual bool hasModel(const std::string& name) = 0;

    // Paths are below the assets folder, with their extension.
    virtual std::string output(const std::string& path) = 0;  // returns where to write it
    void write(const std::string& path, std::string_view bytes);

    // Names are without folder and extension: "props/kettle".
    void save(const std::string& name, Model model);
    virtual void save(const std::string& name, const engine::ModelData& model) = 0;
    void save(const std::string& name, const engine::Bitmap& picture);
};

// What another recipe makes, before occlusion is baked into it.
Model model(const std::string& name);
bool hasModel(const std::string& name);

using Work = std::function<void(Job&)>;

// For families of recipes, from inside RECIPES. The last argument tells which source file to watch.
void addModel(std::string name, std::function<Model()> make, const char* source = __builtin_FILE());
void addJob(std::string name, Work work, const char* source = __builtin_FILE());
void addJobPerFile(std::string folder, std::string extension, Work work, const char* source = __builtin_FILE());

}  // namespace bake

#define BAKE_JOIN_(a, b) a##b
#define BAKE_JOIN(a, b) BAKE_JOIN_(a, b)
#define BAKE_RECIPE BAKE_JOIN(recipeAtLine, __LINE__)
#define BAKE_REGISTER(declaration, call)                                                       \
    static declaration;                                                                        \
    [[maybe_unused]] static const bool BAKE_JOIN(registeredAtLine, __LINE__) = ((call), true); \
    static declaration

// MODEL("props/kettle") { Model kettle; ...; return kettle; }
#define MODEL(name) BAKE_REGISTER(::bake::Model BAKE_RECIPE(), ::bake::addModel(name, BAKE_RECIPE))
// JOB("sounds/chime") { job.write("sounds/chime.ogg", bytes); }
#define JOB(name) BAKE_REGISTER(void BAKE_RECIPE(::bake::Job& job), ::bake::addJob(name, BAKE_RECIPE))
// JOB_PER_FILE("clips", ".yaml") { job.data("clips/" + job.subject() + ".yaml"); ... }
#define JOB_PER_FILE(folder, extension) \
    BAKE_REGISTER(void BAKE_RECIPE(::bake::Job& job), ::bake::addJobPerFile(folder, extension, BAKE_RECIPE))
// RECIPES { for (...) addModel(name, [=] { ... }); }   It runs before main(), so keep its tables inside it.
#define RECIPES BAKE_REGISTER(void BAKE_RECIPE(), BAKE_RECIPE())
