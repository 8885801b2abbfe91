/*
 * Turns rubbing on a paintable surface into progress measured in time, and shows it on the shared
 * cleaning bar. TextureChange works out a measure of the painted share at each physics step and
 * adds time when it has moved, or when nearly all that is in view is painted. BabyCleaningProgress
 * reads the resulting visibleValue each frame, copies it to the bar and fires its event at 0.9.
 * Both wait for a begin routine to set getNow first.
 */
#include "blocks/minigames/cleaning_progress.h"

#include "core/services/object_references.h"
#include "core/services/widgets.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"

namespace bloom {

REGISTER_COMPONENT(TextureChange)
REGISTER_COMPONENT(BabyCleaningProgress)

void TextureChange::onCreate() {
    if (world().service<Device>().memoryMegabytes() > 2000) multiplicationFactor /= 1.25F;
}

void TextureChange::onEnable() {
    // The factor sets how much rubbing reaches 0.9: 0.75 seconds at 1.2, about 1.4 at 0.65 and
    // 0.225 at 4.
    deltaFactor = objectClean ? 1.2F : (bodyPainter ? 0.65F : 4);
    if (!objectClean && !bodyPainter) log::error("painter false");
}

void TextureChange::onStart() {
    start(begin());
    addition = startingValue / 1000;
}

Routine TextureChange::begin() {
    co_await seconds(0.5F);
    getNow = true;
}

// With nothing left to paint the count cannot change, so a quick player would be left short of the end.
bool TextureChange::allButPainted() const {
    const Ref<Camera> camera = Camera::main(world());
    return thisChange->count() > 0 && camera && thisChange->paintedShareSeenBy(camera) >= 0.85F;
}

void TextureChange::onPhysicsStep() {
    if (!getNow || thisChange->total() == 0 || multiplicationFactor == 0) return;
    const float share = float(thisChange->count()) / float(thisChange->total());
    const float measure = multiplicationFactor * (share - startingValue / 100 + share * addition);
    oldVal = std::exchange(visibleValueTemp, measure);
    // The size and sign of the change do not matter, only that there is one.
    if (oldVal == measure && !allButPainted()) return;
    withTimeVal += deltaTime() * deltaFactor;
    visibleValue = withTimeVal;
}

Routine BabyCleaningProgress::begin() {
    // The bar is shared, and a fill of 0.9 left on it would count as success at once.
    world().instance<ObjectReferences>()->cleanProgressBar->fillAmount = 0;
    co_await seconds(1);
    getNow = true;
}

void BabyCleaningProgress::onUpdate() {
    if (!getNow) return;
    ObjectReferences& shared = world().instance<ObjectReferences>();
    float& fill = shared.cleanProgressBar->fillAmount;
    if (fill >= 0.9F) {
        getNow = false;
        shared.cleanBar->hide();
        _successEvent.invoke();
    } else if (_thisChange->visibleValue >= currentMax) {
        currentMax = _thisChange->visibleValue;
        shared.cleanBar->show();
        fill = clamp01(currentMax);
        shared.cleanProgressText->text = percentText(fill);
    }
}

}  // namespace bloom
