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

    // A bar's worth of walking, in seconds: the same on every phone, however fast it draws.
    static constexpr float calmingTime = 8.3F;

private:
    Object& babyModel() const { return refs().babyRoom; }
    AudioSource& carriedCry() const { return refs().babyCryHand; }

    void onStart() override {
        babyModel().show();
        playFrom(initPos);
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
            const float step = deltaTime() / calmingTime;
            if (fill < 0.8F) {
                fill = std::min(fill + step, 1.0F);
                if (fill < 0.3F)
                    carriedCry().volume = 0.3F;
                else if (fill > 0.3F && fill < 0.5F)
                    carriedCry().volume = 0.2F;
                else if (fill > 0.5F && fill < 0.8F)
                    carriedCry().volume = 0.15F;
            }
            if (fill >= 0.8F && fill < 1) {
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
