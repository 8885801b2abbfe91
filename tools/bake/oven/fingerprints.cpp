/*
 * Reduces what a job used to a short string that changes when the content does. The constructor
 * first works out which source files implement each header; `of` then answers from its cache or
 * has `measure` do the reading, and for code `gather` follows includes and implementations to the
 * files they reach. Answers and sources are kept as long as the object lives, so an edit made
 * after the first question goes unnoticed. Only `of` takes the lock; the private steps run under
 * it or in the constructor.
 */
#include "bake/oven/fingerprints.h"

#include <fmt/core.h>

#include "bake/oven/cookbook.h"
#include "engine/base/files.h"

namespace bake {

namespace fs = std::filesystem;

std::string hashOf(std::string_view bytes) { return fmt::format("{:016x}", std::hash<std::string_view>{}(bytes)); }

Fingerprints::Fingerprints(fs::path project)
    : project_(std::move(project)), compiled_(fs::last_write_time("/proc/self/exe")) {
    std::set<std::string> recipeFiles;
    for (const Recipe& recipe : cookbook()) recipeFiles.insert(belowProject(recipe.source));

    // A header is implemented by its twin, and by any file beside it that includes it and has no recipe or twin.
    for (const std::string folder : {"tools/bake", "src/engine/base", "src/engine/assets"})
        for (const std::string& name : engine::namesBelow(project_ / folder, ".cpp")) {
            const std::string stem = folder + "/" + name, file = stem + ".cpp";
            implementations_.emplace(stem + ".h", file);
            const auto& includes = source(file).includes;
            // A recipe's file uses the headers beside it without implementing them. Counted in, it
            // would make each recipe that includes such a header depend on the others.
            if (recipeFiles.contains(file) || includes.empty() || name == "main") continue;
            if (fs::exists(project_ / (stem + ".h"))) continue;
            for (const std::string& header : includes)
                if (fs::path(header).parent_path() == fs::path(file).parent_path())
                    implementations_.emplace(header, file);
        }
}

std::string Fingerprints::belowProject(const std::string& compiledPath) const {
    // The last match counts, so a project that itself lies under some tools/bake/ is still cut at
    // its own folder.
    const std::size_t start = compiledPath.rfind("tools/bake/");
    return start == std::string::npos ? compiledPath : compiledPath.substr(start);
}

std::string Fingerprints::of(const std::string& ingredient) {
    // For a model, `measure` calls back into `of` on the same thread, hence the recursive mutex.
    const std::scoped_lock lock(mutex_);
    if (const auto known = known_.find(ingredient); known != known_.end()) return known->second;
    const std::size_t space = ingredient.find(' ');
    return known_[ingredient] = measure(ingredient.substr(0, space), ingredient.substr(space + 1));
}

std::string Fingerprints::measure(const std::string& kind, const std::string& name) {
    if (kind == "model") {
        const Recipe* recipe = findModelRecipe(name);
        return recipe ? of("source " + belowProject(recipe->source)) : "none";
    }
    if (kind == "file") {
        // An absolute name replaces the whole path on its left, which is how system files are
        // reached.
        const fs::path file = project_ / "content" / name;
        std::error_code error;
        const auto size = fs::file_size(file, error);
        if (error) return "none";
        // The system's big files, such as instrument banks, are too slow to read on every run.
        if (name.starts_with('/') && size > 1'000'000) return hashOf(std::to_string(size));
        return hashOf(engine::readFile(file).value_or(""));
    }
    std::string all;
    if (kind == "list") {
        // Only the names count here: a file added or removed changes the hash, new content does
        // not.
        const std::size_t space = name.find(' ');
        for (const auto& each :
             engine::namesBelow(project_ / "content" / name.substr(space + 1), name.substr(0, space)))
            all += each + "\n";
    } else {
        std::set<std::string> files;
        gather(name, files);
        for (const std::string& file : files) all += source(file).hash;
    }
    return hashOf(all);
}

const Fingerprints::Source& Fingerprints::source(const std::string& path) {
    const auto [entry, isNew] = sources_.try_emplace(path);
    if (!isNew) return entry->second;
    const std::string text = engine::readFile(project_ / path).value_or("");
    entry->second.hash = hashOf(text);
    // This program does not hold an edit made since it was built, so its results must not pass for that edit's.
    std::error_code error;
    // The build time is added only while the file is newer than the program, so after a rebuild
    // the plain hash returns. If the time can't be read, the smallest one comes back and nothing
    // is added.
    if (fs::last_write_time(project_ / path, error) > compiled_)
        entry->second.hash += std::to_string(compiled_.time_since_epoch().count());

    constexpr std::string_view directive = "#include \"";
    for (auto at = text.find(directive); at != std::string::npos; at = text.find(directive, at)) {
        at += directive.size();
        const std::string included = text.substr(at, text.find('"', at) - at);
        // Each root that holds the path adds an entry, since the loop does not stop at the first:
        // "bake/kit/kit.h" is found under tools.
        for (const fs::path& root : {fs::path(path).parent_path(), fs::path("tools"), fs::path("src")})
            if (fs::exists(project_ / root / included)) entry->second.includes.push_back(root / included);
    }
    return entry->second;
}

void Fingerprints::gather(const std::string& path, std::set<std::string>& found) {
    // Marking the file before following it ends the cycle of a header, its implementation and that
    // header again.
    if (!found.insert(path).second) return;
    for (const std::string& header : source(path).includes) gather(header, found);
    const auto [first, last] = implementations_.equal_range(path);
    for (auto file = first; file != last; ++file) gather(file->second, found);
}

}  // namespace bake
