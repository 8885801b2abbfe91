/*
 * Owns one folder under the system's temporary path; mkdtemp puts a unique ending in place of the
 * six X.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

// An empty folder that goes away with its contents.
struct TemporaryFolder {
    std::string path = std::filesystem::temp_directory_path() / "little-bloom-XXXXXX";

    TemporaryFolder() { path = mkdtemp(path.data()); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code error;
        // The overload with an error code is used because a destructor must not throw.
        std::filesystem::remove_all(path, error);
    }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};
