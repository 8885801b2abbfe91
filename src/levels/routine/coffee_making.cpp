#include "levels/kit/coffee_making.h"

namespace bloom {

// She makes him coffee: coffee, sugar and milk go into the machine, and the kettle fills his cup.
class Level9CoffeeMaking : public CoffeeMaking {
public:
    Ref<Object> coffeeJar, coffeeJarHand, coffeeGrains;
    Ref<Object> sugarJar, sugarJarHand, sugarGrains;
    Ref<Object> dryMilkJar, dryMilkJarHand, packCap, milkGrains;
    Ref<Object> pourObject, milkPourDummy;  // where jars pour into the machine
    SCENE_FIELDS_AFTER(CoffeeMaking, coffeeJar, coffeeJarHand, coffeeGrains, sugarJar, sugarJarHand, sugarGrains,
                       dryMilkJar, dryMilkJarHand, packCap, milkGrains, pourObject, milkPourDummy)

    Level9CoffeeMaking()
        : CoffeeMaking({.kettle = "Go to the Kitchen and pick kettle from shelf.",
                        .intoMachine = "Fix the kettle into the coffee maker. ",
                        .firstJar = "Pick up the coffee jar.",
                        .switchOn = "Now turn on the machine to make coffee.",
                        .making = "Making coffee...",
                        .kettleBack = "Pick up the kettle from the coffee maker."}) {}

private:
    void begin() override {
        placeRig(initPos);
        resumePlay();
    }

    void kettleFixed() override { armPick(coffeeJar, &Level9CoffeeMaking::CoffeePicked); }

    void CoffeePicked() {
        disarmPick(coffeeJar);
        start(PouringCoffee());
    }

    // The pick puts the jar in her hand just after this frame's handlers, so she tips it a moment later.
    Routine PouringCoffee() {
        co_await seconds(0.2F);
        pour(coffeeJarHand, coffeeGrains, pourObject, "Adding Coffee Powder.");
        co_await shakeIn(coffeeJar, coffeeJarHand, coffeeGrains, 3);
        armPick(sugarJar, &Level9CoffeeMaking::SugarPicked);
        instruct("Pick up the sugar jar.");
    }

    void SugarPicked() {
        disarmPick(sugarJar);
        pourObject->show();
        start(SugarWait());
    }

    Routine SugarWait() {
        co_await seconds(0.5F);
        pour(sugarJarHand, sugarGrains, pourObject, "Adding sugar.");
        co_await shakeIn(sugarJar, sugarJarHand, sugarGrains, 2);
        armPick(dryMilkJar, &Level9CoffeeMaking::MilkPicked);
        instruct("Pick up the milk can.");
    }

    void MilkPicked() {
        disarmPick(dryMilkJar);
        milkPourDummy->show();
        start(PouringMilk());
    }

    Routine PouringMilk() {
        co_await seconds(0.2F);
        packCap->hide();
        pour(dryMilkJarHand, milkGrains, milkPourDummy, "Pouring milk. ");
        props().pourSound->play();
        co_await seconds(2);
        props().pourSound->stop();
        packCap->show();  // the lid goes back on before the can goes back
        pourDone(dryMilkJar, dryMilkJarHand, milkGrains);
        armSwitch();
    }
};
REGISTER_COMPONENT(Level9CoffeeMaking)

}  // namespace bloom
