#include "engine/animation/animated.h"

namespace engine {

class AnimationStage : public System {
public:
    explicit AnimationStage(World& world) : world_(world) {}

    void add(Animated& component) {
        if (!std::exchange(component.staged_, true)) cast_.emplace_back(component);
    }

    void onAnimate() override {
        run(&Animated::onAdvance);
        run(&Animated::onReach);
        std::erase_if(cast_, [](const Ref<Animated>& member) {
            if (member) member->staged_ = member->running();
            return !member || !member->staged_;
        });
    }

private:
    // By index: a clip's event may show something that is animated too, and that must be posed before it is drawn.
    void run(void (Animated::*step)()) {
        for (std::size_t i = 0; i < cast_.size(); ++i) {
            Animated* member = cast_[i].get();
            if (member && member->running()) world_.guarded(member, [&] { (member->*step)(); });
        }
    }

    World& world_;
    std::vector<Ref<Animated>> cast_;
};

void Animated::onEnable() { world().system<AnimationStage>().add(*this); }

}  // namespace engine
