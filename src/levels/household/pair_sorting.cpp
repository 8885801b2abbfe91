#include "blocks/minigames/pair_sorting.h"

#include "blocks/minigames/glide.h"
#include "engine/base/log.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Things lie about in twos. She picks out a pair, and the box takes it away; four pairs tidy the lot.
class Level_SortingPairs : public LevelScript, public PairSorting {
public:
    int pairNumber = 0, totalNumberOfPairs = 4, pairDoneCount = 0;
    Ref<Object> lerpPlace;  // carries each finished pair into the box
    Ref<Object> hiteffect, lerpDestination;
    Ref<Animator> PairBoxCtrl;  // triggers "open" and "close"
    Ref<AudioSource> doneBox;
    float hop = 0.3F;  // how high a pair is lifted on its way, to clear the box's rim
    std::string instruction = "Tap on objects to sort them in pairs. ";
    SCENE_FIELDS(pairNumber, totalNumberOfPairs, pairDoneCount, carryTag, operateable, lerpPlace, hiteffect,
                 lerpDestination, PairBoxCtrl, doneBox, hop, instruction)

    void CheckSort() override {
        if (++pairNumber == 2) {
            log::info("enter 2nd {}", pairDoneCount + 1);
            pairNumber = 0;
            ++pairDoneCount;
            carryTag.clear();
            start(DumpingIt());
        }
        if (totalNumberOfPairs == pairDoneCount) operateable = false;
    }

private:
    static constexpr int pairsToFinish = 4;
    static constexpr float speed = 1;  // of the carrier, metres a second

    void onStart() override {
        controls().hide();
        refs().miniMap->hide();
        lerpinitPos = lerpPlace->position();
        instruct(instruction);
    }

    Routine DumpingIt() {
        operateable = false;
        co_await seconds(1);
        for (const Ref<Object>& thing : tempList) {
            thing->setParent(lerpPlace.get());
            thing->get<PairSortMove>().disable();
            thing->get<PairSortMove>().greenHighlight().hide();
        }
        start(DumpingWhole());
    }

    Routine DumpingWhole() {
        PairBoxCtrl->trigger("open");
        hiteffect->hide();
        co_await seconds(0.35F);
        start(RepositionIt(lerpPlace->position(), lerpDestination->position()));
        co_await seconds(0.1F);
        PairBoxCtrl->trigger("close");
        co_await seconds(0.5F);
        doneBox->play();
        hiteffect->show();
    }

    // The box shuts over the pair as it sinks in.
    Routine RepositionIt(vec3 startPosition, vec3 endPosition) {
        lerpPlace->setPosition(startPosition);
        co_await bloom::RepositionIt(lerpPlace,
                                     {{endPosition, lerpPlace->rotation()}, speed, vec3(0, hop, 0), {}, "Entered Co"});
        co_await seconds(0.5F);
        log::debug("Lerpd");
        for (const Ref<Object>& thing : tempList) thing->destroy();
        tempList.clear();
        lerpPlace->setPosition(lerpinitPos);
        co_await seconds(0.5F);
        if (pairDoneCount == pairsToFinish)
            succeed();
        else
            operateable = true;
    }

    vec3 lerpinitPos{0};
};
REGISTER_COMPONENT(Level_SortingPairs)

}  // namespace bloom
