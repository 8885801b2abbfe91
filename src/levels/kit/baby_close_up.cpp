/*
 * Moves the scene between the baby's close-ups and sets up the brush drivers that paint her. It
 * works by showing, hiding and re-aiming objects held in `refs()`, and the level goes on from the
 * callbacks passed in, run by a click of the action button or by the painter's success event.
 */
#include "levels/kit/baby_close_up.h"

#include "engine/paint/paintable_surface.h"
#include "engine/ui/image.h"

namespace bloom {

void BabyCloseUp::prepare(eraser& driver, Object& brush, Object& height, AudioSource& sound) {
    driver.brush = brush;
    driver.hitObjTransform = height;
    driver.audioSource = sound;
    driver.playSound = true;
}

void BabyCloseUp::offer(const Picture& icon, const Step& pressed) {
    refs().casualButton->show();
    buttonIcon(icon);
    listen(refs().casualScript->get<casualAction>().clickedEvent, pressed);
}

void BabyCloseUp::buttonIcon(const Picture& icon) const {
    refs().casualButton->below("Icon").get<Image>().picture = icon;
}

// Her scale stays as it was; only place and turn come from the marker.
void BabyCloseUp::layAt(Object& baby, const Object& marker) {
    baby.setPosition(marker.position());
    baby.setRotation(marker.rotation());
    baby.show();
}

void BabyCloseUp::onTheTable(Object& babyCasual, const Object& marker, bool controlsAway) const {
    refs().diaperUpper->show();
    // The flag covers the controls and the minimap together; the rest of the switch to the
    // close-up happens either way.
    if (controlsAway) {
        controls().hide();
        refs().miniMap->hide();
    }
    refs().fpsNonDrag->hide();
    layAt(babyCasual, marker);
    refs().casualCam->show();
    refs().faceUpper->hide();
    refs().faceLower->hide();
    refs().babyBlend->show();
}

void BabyCloseUp::rubBody(const Rubbing& rubbing, const std::string& instruction, const Step& done) {
    rubbing.painter.show();
    refs().casualButton->hide();
    instruct(instruction);
    setFlag(refs().casualCam, "body");
    rubbing.hands.hide();
    rubbing.rubbingHands.show();
    bodyMaskControl().show();
    // Only the target and the brush change here. Unlike `prepare`, this leaves the driver's sound
    // settings as they stood.
    bodyDriver().hitObjTransform = rubbing.height;
    bodyDriver().brush = rubbing.brush;
    listen(rubbing.painter.get<BabyCleaningProgress>()._successEvent, done);
}

void BabyCloseUp::startFrom(Object& layer, const Picture& picture) { layer.get<PaintableSurface>().startFrom(picture); }

}  // namespace bloom
