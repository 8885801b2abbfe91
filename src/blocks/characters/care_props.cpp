// Sprays, powders and lotions that answer to the events of a close-up's clip, or to a button.
#include "core/interaction/interactables.h"
#include "core/services/widgets.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"

namespace bloom {

// Shows the bottle in one hand at a time and runs the mist on either side. Both sides share one
// sound, so ending the mist on one side silences the other as well.
class bodySprayScript : public Component {
public:
    Ref<Object> leftSprayParticles, rightSprayParticles, leftHandBottle, rightHandBottle;
    Ref<AudioSource> sprayAudio;
    SCENE_FIELDS(leftSprayParticles, rightSprayParticles, leftHandBottle, rightHandBottle, sprayAudio)
    SCENE_OPERATIONS(leftHand, righttHand, leftParticlesOn, rightParticlesOn, leftParticlesOff, rightParticlesOff,
                     bottleOFF)

    void leftHand() { hold(true, false); }
    void righttHand() { hold(false, true); }
    void leftParticlesOn() { spray(leftSprayParticles, true); }
    void rightParticlesOn() { spray(rightSprayParticles, true); }
    void leftParticlesOff() { spray(leftSprayParticles, false); }
    void rightParticlesOff() { spray(rightSprayParticles, false); }
    // Hides whichever bottle is showing when the five seconds are up, even one taken into the hand
    // meanwhile.
    Routine bottleOFF() {
        co_await seconds(5);
        hold(false, false);
    }

private:
    // Both bottles are set on every call, so that changing hands needs no separate step to put the
    // other one away.
    void hold(bool left, bool right) {
        leftHandBottle->setActive(left);
        rightHandBottle->setActive(right);
    }
    void spray(Object& mist, bool spraying) {
        spraying ? sprayAudio->play() : sprayAudio->stop();
        mist.setActive(spraying);
    }
};
REGISTER_COMPONENT(bodySprayScript)

// One shake of the powder for each press, and none while the last is still going.
class SprinklingScript : public Component {
public:
    // It is true while idle and false during a shake, so a scene that sets it to false starts with
    // presses ignored.
    bool inAction = true;  // ready for a press
    Ref<Animator> sprinkleCtrl;
    Ref<CounterBar> _cb;
    Ref<ClipPlayer> sprinkleButton;
    Ref<AudioSource> powderThrow;
    SCENE_FIELDS(inAction, sprinkleCtrl, _cb, sprinkleButton, powderThrow)
    SCENE_OPERATIONS(sprinkleIt)

    Routine sprinkleIt() {
        // Disabling the button stops the usual presses, and this check also stops a call that
        // comes by another way.
        if (!inAction) co_return;
        sprinkleCtrl->trigger("sprinkle");
        // Cleared before the wait below, so that a second call during those 1.4 seconds returns at
        // once instead of starting an overlapping shake.
        inAction = false;
        sprinkleButton->disable();
        powderThrow->play();
        co_await seconds(1.4F);
        powderThrow->stop();
        sprinkleButton->enable();
        // Counted only when the shake is over, so the bar moves once for each finished shake and
        // not for ignored presses.
        _cb->CounterCount();
        inAction = true;
    }
};
REGISTER_COMPONENT(SprinklingScript)

class powderScript : public Component {
public:
    // The sound that plays and stops is powderAudio. powderSound is a separate object, which is
    // only hidden here, when the powder ends.
    Ref<Object> powderParticles, powderSound;
    Ref<AudioSource> powderAudio;
    SCENE_FIELDS(powderParticles, powderSound, powderAudio)
    SCENE_OPERATIONS(powderOn, powderOff)

    void powderOn() {
        powderParticles->show();
        powderAudio->play();
    }
    void powderOff() {
        powderParticles->hide();
        powderAudio->stop();
        powderSound->hide();
    }
};
REGISTER_COMPONENT(powderScript)

class PowderSpritesControl : public Component {
public:
    std::vector<Ref<Object>> powderSprites;
    Ref<AudioSource> powderSound;
    SCENE_FIELDS(powderSprites, powderSound)
    SCENE_OPERATIONS(FirstSpriteOn, SecondSpriteOn, ThirdSpriteOn)

    void FirstSpriteOn() { dust(0); }
    void SecondSpriteOn() { dust(1); }
    void ThirdSpriteOn() { dust(2); }

private:
    // Sprites already shown stay, so the powder builds up from call to call, while the sound is
    // played anew each time. The list needs at least three sprites, as at() throws for a missing
    // one.
    void dust(std::size_t sprite) {
        powderSprites.at(sprite)->show();
        powderSound->play();
    }
};
REGISTER_COMPONENT(PowderSpritesControl)

class lotionScript : public Component {
public:
    Ref<Object> lotionHeap;
    SCENE_FIELDS(lotionHeap)
    SCENE_OPERATIONS(lotionHeapOn, lotionHeapOff)

    void lotionHeapOn() { lotionHeap->show(); }
    void lotionHeapOff() { lotionHeap->hide(); }
};
REGISTER_COMPONENT(lotionScript)

class DiaperControl : public Component {
public:
    // Worn exactly as long as this component is enabled: the two handlers below show and hide it.
    Ref<Object> rigDiaper;
    SCENE_FIELDS(rigDiaper)

private:
    void onEnable() override { rigDiaper->show(); }
    void onDisable() override {
        if (rigDiaper) rigDiaper->hide();  // it may have gone first when the scene ends
    }
};
REGISTER_COMPONENT(DiaperControl)

// The water runs while the tap stands open.
class showerGeneral : public Component {
public:
    Ref<Object> showerParticles;
    Ref<interactableObject> _io;
    SCENE_FIELDS(showerParticles, _io)

private:
    // Copied from the tap on every update, so the tap alone decides: anything else that shows or
    // hides the water is overruled at the next update.
    void onUpdate() override { showerParticles->setActive(_io->action); }
};
REGISTER_COMPONENT(showerGeneral)

class showerReposition : public Component {
public:
    Ref<Object> newPosition, joint22;
    SCENE_FIELDS(newPosition, joint22)

private:
    // Done once at the start, so the joint does not follow if newPosition moves later.
    void onStart() override { joint22->setPosition(newPosition->position()); }
};
REGISTER_COMPONENT(showerReposition)

class toothPastePosition : public Component {
public:
    Ref<Object> toothBrushPos, toothBrush;
    SCENE_FIELDS(toothBrushPos, toothBrush)
    SCENE_OPERATIONS(reposition)

    void reposition() { toothBrush->placeAt(toothBrushPos); }
};
REGISTER_COMPONENT(toothPastePosition)

// The helper appears with her bar, and speaks a moment later.
class barController : public Component {
public:
    Ref<Object> instructor, dialogueBar, dialogueText;
    SCENE_FIELDS(instructor, dialogueBar, dialogueText)

private:
    // Runs on every enabling, not just the first, so the helper and her bar come back each time
    // this object is switched on.
    void onEnable() override { start(appear()); }

    Routine appear() {
        instructor->show();
        dialogueBar->show();
        // The helper and the bar are already showing during this second, and only the text is held
        // back.
        co_await seconds(1);
        dialogueText->show();
    }
};
REGISTER_COMPONENT(barController)

// These two only mark an object.
class PowderHandler : public Component {};
REGISTER_COMPONENT(PowderHandler)
class ultrasoundLay : public Component {};
REGISTER_COMPONENT(ultrasoundLay)

}  // namespace bloom
