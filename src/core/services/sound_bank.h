/*
 * Declares the bank that other components call when something should be heard. One-shots are
 * handed to _mainMenu, the source that also plays the background, while each loop has its own
 * source with a method to start it and mostly one to stop it. The names of fields and methods are
 * listed again in the .cpp for scenes to use, so a rename has to be made in both places, and in
 * the scenes.
 */
#pragma once

#include "engine/audio/audio_source.h"

namespace bloom {

using namespace engine;

// A scene's sound effects: one source for the background and every one-shot, and a few loops.
class mainMenuAudio : public Component {
public:
    Ref<AudioSource> _mainMenu;
    // The methods below use these without testing them, so a scene that calls one needs the
    // matching source set.
    OptionalRef<AudioSource> showerSource, runningWater, runningShower, taskDoneSource, ovenSource, cleanSouce,
        vacuumCleanerSound;
    SoundClip mainSound, objectPick, objectDrop, utensilDrop, bookClick, errorSound, ovenOpen, clickSound, warningSound,
        pickUpSound, showerSound, brushTeethSound, toasterOnSound, toasterOffSound, successSound, stirSound, spraySound,
        iceCubeSound, doorBellSound, waterPourSound, iamPregnantSound, phoneRingSound, phoneDialSound, vegetableCut,
        energyUpSound, vomitSound;
    SoundClip typingSound, drinkSound;  // held for the scenes; no method plays them
    // Hidden as a whole object by BGStop; no method of the bank shows it again.
    OptionalRef<Object> houseBGSound;
    void sceneFields(Fields&) override;
    void sceneOperations(Operations&) override;

    // The common path of every one-shot, also used directly by SigleSoundHandler with a clip of
    // its own.
    void play(const SoundClip& sound) { _mainMenu->playOnce(sound); }
    void pickUpSoundPlay();  // at most twice a second

    void clickSoundPlay() { play(clickSound); }
    void warningSoundPlay() { play(warningSound); }
    void doorBellPlay() { play(doorBellSound); }
    void IamPregnantPlay() { play(iamPregnantSound); }
    void toasterOnSoundPlay() { play(toasterOnSound); }
    void toasterOffSoundPlay() { play(toasterOffSound); }
    void showerSoundPlay() { play(showerSound); }
    void brushTeethPlay() { play(brushTeethSound); }
    void successSoundPlay() { play(successSound); }
    void stirSoundPlaqy() { play(stirSound); }
    void spraySoundPlay() { play(spraySound); }
    void iceSoundPlay() { play(iceCubeSound); }
    void waterPourPlay() { play(waterPourSound); }
    void PhoneRingingPlay() { play(phoneRingSound); }
    void phoneDialPlay() { play(phoneDialSound); }
    void BookClickedSound() { play(bookClick); }
    void ObjectPickSound() { play(objectPick); }
    void ObjectDropSound() { play(objectDrop); }
    void UtensilsDropSound() { play(utensilDrop); }
    // KnifeCutSoundPlay calls this for each cut.
    void VegetableCuttingSound() { play(vegetableCut); }
    void WrongErrorPlay() { play(errorSound); }
    void EnergyUpSoundPlay() { play(energyUpSound); }
    void VomitSoundPlay() { play(vomitSound); }

    void showerRunningPlay() { showerSource->play(); }
    void showerRunningStop() { showerSource->stop(); }
    void runningWaterPlay() { runningWater->play(); }
    void runningWaterStop() { runningWater->stop(); }
    void runninShowerPlay() { runningShower->play(); }
    void runninShowerStop() { runningShower->stop(); }
    void taskDonePlay() { taskDoneSource->play(); }
    void VacuumCleanerPlay() { vacuumCleanerSound->play(); }
    void VacuumCleanerStop() { vacuumCleanerSound->stop(); }
    void CleaningSoundPlay();  // may be called every frame
    void CleaningSoundStop();
    // Leaves mainSound alone, which plays on _mainMenu.
    void BGStop() { houseBGSound->hide(); }

private:
    void onStart() override;
    void onEnable() override;

    // Both begin true so that the first call gets through. The play methods clear them.
    bool allowed = true, cleanSoundPlay = true;
};

}  // namespace bloom
