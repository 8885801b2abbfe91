/*
 * Builds the address of the promotion list, turns its JSON into checked entries, and reduces a
 * picture's address to a name that can be joined to a folder.
 */
#include "meta/services/promotion_list.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace bloom {

namespace {

constexpr std::size_t mostEntries = 100, longestName = 150;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isWordLetter(char c) { return isLetter(c) || (c >= '0' && c <= '9') || c == '_'; }

// No key of the saved game has a dot, so such an id can never be one of them.
bool isPackageId(std::string_view id) {
    // Starting from a dot makes the first character obey the rule for the start of a part: it must
    // be a letter. "com.a_1" passes; "com..a", "com.", "game" and an empty id fail.
    char previous = '.';
    for (const char c : id) {
        if (previous == '.' ? !isLetter(c) : !isWordLetter(c) && c != '.') return false;
        previous = c;
    }
    return previous != '.' && id.find('.') != std::string_view::npos && id.size() <= longestName;
}

bool readText(const nlohmann::json& entry, const char* name, std::string& text) {
    const auto field = entry.find(name);
    // null counts as primitive in this library, hence its own test. A number is taken as its JSON
    // text, so 1 and "1" both enable an app.
    if (field == entry.end() || !field->is_primitive() || field->is_null()) return false;
    text = field->is_string() ? field->get<std::string>() : field->dump();
    return true;
}

}  // namespace

std::string promotionListAddress(const std::string& host) {
    std::string address = host.find("://") == std::string::npos ? "https://" + host : host;
    if (address.ends_with('/')) address.pop_back();
    return address + "/Quenmoor/tolvarAndroidCrossPromotion.json";
}

std::vector<AdDateFromServer> readPromotionList(std::string_view json) {
    std::vector<AdDateFromServer> apps;
    const auto list = nlohmann::json::parse(json, nullptr, false);
    if (!list.is_array()) return apps;
    for (const auto& entry : list) {
        AdDateFromServer app;
        const bool whole = readText(entry, "id", app.id) && readText(entry, "name", app.name) &&
                           readText(entry, "image_url", app.image_url) && readText(entry, "value", app.value) &&
                           readText(entry, "desc", app.desc);
        // Tested before adding, so the list holds 100 at most; entries left out for their id do
        // not count.
        if (!whole || apps.size() == mostEntries) break;
        if (isPackageId(app.id)) apps.push_back(std::move(app));
    }
    return apps;
}

std::string plainFileName(std::string_view address) {
    // The query goes first, since it may hold slashes: "pic.png?x=a/b" gives "pic.png".
    address = address.substr(0, address.find_first_of("?#"));
    const std::string_view name = address.substr(address.rfind('/') + 1);
    // The first character cannot be a dot, which rules out ".." and hidden files.
    const bool plain = !name.empty() && name.size() <= longestName && isWordLetter(name[0]) &&
                       std::ranges::all_of(name, [](char c) { return isWordLetter(c) || c == '.' || c == '-'; });
    return plain ? std::string(name) : std::string();
}

}  // namespace bloom
