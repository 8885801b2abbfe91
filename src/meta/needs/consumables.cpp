#include "core/interaction/look_ray.h"
#include "core/services/reference_manager.h"
#include "engine/animation/clip_player.h"
#include "engine/render/mesh_renderer.h"
#include "meta/needs/need_meter.h"

namespace bloom {

// Something that she picks up and lifts to her mouth. With her hands full she just has it at once.
class Refreshment : public Component, public Consumable {
public:
    Ref<ClipPlayer> IKObject;  // the hand's goal, which `drinkClip` carries to her mouth and back
    Clip drinkClip;
    OptionalRef<Object> handChildObject;
    SoundClip sound;
    SCENE_FIELDS(IKObject, drinkClip, handChildObject, sound)

    void activateObject() override {
        if (!get<BoxCollider>().enabled()) return;
        get<BoxCollider>().disable();
        start(use());
    }

protected:
    explicit Refreshment(Need need) : need(need) {}
    virtual float amount(const NeedMeter& meter) const = 0;
    virtual float secondsInHand() const = 0;
    virtual void leaveUsed() = 0;

    void setDrawn(bool drawn) {
        for (MeshRenderer* renderer : object().allBelow<MeshRenderer>()) renderer->setEnabled(drawn);
    }

    // A close-up can begin at any moment. Her hand is freed, and she still gets what she reached for.
    void onDisable() override {
        if (!inUse) return;
        inUse = false;
        letGo();
        leaveUsed();
        if (NeedMeter* meter = NeedMeter::of(world(), need)) meter->level = std::max(meter->level, endLevel);
    }

private:
    Routine use() {
        constexpr float reachSeconds = 0.15F, sipSeconds = 2, unitsAtOnce = 3;
        ReferenceManager& registry = world().instance<ReferenceManager>();
        NeedMeter& meter = *NeedMeter::of(world(), need);
        inUse = true;
        endLevel = std::min(meter.level + amount(meter), meter.maxLevel);
        if (!registry._IK->ikActive) {
            hands = registry._IK;
            registry.whipSoundPlay();
            hands->rightHandObj = IKObject->object();
            hands->ikActive = true;
            IKObject->play(drinkClip);
            co_await seconds(reachSeconds);
            setDrawn(false);
            if (handChildObject) handChildObject->show();
            registry.mainAudio->play(sound);
            co_await seconds(secondsInHand());
            if (handChildObject) handChildObject->hide();
            co_await seconds(sipSeconds - secondsInHand());
            letGo();
        }
        leaveUsed();
        for (float level = meter.level; level <= endLevel; co_await seconds(0.05F))
            meter.showLevel(level = std::max(level + unitsAtOnce, meter.level));
        inUse = false;
        meter.startAnotherDrain();
    }

    void letGo() {
        if (handChildObject) handChildObject->hide();
        // If she has picked something else up meanwhile, her hand is no longer ours to free.
        if (hands && IKObject && hands->rightHandObj == &IKObject->object()) hands->release();
        hands = nullptr;
    }

    Need need;
    Ref<IKControl> hands;
    float endLevel = 0;
    bool inUse = false;
};

// A third of her water. Its first child is the water in it, which comes back after a while.
class ConsumableObject : public Refreshment {
public:
    ConsumableObject() : Refreshment(Need::water) {}

private:
    float amount(const NeedMeter& meter) const override { return meter.maxLevel / 3; }
    float secondsInHand() const override { return 2; }

    void leaveUsed() override {
        constexpr float refillSeconds = 40;
        setDrawn(true);
        object().child(0).hide();
        cancelTimedCalls();
        after(refillSeconds, [this] {
            object().child(0).show();
            get<BoxCollider>().enable();
        });
    }
};
REGISTER_COMPONENT(ConsumableObject)

// It can be eaten once.
class FoodConsumableObject : public Refreshment {
public:
    int fillAmount = 0;
    SCENE_FIELDS_AFTER(Refreshment, fillAmount)

    FoodConsumableObject() : Refreshment(Need::food) {}

private:
    float amount(const NeedMeter&) const override { return float(fillAmount); }
    float secondsInHand() const override { return 1.5F; }
    void leaveUsed() override { setDrawn(false); }
};
REGISTER_COMPONENT(FoodConsumableObject)

}  // namespace bloom
