/*
 * Components that answer when the husband or the doctor, known by tag, enters a trigger. They hide
 * themselves, raise an event, tell the level, or send the doctor on to a new target.
 */
#include "blocks/characters/followers.h"

#include "engine/navigation/navigation.h"

namespace bloom {

void HusbandReached::onTriggerEnter(Object& other) {
    if (other.tag != "husband") return;
    reachedEvent.invokeOnce();
    object().hide();
}
REGISTER_COMPONENT(HusbandReached)

class HusbandDetected : public Component {
    void onTriggerEnter(Object& other) override {
        if (other.tag == "husband") object().hide();
    }
};
REGISTER_COMPONENT(HusbandDetected)

// Tells its level each time the doctor enters.
class DoctorTrigger : public Component {
protected:
    // Each subclass binds this to its own field name in the scene, while the handling of the
    // trigger stays here.
    Ref<AwaitsDoctor> level;

private:
    void onTriggerEnter(Object& other) override {
        if (other.tag == "doctor") level->doctorBack();
    }
};

class doctorDetected : public DoctorTrigger {
    void sceneFields(Fields& fields) override { fields.add("_level2", level); }
};
REGISTER_COMPONENT(doctorDetected)

class DoctorReached : public DoctorTrigger {
    void sceneFields(Fields& fields) override { fields.add("_levelgynecologstagain", level); }
};
REGISTER_COMPONENT(DoctorReached)

// The doctor stops here for a moment, picks up the report and walks on.
class updateLadyTarget : public Component {
public:
    Ref<Object> ladyDoctorSit, ladyReport, newTarget;
    SCENE_FIELDS(ladyDoctorSit, ladyReport, newTarget)

private:
    void onTriggerEnter(Object& other) override {
        if (other.tag == "doctor") start(sendOn());
    }

    // The target is shown before the doctor is sent to its position. Nothing waits after hide(),
    // so the report is still shown in the same step, though this object is hidden by then.
    Routine sendOn() {
        co_await seconds(2);
        newTarget->show();
        ladyDoctorSit->get<NavigationAgent>().setDestination(newTarget->position());
        object().hide();
        ladyReport->show();
    }
};
REGISTER_COMPONENT(updateLadyTarget)

}  // namespace bloom
