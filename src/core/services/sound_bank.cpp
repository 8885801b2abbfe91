/*
 * Holds the behaviour of the scene's sound bank that needs more than one line, and two small
 * components that forward to it. Scenes reach the bank's methods by the names registered below,
 * while SigleSoundHandler and KnifeCutSoundPlay look the bank up in the world at the moment they
 * play. The one-shots all end in play() on the shared _mainMenu source. The cleaning loop has a
 * source of its own and a flag that both its methods share.
 */
#include "core/services/sound_bank.h"

namespace bloom {

REGISTER_COMPONENT(mainMenuAudio)

DEFINE_SCENE_FIELDS(mainMenuAudio, _mainMenu, showerSource, runningWater, runningShower, taskDoneSource, ovenSource,
                    cleanSouce, vacuumCleanerSound, mainSound, objectPick, objectDrop, utensilDrop, bookClick,
                    errorSound, ovenOpen, clickSound, warningSound, pickUpSound, showerSound, brushTeethSound,
                    typingSound, toasterOnSound, toasterOffSound, successSound, stirSound, drinkSound, spraySound,
                    iceCubeSound, doorBellSound, waterPourSound, iamPregnantSound, phoneRingSound, phoneDialSound,
                    vegetableCut, energyUpSound, vomitSound, houseBGSound)

DEFINE_SCENE_OPERATIONS(mainMenuAudio, play, pickUpSoundPlay, clickSoundPlay, warningSoundPlay, doorBellPlay,
                        IamPregnantPlay, toasterOnSoundPlay, toasterOffSoundPlay, showerSoundPlay, brushTeethPlay,
                        successSoundPlay, stirSoundPlaqy, spraySoundPlay, iceSoundPlay, waterPourPlay, PhoneRingingPlay,
                        phoneDialPlay, BookClickedSound, ObjectPickSound, ObjectDropSound, UtensilsDropSound,
                        VegetableCuttingSound, WrongErrorPlay, EnergyUpSoundPlay, VomitSoundPlay, showerRunningPlay,
                        showerRunningStop, runningWaterPlay, runningWaterStop, runninShowerPlay, runninShowerStop,
                        taskDonePlay, VacuumCleanerPlay, VacuumCleanerStop, CleaningSoundPlay, CleaningSoundStop,
                        BGStop)

void mainMenuAudio::onEnable() {
    // Without a mainSound the source is left as it is. With one, each enabling of the bank asks
    // for the clip again.
    if (mainSound) _mainMenu->playClip(mainSound);
}

// The source may have been enabled after the bank.
void mainMenuAudio::onStart() { onEnable(); }

void mainMenuAudio::pickUpSoundPlay() {
    if (std::exchange(allowed, false)) play(pickUpSound);
    after(0.5F, [this] { allowed = true; });
}

void mainMenuAudio::CleaningSoundPlay() {
    // The exchange reads the flag and clears it in one step, so of many calls in a row only the
    // first starts the source. A clip that ends by itself does not set the flag again; only
    // CleaningSoundStop does.
    if (std::exchange(cleanSoundPlay, false)) cleanSouce->play();
}

void mainMenuAudio::CleaningSoundStop() {
    // Lets the next CleaningSoundPlay through, even if nothing was playing.
    cleanSoundPlay = true;
    cleanSouce->stop();
}

// Plays one sound when a clip or a button says so.
class SigleSoundHandler : public Component {
public:
    SoundClip _currentSound;
    SCENE_FIELDS(_currentSound)
    SCENE_OPERATIONS(PlaySound)

    void PlaySound() { world().instance<mainMenuAudio>()->play(_currentSound); }
};
REGISTER_COMPONENT(SigleSoundHandler)

class KnifeCutSoundPlay : public Component {
public:
    SCENE_OPERATIONS(CutHappened)

    void CutHappened() { world().instance<mainMenuAudio>()->VegetableCuttingSound(); }
};
REGISTER_COMPONENT(KnifeCutSoundPlay)

// Sits on the baby in some scenes and does nothing.
class babySoundsScript : public Component {};
REGISTER_COMPONENT(babySoundsScript)

}  // namespace bloom
