#include "core/player/hand_ik.h"

#include "engine/animation/animator.h"

namespace bloom {
namespace {

constexpr float farthestLook = 4;

// Goals are often set by routines, which run after the updates; this way they count in the same frame.
struct IKDrivers : System {
    int order() const override { return -100; }
    void onAnimate() override {
        for (IKControl* driver : running) driver->apply();
    }
    std::vector<IKControl*> running;
};

void setGoals(IKControl& driver, const Ref<Object>& right, const Ref<Object>& left, const Ref<Object>& look) {
    if (right) driver.rightHandObj = right;
    if (left) driver.LeftHandObj = left;
    if (look) driver.lookObj = look;
}

}  // namespace

REGISTER_COMPONENT(IKControl)
REGISTER_COMPONENT(IKControlTPS)
REGISTER_COMPONENT(IKControlSpecial)
REGISTER_COMPONENT(IKActivator)
REGISTER_COMPONENT(Ik_Updater)

DEFINE_SCENE_FIELDS(IKControl, animator, ikActive, rightHandObj, LeftHandObj, lookObj, In_Update,
                    Is_DistanceBasedWeight)

void IKControl::onLoad() {
    if (!animator) animator = tryGet<Animator>();
}

void IKControl::onEnable() { world().system<IKDrivers>().running.push_back(this); }

void IKControl::onDisable() {
    std::erase(world().system<IKDrivers>().running, this);
    const bool wanted = std::exchange(ikActive, false);
    apply();
    ikActive = wanted;
}

void IKControl::release() {
    ikActive = false;
    rightHandObj = LeftHandObj = nullptr;
}

void IKControl::apply() {
    // An idle driver leaves the animator to others: a chat may be turning this head.
    if (!animator || (!ikActive && !driving)) return;
    driving = ikActive;
    animator->reach(Hand::right, ikActive ? rightHandObj.get() : nullptr, fixedRightAngle);
    animator->reach(Hand::left, ikActive ? LeftHandObj.get() : nullptr);
    Object* look = ikActive ? lookObj.get() : nullptr;
    animator->lookAt(look, look ? 1 - clamp01(glm::distance(object().position(), look->position()) / farthestLook) : 0);
}

void IKActivator::onEnable() {
    setGoals(_IKTPS, rightIK, leftIK, lookOBJ);
    if (handObject) handObject->show();
    _IKTPS->ikActive = true;
}

void IKActivator::onDisable() {
    if (handObject) handObject->hide();
    if (!_IKTPS) return;
    _IKTPS->rightHandObj = rightIK;
    _IKTPS->LeftHandObj = leftIK;
    _IKTPS->lookObj = nullptr;
    _IKTPS->ikActive = false;
}

void Ik_Updater::onEnable() {
    setGoals(_IK_Control, RH, LH, LookAt);
    _IK_Control->enable();
}

void Ik_Updater::onDisable() {
    if (_IK_Control) _IK_Control->disable();
}

}  // namespace bloom
