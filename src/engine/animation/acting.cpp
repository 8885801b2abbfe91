#include "engine/animation/animator.h"

namespace engine {

// While it is active, someone acts a clip that is not in their graph, holds things or looks at something.
class Acting : public Component {
public:
    Ref<Animator> who;
    Clip clip;
    std::string layer = "hands";
    OptionalRef<Object> rightHand, leftHand, look;
    float lookWeight = 1;
    SCENE_FIELDS(who, clip, layer, rightHand, leftHand, look, lookWeight)

private:
    void onEnable() override { act(true); }
    void onStart() override { act(true); }  // again, in case the person was hidden and shown in between
    void onDisable() override {
        if (who) act(false);
    }

    void act(bool on) {
        if (clip && on) who->playClip(clip, layer);
        if (clip && !on) who->stopClip(clip);
        if (rightHand) who->reach(Hand::right, on ? rightHand.get() : nullptr);
        if (leftHand) who->reach(Hand::left, on ? leftHand.get() : nullptr);
        if (look) who->lookAt(on ? look.get() : nullptr, lookWeight);
    }
};
REGISTER_COMPONENT(Acting)

}  // namespace engine
