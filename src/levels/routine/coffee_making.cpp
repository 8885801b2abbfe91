/*
 * Runs the middle of a coffee-making level as a chain of picks: coffee, then sugar, then milk.
 * Each pick handler disarms its jar and starts a timed pouring routine, and that routine arms the
 * next jar only when its own pour is over, so the order can't be changed by the player.
 * CoffeeMaking supplies the shared steps before the first jar and takes over again at armSwitch.
 */
#include "levels/kit/coffee_making.h"

namespace bloom {

// She makes him coffee: coffee, sugar and milk go into the machine, and the kettle fills his cup.
class Level9CoffeeMaking : public CoffeeMaking {
public:
    Ref<Object> sugarJar, coffeeJar, dryMilkJar, packCap;
    Ref<Object> pourObject, milkPourDummy;  // where the jars pour into the machine
    Ref<Object> sugarJarHand, coffeeJarHand, dryMilkJarHand;
    Ref<Object> coffeeGrains, sugarGrains, milkGrains;
    // The list also names fields this class does not declare, such as powderSound and pourSound;
    // they come from CoffeeMaking and are used below.
    SCENE_FIELDS_AFTER(CoffeeMaking, sugarJar, coffeeJar, dryMilkJar, packCap, pourObject, milkPourDummy, timer,
                       AllAvatarsMain, cattleHand, sugarJarHand, coffeeJarHand, dryMilkJarHand, coffeeGrains,
                       sugarGrains, milkGrains, coffeeMachineSOund, pourSound, powderSound)

    Level9CoffeeMaking()
        : CoffeeMaking({.kettle = "Go to the Kitchen and pick kettle from shelf.",
                        .intoMachine = "Fix the kettle into the coffee maker. ",
                        .firstJar = "Pick up the coffee jar.",
                        .switchOn = "Now turn on the machine to make coffee.",
                        .making = "Making coffee...",
                        .kettleBack = "Pick up the kettle from the coffee maker."}) {}

private:
    Ref<Object> thirdPerson, thirdPersonCam;

    void begin() override {
        thirdPerson = refs().thirdPerson;
        thirdPersonCam = refs().thirdPersonCam;
        standAt(initPos);
        thirdPersonCam->show();
    }

    // The base calls this hook, and the jar chain starts here: without this arming no jar would
    // lead on to the next.
    void kettleFixed() override { armPick(coffeeJar, &Level9CoffeeMaking::CoffeePicked); }

    void CoffeePicked() {
        disarmPick(coffeeJar);
        coffeeJar->show();
        PourCoffee();
    }

    void PourCoffee() {
        pour(coffeeJar, coffeeJarHand, coffeeGrains, pourObject, "Adding Coffee Powder.");
        start(PouringCoffee());
    }

    // The pick hides the jar just after this frame's handlers: it shows again at its pour pose a moment later.
    Routine PouringCoffee() {
        co_await seconds(0.2F);
        coffeeJar->show();
        powderSound->play();
        co_await seconds(3);
        powderSound->stop();
        // The pour is closed before the sugar jar is armed, about 3.2 seconds after the pick (0.2
        // + 3).
        pourDone(coffeeJar, coffeeGrains);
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
        PourSugar();
    }

    void PourSugar() { start(PouringSugar()); }

    Routine PouringSugar() {
        // Waits for the base's whole sugar pour, so the milk can't be picked while sugar is still
        // going in.
        co_await pourSugar(sugarJar, sugarJarHand, sugarGrains, pourObject);
        armPick(dryMilkJar, &Level9CoffeeMaking::MilkPicked);
        instruct("Pick up the milk can.");
    }

    void MilkPicked() {
        disarmPick(dryMilkJar);
        milkPourDummy->show();
        PourMilk();
    }

    void PourMilk() {
        packCap->hide();
        pour(dryMilkJar, dryMilkJarHand, milkGrains, milkPourDummy, "Pouring milk. ");
        start(PouringMilk());
        // PouringMilk waits 0.1 and then 2 seconds before it stops this sound, so the milk is
        // heard for about 2.1 seconds.
        pourSound->play();
    }

    Routine PouringMilk() {
        co_await seconds(0.1F);
        dryMilkJar->show();
        co_await seconds(2);
        pourSound->stop();
        pourDone(dryMilkJar, milkGrains);
        armSwitch();
    }
};
REGISTER_COMPONENT(Level9CoffeeMaking)

}  // namespace bloom
