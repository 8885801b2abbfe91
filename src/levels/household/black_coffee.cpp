/*
 * Turns the shared coffee sequence into the husband's version, seen through his own camera and
 * worked with his own hands. The start points the base class's fields at his props; after the
 * kettle is fixed, coffee and then sugar are picked and poured, and the machine's switch is armed
 * last. Both jars use the same pouring spot, which is armed afresh for each with a different
 * handler.
 */
#include "levels/kit/coffee_making.h"

namespace bloom {

// David makes his own coffee, black: coffee and sugar go into the machine, and he pours the kettle into his cup.
class Level_BlackCoffee : public CoffeeMaking {
public:
    Ref<Object> sugarJar, coffeeJar, pourObject, coffeeGrains, sugarGrains;
    SCENE_FIELDS_AFTER(CoffeeMaking, sugarJar, coffeeJar, pourObject, coffeeGrains, sugarGrains)

    Level_BlackCoffee()
        : CoffeeMaking({.kettle = "Go to the Kitchen and make black coffee for yourself.",
                        .intoMachine = "Put kettle into coffee maker.",
                        .firstJar = "Pick coffee jar.",
                        .switchOn = "Turn on the coffee machine.",
                        .making = "Preparing Coffee...",
                        .kettleBack = "Pick kettle from coffee maker."}) {
        tiltSeconds = 1;
        streamSeconds = 2;
    }

private:
    Ref<Object> husbandFpsCam, thirdPerson, sugarJarHand, coffeeJarHand;

    void begin() override {
        husbandFpsCam = refs().husbandArms;
        thirdPerson = refs().thirdPerson;
        // This must be set before the loop below, which copies it into each pickable.
        AllAvatarsMain = props().husbandIKCntrol;
        // One grip in his hand serves the kettle and both jars.
        const std::pair<Ref<Object>, Ref<Object>> held[] = {
            {cattle, props().cattleHandF}, {sugarJar, props().sugarHandF}, {coffeeJar, props().coffeeHandF}};
        // Each thing gets its own copy to show in the hand, while the IK control and the grip are
        // the same for all three.
        for (const auto& [thing, inHand] : held) {
            auto& pickable = thing->get<pickableObject>();
            pickable._IK = AllAvatarsMain;
            pickable.handChildObject = inHand;
            pickable.IKObject = props().cattleIKF;
        }
        coffeeJarHand = props().coffeeHandF;
        sugarJarHand = props().sugarHandF;
        cattleHand = props().cattleHandF;
        cattleIK = props().cattleIKF->get<ClipPlayer>();
        coffeeMachineSOund = props().coffeeMachineSound;
        pourSound = props().pourSound;
        powderSound = props().powderSound;
        timer = props().timer;
        followCamera().hide();
        standAt(initPos);
        thirdPerson->show();
        // His camera is turned to the starting direction before it is shown, so the view does not
        // open facing elsewhere and then jump.
        husbandFpsCam->setRotation(initPos->rotation());
        husbandFpsCam->show();
        controls().show();
        refs().miniMap->show();
    }

    // Valid only once begin has filled husbandFpsCam.
    Object& view() const override { return husbandFpsCam; }

    void kettleFixed() override { armPick(coffeeJar, &Level_BlackCoffee::CoffeePicked); }

    // Coffee can be poured as soon as the jar is picked, whereas SugarPicked leaves the arming to
    // SugarWait.
    void CoffeePicked() {
        disarmPick(coffeeJar);
        pourObject->show();
        armEngage(pourObject, &Level_BlackCoffee::PourCoffee);
        instruct("Add coffee powder in coffee maker.");
    }

    void PourCoffee() {
        pour(coffeeJar, coffeeJarHand, coffeeGrains, pourObject, "Adding coffee powder.");
        start(PouringCoffee());
    }

    Routine PouringCoffee() {
        powderSound->play();
        // The wait equals tiltSeconds plus streamSeconds, 1 + 2 = 3, but it is a number of its
        // own: changing those two in the constructor does not change it.
        co_await seconds(3);
        powderSound->stop();
        pourDone(coffeeJar, coffeeGrains);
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

    void PourSugar() { start(PouringSugar()); }

    Routine PouringSugar() {
        // The switch is armed only after the whole sugar pour has ended, so the machine cannot be
        // turned on halfway through it.
        co_await pourSugar(sugarJar, sugarJarHand, sugarGrains, pourObject);
        armSwitch();
    }
};
REGISTER_COMPONENT(Level_BlackCoffee)

}  // namespace bloom
