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
        coffeeJar->show();
        pour(coffeeJar, coffeeJarHand, coffeeGrains, pourObject, "Adding Coffee Powder.");
        start(PouringCoffee());
    }

    // The pick hides the jar just after this frame's handlers, so it is shown again a moment later.
    Routine PouringCoffee() {
        co_await seconds(0.2F);
        coffeeJar->show();
        co_await shakeIn(coffeeJar, coffeeGrains, 3);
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
        pour(sugarJar, sugarJarHand, sugarGrains, pourObject, "Adding sugar.");
        co_await shakeIn(sugarJar, sugarGrains, 2);
        armPick(dryMilkJar, &Level9CoffeeMaking::MilkPicked);
        instruct("Pick up the milk can.");
    }

    void MilkPicked() {
        disarmPick(dryMilkJar);
        milkPourDummy->show();
        packCap->hide();
        pour(dryMilkJar, dryMilkJarHand, milkGrains, milkPourDummy, "Pouring milk. ");
        start(PouringMilk());
        props().pourSound->play();
    }

    Routine PouringMilk() {
        co_await seconds(0.1F);
        dryMilkJar->show();
        co_await seconds(2);
        props().pourSound->stop();
        pourDone(dryMilkJar, milkGrains);
        armSwitch();
    }
};
REGISTER_COMPONENT(Level9CoffeeMaking)

}  // namespace bloom
