/*
 * Keeps receipts as lines of text, a first word and then the rest, and checks whether the noted
 * fingerprints still match.
 */
#include "bake/oven/receipt.h"

#include <algorithm>
#include <fstream>

#include "bake/oven/fingerprints.h"

namespace bake {

Receipt Receipt::read(const std::string& file) {
    Receipt receipt;
    std::ifstream stream(file);
    std::string word, rest;
    // Only the first word is split off, so paths may contain spaces. A fingerprint must have none.
    while (stream >> word >> std::ws && std::getline(stream, rest)) {
        if (word == "made")
            receipt.outputs.insert(rest);
        else if (word == "triangles")
            receipt.triangles = std::atoi(rest.c_str());
        else
            receipt.ingredients[rest] = word;
    }
    return receipt;
}

// Map and set are sorted, so equal receipts give equal text, which Oven::share() needs when it
// names a run by its hash.
std::string Receipt::text() const {
    std::string lines = "triangles " + std::to_string(triangles) + "\n";
    for (const auto& [ingredient, fingerprint] : ingredients) lines += fingerprint + " " + ingredient + "\n";
    for (const std::string& output : outputs) lines += "made " + output + "\n";
    return lines;
}

// An empty list must fail explicitly, since all_of is true for it and a missing file reads as
// empty.
bool Receipt::stillHolds(Fingerprints& fingerprints) const {
    return !ingredients.empty() && std::ranges::all_of(ingredients, [&](const auto& used) {
        return fingerprints.of(used.first) == used.second;
    });
}

}  // namespace bake
