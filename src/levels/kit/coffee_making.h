// Coffee from the coffee maker: the kettle goes into the machine, jars are poured in one at a time, the machine runs
// through a countdown, and the kettle pours into a cup while the camera moves in close. Which jars, and in what way, is
// each level's own.
#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

class CoffeeMaking : public LevelScript {
public:
    Ref<Object> initPos, coffeeMachine, cattle, cattlePos, makerOn, coffeeCup, camCoffeePos;
    Ref<Object> objectPourPos;                // the pose of a jar as it pours into the machine
    OptionalRef<Object> pourHold;             // where the hand holds a jar in that pose
    OptionalRef<Object> pourStand;            // where the cook stands to pour, within reach of it
    Ref<ClipPlayer> cattleIK, coffeeFill;     // the kettle tilting, and the coffee rising in the cup
    OptionalRef<Object> coffeeParticlesHand;  // the stream from the kettle
    Clip cattlePourAnim, coffeeFillAnim;
    SCENE_FIELDS(initPos, coffeeMachine, cattle, cattlePos, makerOn, coffeeCup, camCoffeePos, objectPourPos, pourHold,
                 pourStand, cattleIK, coffeeFill, coffeeParticlesHand, cattlePourAnim, coffeeFillAnim)

protected:
    struct Texts {
        std::string kettle, intoMachine, firstJar, switchOn, making, kettleBack;
    };
    explicit CoffeeMaking(Texts texts) : texts_(std::move(texts)) {}

    virtual void begin() = 0;        // the cook stands at `initPos`; the level fills what it takes from the registries
    virtual void kettleFixed() = 0;  // the first jar is armed; the last pour ends in `armSwitch`
    virtual Object& view() const { return followCamera(); }  // what glides in to the cup

    // The jar goes from the hand to its pour pose over the machine, and what falls from it shows; `pourDone` stops
    // that and puts the jar back where it stood.
    void pour(Object& jar, Object& jarHand, Object& falling, Object& spot, const std::string& text);
    void pourDone(Object& jar, Object& falling);
    // Sugar pours the same in every kitchen: two seconds to the sound of its grains, then the jar stands back.
    Routine pourSugar(Object& jar, Object& jarHand, Object& grains, Object& spot);
    void armSwitch();

    Ref<Object> cattleHand, timer;
    Ref<IKControl> AllAvatarsMain;  // the cook's hands
    Ref<AudioSource> coffeeMachineSOund, pourSound, powderSound;
    vec3 tempPos{};  // where the jar being poured stood
    quat tempRot{};
    float animTime = 2, elapsedTime = 0;             // of the glide in to the cup
    float tiltSeconds = 1.5F, streamSeconds = 1.5F;  // of the pour into the cup

private:
    void onStart() override;
    void CattlePicked();
    void MachineInteracted();
    void MachineStarted();
    void CoffeePrepared();
    void CattlePickedFinal();
    void FillCup();
    Routine FillingCup();
    Routine completedLevel();
    Routine stepUp();
    Routine holdThePour();

    Texts texts_;
};

}  // namespace bloom
