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
    refs().casualButton->below("Icon").get<Image>().picture = icon;
    listen(refs().casualScript->get<casualAction>().clickedEvent, pressed);
}

void BabyCloseUp::layAt(Object& baby, const Object& marker) {
    baby.setPosition(marker.position());
    baby.setRotation(marker.rotation());
    baby.show();
}

void BabyCloseUp::startFrom(Object& layer, const Picture& picture) { layer.get<PaintableSurface>().startFrom(picture); }

}  // namespace bloom
