#include "levels/kit/coffee_making.h"

#include "core/player/follow_camera.h"
#include "core/services/widgets.h"

namespace bloom {

void CoffeeMaking::onStart() {
    begin();
    armPick(cattle, &CoffeeMaking::CattlePicked);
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

void CoffeeMaking::pour(Object& jarHand, Object& falling, Object& spot, const std::string& text) {
    disarmEngage(spot);
    if (pourStand) {  // she steps up to it, and the camera comes round behind her
        followCamera().setRotation(pourStand->rotation());
        start(glide(rig(), pourStand, 0.4F));
    }
    jarHand.show();
    pourGrip->show();
    cookHands().rightHandObj = pourGrip;
    cookHands().ikActive = true;
    falling.show();
    instruct(text);
}

void CoffeeMaking::pourDone(Object& jar, Object& jarHand, Object& falling) {
    falling.hide();
    jarHand.hide();
    pourGrip->hide();
    cookHands().release();
    jar.show();
}

Routine CoffeeMaking::shakeIn(Ref<Object> jar, Ref<Object> jarHand, Ref<Object> falling, float duration) {
    props().powderSound->play();
    co_await seconds(duration);
    props().powderSound->stop();
    pourDone(jar, jarHand, falling);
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
    props().coffeeMachineSound->play();
}

void CoffeeMaking::CoffeePrepared() {
    makerOn->hide();
    cattle->get<pickableObject>()._objEvent = {};  // its first handler is done with
    armPick(cattle, &CoffeeMaking::CattlePickedFinal);
    instruct(texts_.kettleBack);
    props().coffeeMachineSound->stop();
}

void CoffeeMaking::CattlePickedFinal() {
    disarmPick(cattle);
    armEngage(coffeeCup, &CoffeeMaking::FillingCup);
    instruct("Pour the coffee into the cup.");
}

// The rig goes, and the camera moves in on the cup, where the kettle pours on: the scene brings what pours it.
Routine CoffeeMaking::FillingCup() {
    rig().hide();
    if (auto* follow = view().tryGet<ThirdPersonCamera>()) follow->disable();
    refs().fpsNonDrag->hide();
    disarmEngage(coffeeCup);
    co_await glide(view(), camCoffeePos, 1.5F);
    cattleIK->playDefault();
    coffeeFill->playDefault();
    co_await seconds(tiltSeconds);
    coffeeParticlesHand->show();
    props().pourSound->play();
    co_await seconds(streamSeconds);
    coffeeParticlesHand->hide();
    props().pourSound->stop();
    instruct("Coffee Prepared.");
    co_await seconds(2);
    succeed();
}

}  // namespace bloom
