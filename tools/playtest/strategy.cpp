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

bool Strategy::pressShown(const Ref<Object>& button, float reading) {
    if (!button || !session.pointToPress(button)) return false;
    session.run(reading);
    if (button) session.tryPress(button);
    session.run(0.2F);
    return true;
}

std::vector<std::unique_ptr<Strategy>> Strategy::makeAll(Session& session) {
    std::vector<std::unique_ptr<Strategy>> all;
    for (const auto& [key, make] : makers()) all.push_back(make(session));
    return all;
}

}  // namespace bloom
