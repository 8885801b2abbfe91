#include "playtest/strategy.h"

#include <map>

#include "engine/render/camera.h"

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

bool Strategy::newView() {
    const Ref<Camera> camera = Camera::main(world);
    Object* now = camera ? &camera->object() : nullptr;
    if (lastView_.get() == now) return false;
    lastView_ = now ? Ref<Object>(*now) : Ref<Object>();
    return true;
}

std::vector<std::unique_ptr<Strategy>> Strategy::makeAll(Session& session) {
    std::vector<std::unique_ptr<Strategy>> all;
    for (const auto& [key, make] : makers()) all.push_back(make(session));
    return all;
}

}  // namespace bloom
