/*
 * Runs the level as a chain of events: the tablet is picked, the seat is reached, an invoke event
 * starts a track, and a timed routine closes the tablet. The seat's listener is set at the start,
 * but the seat itself is shown once the tablet is picked, and the listener for the music is added
 * once she sits. The song buttons work beside this chain and share the current track and the pause
 * flag with it.
 */
#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "core/player/event_helpers.h"
#include "levels/kit/level_script.h"

namespace bloom {

// She takes her tablet to a seat and plays a little music for the baby; ten seconds of it, and the tablet closes.
class level13Script : public LevelScript {
public:
    Ref<Object> checkPoint;  // the seat
    Ref<Object> playButton, pauseButton, initPos, momSitPos, ipadInitPos;
    std::vector<std::string> instructions;
    std::vector<SoundClip> musicTracks;
    std::vector<Ref<Object>> musicImages;  // one for each track
    Ref<AudioSource> ipadMusicAudio;
    SCENE_FIELDS(checkPoint, playButton, pauseButton, initPos, momSitPos, ipadInitPos, instructions, musicTracks,
                 musicImages, ipadMusicAudio)
    SCENE_OPERATIONS(NextSong, PreviousSong, PlayPause)

    void NextSong() { playTrack((_music + 1) % trackCount); }
    // Adding trackCount first keeps the value from going negative: from track 0 it gives (0 + 3 -
    // 1) % 3 = 2, the last track. Plain _music - 1 would give -1, which musicTracks.at would
    // reject.
    void PreviousSong() { playTrack((_music + trackCount - 1) % trackCount); }

    void PlayPause() {
        // The flag holds the state before the press, so false means the music is running and must
        // now be paused.
        if (!pause) {
            ipadMusicAudio->pause();
            pauseButton->hide();
            playButton->show();
        } else {
            ipadMusicAudio->resume();
            pauseButton->show();
            playButton->hide();
        }
        pause = !pause;
    }

private:
    // The buttons step through this many tracks, so musicTracks and musicImages each need at least
    // three entries, or at() throws.
    static constexpr int trackCount = 3;

    Ref<Object> iPad;  // the tablet that she picks up

    void onStart() override {
        iPad = props().ipadMainModel;
        Object& tablet = iPad;
        refs().pickableFunc(tablet);
        listen(tablet.get<pickableObject>()._objEvent, &level13Script::tabPicked);
        listen(checkPoint->get<checkPointScript>()._checkEvent, &level13Script::checkReached);
        playFrom(initPos);
        instruct(instructions.at(0));
        props().musicButton->show();
        tablet.setPosition(ipadInitPos->position());
        tablet.show();
    }

    void tabPicked() {
        sounds().pickUpSoundPlay();
        checkPoint->show();
        instruct(instructions.at(1));
    }

    void checkReached() {
        props().mainCanvas->hide();
        freeHands();
        showAt(posedMother(), momSitPos);  // the sitting model is her, posed
        props().momSitModel->placeAt(momSitPos);
        props().momSitModel->show();
        followCamera().hide();
        listen(refs().InvokeObject->_invokeEvent, &level13Script::playMusic);
    }

    void playMusic() {
        sounds().BGStop();
        _music = world().random().range(0, 2);  // the third track comes only by the buttons
        ipadMusicAudio->clip = musicTracks.at(std::size_t(_music));
        showPicture();
        sounds()._mainMenu->stop();
        ipadMusicAudio->play();
        sounds().clickSoundPlay();
        props().musicPlayer->show();
        props().musicButton->hide();
        start(waitMusic());
    }

    Routine waitMusic() {
        // The countdown is optional: without an overlay or its countdown object the routine still
        // waits and closes the tablet.
        if (const auto overlay = world().instance<PersistentCanvas>(); overlay && overlay->countDownObj)
            overlay->countDownObj->show();
        // The ten seconds run from the first play. Pausing or changing the track neither stops nor
        // restarts them.
        co_await seconds(10);
        ipadMusicAudio->stop();
        conductor().ipadPanelSuccess();
        props().musicButton->hide();
        props().musicPlayer->hide();
    }

    // A song button always plays, even after a pause.
    void playTrack(int track) {
        pause = false;
        pauseButton->show();
        playButton->hide();
        _music = track;
        ipadMusicAudio->playClip(musicTracks.at(std::size_t(_music)));
        showPicture();
    }

    void showPicture() const {
        // Hiding every picture first means the previous track need not be known.
        for (const Ref<Object>& picture : musicImages) picture->hide();
        musicImages.at(std::size_t(_music))->show();
    }

    int _music = 0;
    bool pause = false;
};
REGISTER_COMPONENT(level13Script)

}  // namespace bloom
