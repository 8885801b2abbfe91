#include "core/interaction/look_ray.h"
#include "core/services/object_references.h"
#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "meta/needs/need_meter.h"

namespace bloom {

// Something that she reaches for and lifts to her mouth. With her hands full she just has it at once.
class Refreshment : public Component, public Consumable {
public:
    OptionalRef<IKControl> _IK;
    OptionalRef<Object> handChildObject;
    Ref<Object> IKObject;  // the hand's goal; its clip carries it to her mouth and back
    bool offAnimator = false;
    bool pickSoundBool = true;
    Clip drinkClip;
    SCENE_FIELDS(handChildObject, IKObject, offAnimator, drinkClip)

protected:
    explicit Refreshment(Need need) : need(need) {}

    void onStart() override {
        drinkIKAnim = &IKObject->get<ClipPlayer>();
        drinkIKAnim->clip = drinkClip;
        _IK = world().instance<ReferenceManager>()->_IK;
        if (offAnimator && _IK && _IK->animator) _IK->animator->setEnabled(false);
    }

    // A close-up can begin at any moment, ending the routines. Her hand is freed, and she still gets what she
    // reached for.
    void onDisable() override {
        if (!inUse) return;
        inUse = false;
        if (handChildObject) handChildObject->hide();
        if (_IK && _IK->rightHandObj == IKObject.get()) _IK->release();
        if (NeedMeter* meter = NeedMeter::of(world(), need)) meter->level = std::max(meter->level, endLevel());
    }

    NeedMeter& meter() const { return *NeedMeter::of(world(), need); }
    float endLevel() const {
        const NeedMeter& m = *NeedMeter::of(world(), need);
        return std::min(m.level + amount(m), m.maxLevel);
    }
    virtual float amount(const NeedMeter& meter) const = 0;
    virtual Routine afterReach() = 0;

    void setDrawn(bool drawn) {
        if (auto* own = object().tryGet<MeshRenderer>()) own->setEnabled(drawn);
        for (int i = 0; i < object().childCount(); ++i)
            if (auto* renderer = object().child(i).tryGet<MeshRenderer>()) renderer->setEnabled(drawn);
    }

    Routine playWhipSound() {
        if (pickSoundBool) {
            world().instance<ReferenceManager>()->whipSoundPlay();
            pickSoundBool = false;
        }
        co_await seconds(0.5F);
        pickSoundBool = true;
    }

    Routine rightMove() {
        Object& rightIK = world().instance<ReferenceManager>()->rightIK;
        inUse = true;
        _IK->rightHandObj = &rightIK;
        _IK->ikActive = true;
        rightIK.show();
        co_await seconds(0.15F);
        rightIK.hide();
        _IK->rightHandObj = IKObject.get();
        if (handChildObject) handChildObject->show();
        get<BoxCollider>().disable();
        start(afterReach());
    }

    Routine FillingAnim(float startLevel, float endLevel) {
        NeedMeter& m = meter();
        while (startLevel <= endLevel) {
            startLevel += 3;
            m.showLevel(startLevel);
            co_await seconds(0.05F);
        }
        inUse = false;
        filled();
    }
    virtual void filled() = 0;

    Need need;
    ClipPlayer* drinkIKAnim = nullptr;
    bool inUse = false;
};

// A third of her water. Its first child is the water in it, which comes back after a while.
class ConsumableObject : public Refreshment {
public:
    float k = 0;  // where the last drink would have taken her, before the cap

    ConsumableObject() : Refreshment(Need::water) {}

    void activateObject() override {
        if (!get<BoxCollider>().enabled()) return;  // one drink at a time
        NeedMeter& m = meter();
        k = m.level + m.maxLevel / 3;
        if (_IK->ikActive) {
            inUse = true;
            start(FillingAnim(m.level, endLevel()));
        } else {
            start(playWhipSound());
            start(rightMove());
        }
        object().child(0).hide();
        get<BoxCollider>().disable();
        WaitRefill();
    }

private:
    float amount(const NeedMeter& m) const override { return m.maxLevel / 3; }

    Routine afterReach() override { return DrinkNow(); }

    Routine DrinkNow() {
        const auto props = world().instance<ObjectReferences>();
        setDrawn(false);
        drinkIKAnim->play(drinkClip);
        if (props && props->drinkAudio) props->drinkAudio->play();
        co_await seconds(2);
        if (props && props->drinkAudio) props->drinkAudio->stop();
        if (handChildObject) handChildObject->hide();
        setDrawn(true);
        object().child(0).hide();
        _IK->ikActive = false;
        start(FillingAnim(meter().level, endLevel()));
        WaitRefill();
    }

    // A timed call rather than a routine: a close-up hides the tray, and the water must still come back.
    void WaitRefill() {
        after(40, [this] {
            object().child(0).show();
            get<BoxCollider>().enable();
        });
    }

    void filled() override {
        if (auto* water = dynamic_cast<DailyConsumeablesModule*>(&meter())) water->WaterMeterCall();
    }
};
REGISTER_COMPONENT(ConsumableObject)

// It can be eaten once.
class FoodConsumableObject : public Refreshment {
public:
    int fillAmount = 0;
    bool picked = true;  // it may be eaten
    SCENE_FIELDS_AFTER(Refreshment, fillAmount)

    FoodConsumableObject() : Refreshment(Need::food) {}

    void activateObject() override {
        if (!std::exchange(picked, false)) return;
        if (_IK->ikActive) {
            inUse = true;
            start(FillingAnim(meter().level, endLevel()));
            setDrawn(false);
            get<BoxCollider>().disable();
            return;
        }
        start(playWhipSound());
        start(rightMove());
    }

private:
    float amount(const NeedMeter&) const override { return float(fillAmount); }

    Routine afterReach() override { return EatNow(); }

    Routine EatNow() {
        setDrawn(false);
        drinkIKAnim->play(drinkClip);
        co_await seconds(1.5F);
        if (handChildObject) handChildObject->hide();
        co_await seconds(0.5F);
        _IK->ikActive = false;
        start(FillingAnim(meter().level, endLevel()));
        co_await seconds(1.5F);
    }

    void filled() override {
        if (auto* food = dynamic_cast<DailyConsumableFood*>(&meter())) food->FoodMeterCall();
        picked = true;
    }
};
REGISTER_COMPONENT(FoodConsumableObject)

}  // namespace bloom
