/*
 * Words the error for an unknown name, suggesting the valid name that takes the fewest edits to
 * reach, ignoring case. On a tie the earlier one in the list wins.
 */
#include "engine/base/errors.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <numeric>

namespace engine {
namespace {

std::size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const unsigned char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t j = 0; j < b.size(); ++j) {
            const bool same = std::tolower(letter) == std::tolower(static_cast<unsigned char>(b[j]));
            // One row serves for the whole table: row[j] already belongs to this letter, while
            // row[j + 1] and `diagonal` still hold the previous letter's costs. "wlak" to "walk"
            // comes to 2.
            const std::size_t best = std::min({row[j] + 1, row[j + 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j + 1];
            row[j + 1] = best;
        }
    }
    return row.back();
}

}  // namespace

std::string unknownName(std::string_view kind, std::string_view name, const std::vector<std::string>& valid) {
    const auto nearest = std::ranges::min_element(valid, {}, [&](const auto& v) { return editDistance(name, v); });
    if (nearest == valid.end()) return fmt::format("no {} \"{}\"", kind, name);
    return fmt::format("no {} \"{}\" (did you mean \"{}\"?)", kind, name, *nearest);
}

}  // namespace engine
