#include "playtest/strategy.h"

#include <map>

namespace bloom {
namespace {

auto& makers() {
    static std::map<std::pair<Strategy::Rank, std::string>, Strategy::Maker> byRank;
    return byRank;
}

}  // namespace

bool Strategy::enter(Rank rank, const char* name, Maker make) { return makers().insert({{rank, name}, make}).second; }

std::vector<std::unique_ptr<Strategy>> Strategy::makeAll(Session& session) {
    std::vector<std::unique_ptr<Strategy>> all;
    for (const auto& [key, make] : makers()) all.push_back(make(session));
    return all;
}

}  // namespace bloom
