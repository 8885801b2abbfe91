#include "core/player/third_person.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "levels/kit/level_script.h"

namespace bloom {

// She cries in her cot; in her mother's arms, walked about the house, she grows quiet and then laughs.
class Level33_CalmHim : public LevelScript {
public:
    Ref<Object> initPos, babyHandNewTranform, happinessBar, babyShakeLeftIK, babyShakeRightIK, babyHands;
    Ref<Image> loadBar;
    bool startBar = false;
    SCENE_FIELDS(initPos, babyHandNewTranform, happinessBar, babyShakeLeftIK, babyShakeRightIK, babyHands, loadBar,
                 startBar)

    // Each frame of walking fills this much of the bar: about 8.3 s at sixty frames a second.
    static constexpr float step = 0.002F;

private:
    Object& babyModel() const { return refs().babyRoom; }
    AudioSource& carriedCry() const { return refs().babyCryHand; }

    void onStart() override {
        babyModel().show();
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        resumePlay();
        setFlag(babyModel(), "cry");
        refs().babyCry->play();
        armEngage(babyModel(), &Level33_CalmHim::babyPicked);
        instruct("Baby is crying. Pick her up from cot.");
    }

    void babyPicked() {
        sounds().pickUpSoundPlay();
        disarmEngage(babyModel());
        refs().babyCry->stop();
        carry(babyHands, babyShakeRightIK, &*babyShakeLeftIK);
        happinessBar->show();
        babyModel().hide();
        babyHands->placeAt(babyHandNewTranform);
        babyHands->show();
        setFlag(babyHands, "cry");
        carriedCry().play();
        startBar = true;
        instruct("Walk in house to make her calm. ");
    }

    // The bar fills only while she walks, and never drains; her crying fades as it fills, and at 80 % she laughs.
    void onUpdate() override {
        float& fill = loadBar->fillAmount;
        if (startBar && rig().get<ThirdPersonMotor>().speed > 0) {
            log::debug("walking");
            if (double(fill) < 0.8) {
                fill = std::min(fill + step, 1.0F);
                if (double(fill) < 0.3)
                    carriedCry().volume = 0.3F;
                else if (double(fill) > 0.3 && fill < 0.5F)
                    carriedCry().volume = 0.2F;
                else if (fill > 0.5F && double(fill) < 0.8)
                    carriedCry().volume = 0.15F;
            }
            if (double(fill) >= 0.8 && fill < 1) {
                setFlag(babyHands, "happy");
                carriedCry().stop();
                if (!std::exchange(laughing, true)) refs().babyLaughHand->play();
                fill = std::min(fill + step, 1.0F);
            }
        }
        if (fill >= 1 && startBar) {
            log::debug("done");
            startBar = false;
            start(Success());
        }
    }

    Routine Success() {
        happinessBar->hide();
        co_await seconds(3.5F);
        refs().babyLaughHand->stop();
        succeed();
    }

    bool laughing = false;
};
REGISTER_COMPONENT(Level33_CalmHim)

}  // namespace bloom
