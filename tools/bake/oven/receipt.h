#pragma once

#include <map>
#include <set>
#include <string>

namespace bake {

class Fingerprints;

// What one run of a job used and made.
struct Receipt {
    std::map<std::string, std::string> ingredients;  // each with its fingerprint
    std::set<std::string> outputs;                   // below the assets folder
    int triangles = 0;

    static Receipt read(const std::string& file);  // empty if there is none
    std::string text() const;
    bool stillHolds(Fingerprints& fingerprints) const;
};

}  // namespace bake
