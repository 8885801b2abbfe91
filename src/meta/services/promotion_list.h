// What the promotion server says is outside input: nothing of it is used before it has been checked here.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bloom {

struct AdDateFromServer {
    std::string id, name, image_url, value, desc;

    bool isEnabled() const { return value == "1"; }
};

std::string promotionListAddress(const std::string& host);
// Stops at an entry that cannot be read, and leaves out those whose id is not a package id.
std::vector<AdDateFromServer> readPromotionList(std::string_view json);
std::string plainFileName(std::string_view address);  // its last segment, or nothing if that is unfit for a file

}  // namespace bloom
