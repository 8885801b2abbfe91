#include "levels/kit/coffee_making.h"

#include "core/flow/level_conductor.h"
#include "core/interaction/glow.h"
#include "core/player/follow_camera.h"
#include "core/services/widgets.h"
#include "engine/base/log.h"

namespace bloom {

void CoffeeMaking::onStart() {
    begin();
    armPick(cattle, &CoffeeMaking::CattlePicked);
    animTime = 1.5F;
    elapsedTime = 0;
    cattleIK->clip = cattlePourAnim;
    coffeeFill->clip = coffeeFillAnim;
    instruct(texts_.kettle);
}

void CoffeeMaking::CattlePicked() {
    disarmPick(cattle);
    armEngage(coffeeMachine, &CoffeeMaking::MachineInteracted);
    instruct(texts_.intoMachine);
}

void CoffeeMaking::MachineInteracted() {
    cattle->show();
    cattle->setPosition(cattlePos->position());
    cattleHand->hide();
    disarmEngage(coffeeMachine);
    kettleFixed();
    instruct(texts_.firstJar);
}

void CoffeeMaking::pour(Object& jar, Object& jarHand, Object& falling, Object& spot, const std::string& text) {
    disarmEngage(spot);
    tempPos = jar.position();
    tempRot = jar.rotation();
    jar.placeAt(objectPourPos);
    jar.show();
    jarHand.hide();
    AllAvatarsMain->ikActive = false;
    falling.show();
    instruct(text);
    if (pourStand) start(stepUp());
    if (pourHold) start(holdThePour());
}

// The cook steps up to the machine, within reach of the pour, and the view comes round to watch it.
Routine CoffeeMaking::stepUp() {
    view().setRotation(pourStand->rotation());
    const vec3 ahead = pourStand->rotation() * axisForward;
    const Pose from = rig().pose(), to{pourStand->position(), lookRotation({ahead.x, 0, ahead.z})};
    constexpr float steppingSeconds = 0.4F;
    for (float elapsed = 0; elapsed < steppingSeconds; elapsed += deltaTime()) {
        const float t = elapsed / steppingSeconds;
        rig().setPose({mixClamped(from.position, to.position, t), mixClamped(from.rotation, to.rotation, t)});
        co_await nextFrame();
    }
    rig().setPose(to);
}

// The jar does not pour by itself in the air: the hand that held it holds it over the machine. A frame later, once
// the grip of the pick has let go of the hand.
Routine CoffeeMaking::holdThePour() {
    co_await nextFrame();
    AllAvatarsMain->animator->reach(Hand::right, pourHold.get());
}

void CoffeeMaking::pourDone(Object& jar, Object& falling) {
    falling.hide();
    jar.setPosition(tempPos);
    jar.setRotation(tempRot);
    if (pourHold) AllAvatarsMain->animator->reach(Hand::right, nullptr);
}

Routine CoffeeMaking::pourSugar(Object& jar, Object& jarHand, Object& grains, Object& spot) {
    pour(jar, jarHand, grains, spot, "Adding sugar.");
    powderSound->play();
    co_await seconds(2);
    powderSound->stop();
    pourDone(jar, grains);
}

void CoffeeMaking::armSwitch() {
    armEngage(coffeeMachine, &CoffeeMaking::MachineStarted);
    instruct(texts_.switchOn);
}

void CoffeeMaking::MachineStarted() {
    makerOn->show();
    disarmEngage(coffeeMachine);
    timer->show();
    listen(timer->get<timerCount>()._timerEvent, &CoffeeMaking::CoffeePrepared);
    instruct(texts_.making);
    coffeeMachineSOund->play();
}

void CoffeeMaking::CoffeePrepared() {
    makerOn->hide();
    cattle->get<GlowingMaterial_Setting>().enable();
    cattle->get<GlowingMaterial_Setting>().Add_Glowing();
    cattle->get<pickableObject>()._objEvent = {};  // its first handler is done with
    armPick(cattle, &CoffeeMaking::CattlePickedFinal);
    instruct(texts_.kettleBack);
    coffeeMachineSOund->stop();
}

void CoffeeMaking::CattlePickedFinal() {
    disarmPick(cattle);
    armEngage(coffeeCup, &CoffeeMaking::FillCup);
    instruct("Pour the coffee into the cup.");
}

void CoffeeMaking::FillCup() { start(FillingCup()); }

// The rig goes, and the camera moves in on the cup, where the kettle pours on: the scene brings what pours it.
Routine CoffeeMaking::FillingCup() {
    rig().hide();
    if (auto* follow = view().tryGet<ThirdPersonCamera>()) follow->disable();
    log::info("GivingFeeder");
    refs().fpsNonDrag->hide();
    disarmEngage(coffeeCup);
    co_await glide(view(), camCoffeePos, animTime, &elapsedTime, "Lerping");
    cattleIK->playDefault();
    coffeeFill->playDefault();
    co_await seconds(tiltSeconds);
    if (coffeeParticlesHand) coffeeParticlesHand->show();
    pourSound->play();
    co_await seconds(streamSeconds);
    if (coffeeParticlesHand) coffeeParticlesHand->hide();
    pourSound->stop();
    start(completedLevel());
}

Routine CoffeeMaking::completedLevel() {
    instruct("Coffee Prepared.");
    co_await seconds(2);
    _instance<GamePlayManager>()->Success();
}

}  // namespace bloom
