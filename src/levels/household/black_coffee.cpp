#include "levels/kit/coffee_making.h"

namespace bloom {

// David makes his own coffee, black: coffee and sugar go into the machine, and he pours the kettle into his cup.
class Level_BlackCoffee : public CoffeeMaking {
public:
    Ref<Object> coffeeJar, coffeeJarHand, coffeeGrains;
    Ref<Object> sugarJar, sugarJarHand, sugarGrains;
    Ref<Object> pourObject;  // where the jars pour into the machine
    SCENE_FIELDS_AFTER(CoffeeMaking, coffeeJar, coffeeJarHand, coffeeGrains, sugarJar, sugarJarHand, sugarGrains,
                       pourObject)

    Level_BlackCoffee()
        : CoffeeMaking({.kettle = "Go to the Kitchen and make black coffee for yourself.",
                        .intoMachine = "Put kettle into coffee maker.",
                        .firstJar = "Pick coffee jar.",
                        .switchOn = "Turn on the coffee machine.",
                        .making = "Preparing Coffee...",
                        .kettleBack = "Pick kettle from coffee maker."}) {}

private:
    void begin() override { playAsHusband(initPos); }
    IKControl& cookHands() const override { return props().husbandIKCntrol; }
    Object& view() const override { return refs().husbandArms; }

    void kettleFixed() override { armPick(coffeeJar, &Level_BlackCoffee::CoffeePicked); }

    void CoffeePicked() {
        disarmPick(coffeeJar);
        pourObject->show();
        armEngage(pourObject, &Level_BlackCoffee::PourCoffee);
        instruct("Add coffee powder in coffee maker.");
    }

    void PourCoffee() {
        pour(coffeeJarHand, coffeeGrains, pourObject, "Adding coffee powder.");
        start(PouringCoffee());
    }

    Routine PouringCoffee() {
        co_await shakeIn(coffeeJar, coffeeJarHand, coffeeGrains, 3);
        armPick(sugarJar, &Level_BlackCoffee::SugarPicked);
        instruct("Pick sugar jar.");
    }

    void SugarPicked() {
        disarmPick(sugarJar);
        pourObject->show();
        instruct("Add sugar in coffee maker.");
        start(SugarWait());
    }

    // A moment to lift the jar, so that the press that picked it does not pour it at once.
    Routine SugarWait() {
        co_await seconds(0.5F);
        armEngage(pourObject, &Level_BlackCoffee::PourSugar);
    }

    void PourSugar() {
        pour(sugarJarHand, sugarGrains, pourObject, "Adding sugar.");
        start(PouringSugar());
    }

    Routine PouringSugar() {
        co_await shakeIn(sugarJar, sugarJarHand, sugarGrains, 2);
        armSwitch();
    }
};
REGISTER_COMPONENT(Level_BlackCoffee)

}  // namespace bloom
