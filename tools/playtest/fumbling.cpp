#include "core/flow/level_conductor.h"
#include "core/player/controls.h"
#include "core/services/reference_manager.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

class Fumbling : public Strategy {
public:
    explicit Fumbling(Session& on) : Strategy(on), luck(static_cast<std::uint64_t>(world.random().range(0, 1 << 24))) {}

    bool act() override { return false; }

private:
    Random luck;
};

}  // namespace

std::unique_ptr<Strategy> makeFumbling(Session& session) { return std::make_unique<Fumbling>(session); }

}  // namespace bloom
