#include "core/player/hand_ik.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {
namespace {

constexpr float farthestLook = 4;

// How both hands carry: what is no higher than `thinEnd` at both ends rides on the palms, which tip their fingers up
// by `flatTilt` degrees and turn them inwards by `flatTurn`; round a taller thing the fingers turn inwards by
// `sideTurn`, along a box's straight side by `openTurn`. The tips of the curled fingers lie `fingersAhead` in front of
// the palm's middle and `fingersIn` past it; an open palm lies `openGap` off the side it carries, `flatGap` under what
// it carries flat, so that with its fingertips on it the wrist and the bangle round it stand clear.
constexpr float thinEnd = 0.1F, flatTilt = 5, flatTurn = 15, sideTurn = 20, openTurn = 5, fingersAhead = 0.07F,
                fingersIn = 0.02F, openGap = 0.006F, flatGap = 0.003F, boxBack = 0.07F;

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

std::vector<const Component*> shownBelow(const Object& hold) {
    std::vector<const Component*> shown;
    for (const MeshRenderer* renderer : hold.allBelow<MeshRenderer>(true))
        if (renderer->enabled() && renderer->mesh()) shown.push_back(renderer);
    return shown;
}

// What is drawn below the hold, in its own space: every vertex of a rigid mesh, the corners of a skinned one's box.
std::vector<vec3> carriedPoints(const Object& hold) {
    const mat4 fromWorld = glm::inverse(hold.matrix());
    std::vector<vec3> points;
    for (const Component* shown : shownBelow(hold)) {
        const auto& renderer = static_cast<const MeshRenderer&>(*shown);
        if (!renderer.bones().empty()) {
            const Bounds box = renderer.bounds();
            for (int corner = 0; corner < 8; ++corner)
                points.emplace_back(fromWorld * vec4((corner & 1) != 0 ? box.high.x : box.low.x,
                                                     (corner & 2) != 0 ? box.high.y : box.low.y,
                                                     (corner & 4) != 0 ? box.high.z : box.low.z, 1));
            continue;
        }
        const mat4 toHold = fromWorld * renderer.toWorld();
        for (const std::vector<vec3>& positions : renderer.mesh()->positions)
            for (const vec3 position : positions) points.emplace_back(toHold * vec4(position, 1));
    }
    return points;
}

// Whether both goals lie on one hold that carries something on open palms.
bool onOpenPalms(const Object* right, const Object* left) {
    if (!right || !left || right->parent() != left->parent() || !right->parent()) return false;
    const auto* hold = right->parent()->tryGet<CarryingHold>();
    return hold && hold->openPalms();
}

}  // namespace

REGISTER_COMPONENT(IKControl)
REGISTER_COMPONENT(IKControlTPS)
REGISTER_COMPONENT(IKControlSpecial)
REGISTER_COMPONENT(IKActivator)
REGISTER_COMPONENT(Ik_Updater)
REGISTER_COMPONENT(CarryingHold)

DEFINE_SCENE_FIELDS(IKControl, animator, ikActive, rightHandObj, LeftHandObj, lookObj, In_Update,
                    Is_DistanceBasedWeight)

void IKControl::onLoad() {
    if (!animator) animator = tryGet<Animator>();
}

const std::vector<IKControl*>& IKControl::drivers(World& world) { return world.system<IKDrivers>().running; }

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
    // A person baked with open palms shows them in place of the holding hands while carrying on them.
    if (const bool open = ikActive && onOpenPalms(rightHandObj.get(), LeftHandObj.get()); open != openPalms_) {
        Object &person = animator->object(), *holding = person.find("Body"), *palms = person.find("OpenPalms");
        if (holding && palms) {
            holding->setActive(!open);
            palms->setActive(open);
        }
        openPalms_ = open;
    }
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

void CarryingHold::onUpdate() {
    if (shownBelow(object()) != carried_) seat();
}

