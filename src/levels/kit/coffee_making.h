// Coffee from the coffee maker: the kettle goes into the machine, jars are poured in one at a time, the machine runs
// through a countdown, and the kettle pours into a cup while the camera moves in close. Which jars, and in what way, is
// each level's own.
#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

class CoffeeMaking : public LevelScript {
public:
    Ref<Object> initPos, coffeeMachine, cattle, cattleHand, cattlePos, timer, makerOn, coffeeCup, camCoffeePos;
    Ref<Object> pourGrip;                  // where the hand goes to tip a jar over the machine; it tips as it shows
    OptionalRef<Object> pourStand;         // where she stands to pour, if she is seen from behind
    Ref<ClipPlayer> cattleIK, coffeeFill;  // the kettle tilting, and the coffee rising in the cup
    Ref<Object> coffeeParticlesHand;       // the stream from the kettle
    Clip cattlePourAnim, coffeeFillAnim;
    SCENE_FIELDS(initPos, coffeeMachine, cattle, cattleHand, cattlePos, timer, makerOn, coffeeCup, camCoffeePos,
                 pourGrip, pourStand, cattleIK, coffeeFill, coffeeParticlesHand, cattlePourAnim, coffeeFillAnim)

protected:
    struct Texts {
        std::string kettle, intoMachine, firstJar, switchOn, making, kettleBack;
    };
    explicit CoffeeMaking(Texts texts) : texts_(std::move(texts)) {}

    virtual void begin() = 0;        // the player stands at `initPos`
    virtual void kettleFixed() = 0;  // the first jar is armed; the last pour ends in `armSwitch`
    virtual IKControl& cookHands() const { return hands(); }  // of whoever makes the coffee
    virtual Object& view() const { return followCamera(); }   // what glides in to the cup

    // The hand that holds a jar tips it over the machine, and what falls from it shows; `pourDone` puts the jar back
    // where it stood. A jar that was picked in this frame is not in the hand yet.
    void pour(Object& jarHand, Object& falling, Object& spot, const std::string& text);
    void pourDone(Object& jar, Object& jarHand, Object& falling);
    // The powder runs into the machine for `duration`, with its sound; then `pourDone`.
    Routine shakeIn(Ref<Object> jar, Ref<Object> jarHand, Ref<Object> falling, float duration);
    void armSwitch();
    Object& kettleGrip() const { return cattleIK->object(); }

    float tiltSeconds = 1.5F, streamSeconds = 1.5F;  // of the pour into the cup

private:
    void onStart() override;
    void CattlePicked();
    void MachineInteracted();
    void MachineStarted();
    void CoffeePrepared();
    void CattlePickedFinal();
    Routine FillingCup();

    Texts texts_;
};

}  // namespace bloom
