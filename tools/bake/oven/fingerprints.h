#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string hashOf(std::string_view bytes);

// Tells, by content and wherever the project lies, whether what a job used has changed. Safe from any thread.
class Fingerprints {
public:
    explicit Fingerprints(std::filesystem::path project);

    // An ingredient is "file <path>", "list <extension> <folder>", "model <name>" or "source <path>".
    std::string of(const std::string& ingredient);

    std::string belowProject(const std::string& compiledPath) const;

private:
    struct Source {
        std::string hash;
        std::vector<std::string> includes;
    };

    std::string measure(const std::string& kind, const std::string& name);
    const Source& source(const std::string& path);
    void gather(const std::string& path, std::set<std::string>& found);

    std::filesystem::path project_;
    std::filesystem::file_time_type compiled_;
    std::recursive_mutex mutex_;
    std::map<std::string, std::string> known_;
    std::map<std::string, Source> sources_;
    std::multimap<std::string, std::string> implementations_;  // of a header
};

}  // namespace bake