void CarryingHold::seat() {
    carried_ = shownBelow(object());
    const std::vector<vec3> points = carriedPoints(object());
    if (points.empty() || !right || !left) return;
    Bounds box;
    for (const vec3 point : points) box.include(point);
    const vec3 size = box.size(), middle = box.centre();
    // The palm is about twice as wide as this.
    constexpr float palmHalfWidth = 0.03F;
    // A plate, or a tray whose load stands higher than its rim, is low at both ends: the palms go under those. A dish
    // that is longer than it is wide is still held by its sides.
    const auto lowAt = [&](float end) {
        float top = box.low.y;
        for (const vec3 point : points)
            if (std::abs(point.x - end) < 2 * palmHalfWidth) top = std::max(top, point.y);
        return top - box.low.y < std::min(thinEnd, 0.75F * size.y);
    };
    const bool flat =
        size.y < 0.3F * std::min(size.x, size.z) || (size.x > size.z && lowAt(box.low.x) && lowAt(box.high.x));
    // Against a side, at the height and depth of its middle: the outermost point that the palm meets there, and
    // whether the side is straight there, a box's, or rounded.
    struct Side {
        float outermost;
        bool straight;
    };
    const auto sideAt = [&](float side) {
        const auto outermostAt = [&](float z) -> std::optional<float> {
            std::optional<float> outermost;
            for (const vec3 point : points)
                if (std::abs(point.y - middle.y) < palmHalfWidth && std::abs(point.z - z) < palmHalfWidth)
                    outermost = !outermost ? point.x
                                : side > 0 ? std::max(*outermost, point.x)
                                           : std::min(*outermost, point.x);
            return outermost;
        };
        // No corner near either means one broad face: a box's side.
        const std::optional<float> atPalm = outermostAt(middle.z), atFingers = outermostAt(middle.z + fingersAhead);
        const float outermost = atPalm.value_or(side > 0 ? box.high.x : box.low.x);
        return Side{outermost, !atPalm || !atFingers || side * (outermost - *atFingers) < fingersIn};
    };
    const std::array sides{sideAt(1), sideAt(-1)};
    openPalms_ = flat || (sides[0].straight && sides[1].straight);
    for (const float side : {1.F, -1.F}) {
        const float end = side > 0 ? box.high.x : box.low.x;
        Object& goal = side > 0 ? *right : *left;
        // The palm's middle, with the goal in its place, lies off to the palm's side of the goal and behind it.
        const vec3 palm{side * palmDepth, 0, -palmBehind};
        // The hand turns about its palm: the wrist, and the cuff or bracelet round it, stand off what is held.
        if (flat) {
            // Under its end, as far in as the palm is wide: the lowest point of what lies on the palm.
            const float x = end - side * palmHalfWidth;
            float under = box.low.y;
            bool found = false;
            for (const vec3 point : points)
                if (std::abs(point.x - x) < palmHalfWidth && std::abs(point.z - middle.z) < 2 * palmHalfWidth) {
                    under = found ? std::min(under, point.y) : point.y;
                    found = true;
                }
            const quat turned =
                turn(-flatTurn * side, axisUp) * turn(-flatTilt, axisRight) * turn(-90 * side, axisForward);
            goal.setLocalPose({vec3(x, under - flatGap, middle.z) - turned * palm, turned});
            continue;
        }
        // Round a rounded side the fingers point a little inwards, so the wrist stands out from it; along a straight
        // side they point ahead, and the palm lies on it, open, or stands off it by as much as curled fingers reach in.
        const Side& at = sides[side > 0 ? 0 : 1];
        // A deep box is held near its back, so that the forearms run behind it rather than through its sides.
        const float z = at.straight ? std::min(middle.z, box.low.z + boxBack) : middle.z;
        const quat turned = turn(-(!at.straight ? sideTurn : openPalms_ ? openTurn : 0) * side, axisUp);
        const float off = !at.straight ? 0 : side * (openPalms_ ? openGap : fingersIn);
        goal.setLocalPose({vec3(at.outermost + off, middle.y, z) - turned * palm, turned});
    }
}

}  // namespace bloom
