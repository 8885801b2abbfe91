/*
 * Draws the provider's current card afresh each frame and passes the close press back to it. The
 * view keeps no state of its own, so the card alone decides what is shown and when it goes.
 */
#include <cmath>

#include "engine/platform/adverts.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bloom {

using namespace engine;

// The screen of a provider that has none of its own. It can be closed at any time, but a video pays only at its end.
class AdvertCardView : public Component {
public:
    Ref<Object> screen, continueButton, countdown;
    Ref<Text> message, secondsLeft, continueLabel;
    Ref<Image> ring;
    SCENE_FIELDS(screen, continueButton, countdown, message, secondsLeft, continueLabel, ring)
    SCENE_OPERATIONS(close)

    void close() { world().service<Adverts>().closeCard(); }

private:
    void onLateUpdate() override {
        const auto card = world().service<Adverts>().card();
        screen->setActive(card.has_value());
        if (!card) return;
        // Both rewarded kinds count as videos here; only the plain interstitial offers no reward.
        const bool isVideo = card->kind != AdvertKind::interstitial, over = card->secondsLeft <= 0;
        countdown->setActive(!over);
        continueButton->setActive(over);
        // Rounded up, so 2.1 seconds read as 3 and the last fraction as 1. A zero is never seen,
        // as the countdown is hidden by then.
        secondsLeft->text = std::to_string(int(std::ceil(card->secondsLeft)));
        ring->fillAmount = card->secondsLeft / card->seconds;
        continueLabel->text = isVideo ? "Collect" : "Continue";
        if (!isVideo)
            message->text = "On a phone an advertisement would show here.\nTake a little breath instead.";
        else if (over)
            message->text = "Thank you for waiting!\nYour reward is ready.";
        else
            message->text = "On a phone a video would play here.\nStay to the end for your reward.";
    }
};
REGISTER_COMPONENT(AdvertCardView)

}  // namespace bloom
