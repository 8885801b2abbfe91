/*
 * Takes her from the crying baby to the tablet, to a seat where a song is chosen, and back to the
 * cot. Picking, walking and placing are armed steps, while babyButtonClicked and musicSelected are
 * public operations that no step here calls. The first song chosen starts the way onward, and the
 * music then plays on until the level ends.
 */
#include "core/overlay/overlay.h"
#include "levels/kit/level_script.h"

namespace bloom {

// She cries in her cot until her mother chooses a song on the tablet and lays it playing beside her.
class Level34_BabyMusic : public LevelScript {
public:
    Ref<Object> initPos, tabSitPos, checkPoint, momSitModel, babyMusicButtonSit, sitMusicPlayer;
    Ref<Object> babyMusicMain, handMusicMain, placeMusicMain, tabPlaceObj, tabHand;
    Ref<AudioSource> babyMusic;
    std::vector<SoundClip> musicClips;
    std::vector<Ref<Object>> handTracks, sitTracks, placeTracks;
    SCENE_FIELDS(initPos, tabSitPos, checkPoint, momSitModel, babyMusicButtonSit, sitMusicPlayer, babyMusicMain,
                 handMusicMain, placeMusicMain, tabPlaceObj, tabHand, babyMusic, musicClips, handTracks, sitTracks,
                 placeTracks)
    SCENE_OPERATIONS(babyButtonClicked, musicSelected)

    void babyButtonClicked() {
        // The list of songs replaces the button that checkReached put up.
        sitMusicPlayer->show();
        babyMusicButtonSit->hide();
    }

    // The tablet in the cot stays out of sight until she lays it there; it shows the song from the start. Another song
    // chosen while she still sits changes the music, not what comes next.
    void musicSelected(int trackNo) {
        // Tracks count from 0, and the cast checks nothing: -1 becomes a huge index, which at()
        // rejects by throwing std::out_of_range. The clips and the three picture lists must be
        // equally long and in the same order, since track 2 means index 2 in all of them.
        const auto track = std::size_t(trackNo);
        babyMusicMain->show();
        handMusicMain->show();
        babyMusic->clip = musicClips.at(track);
        babyMusic->play();
        for (auto* pictures : {&handTracks, &placeTracks, &sitTracks}) {
            // Hiding the whole list first clears an earlier choice: after track 0 and then track
            // 2, only picture 2 is left showing in each list.
            for (const Ref<Object>& picture : *pictures) picture->hide();
            pictures->at(track)->show();
        }
        // std::exchange sets the flag and returns its old value, so the first choice sees false
        // and starts waitStart, and later ones see true and start nothing. Two waitStart routines
        // would offer the cot twice.
        if (!std::exchange(chosen, true)) start(waitStart());
    }

private:
    bool chosen = false;

    Object& babyModel() const { return refs().babyRoom; }
    Object& roomTab() const { return props().ipadMainModel; }

    void onStart() override {
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        resumePlay();
        babyModel().show();
        armPick(roomTab(), &Level34_BabyMusic::tabPicked);
        setFlag(babyModel(), "cry");
        refs().babyCry->play();
        instruct("Go and pick ipad from your room and play some music for the baby. ");
    }

    void tabPicked() {
        sounds().pickUpSoundPlay();
        disarmPick(roomTab());
        // The check point counts only once she has the tablet; walking there earlier leads
        // nowhere.
        walkTo(checkPoint, &Level34_BabyMusic::checkReached);
        instruct("Sit in baby room and find baby music track on ipad. ");
    }

    void checkReached() {
        showAt(posedMother(), tabSitPos);  // the sitting model is her, posed
        momSitModel->placeAt(tabSitPos);
        momSitModel->show();
        followCamera().hide();
        babyMusicButtonSit->show();
        // The main canvas stays away while she sits, and waitStart brings it back with the follow
        // camera.
        props().mainCanvas->hide();
    }

    Routine waitStart() {
        // Counted from the first choice, not the latest: a new song picked after two seconds
        // leaves one second of sitting.
        co_await seconds(3);
        momSitModel->hide();
        posedMother().hide();
        props().mainCanvas->show();
        followCamera().show();
        instruct("Place ipad in cot near baby. ");
        tabPlaceObj->show();
        armEngage(tabPlaceObj, &Level34_BabyMusic::tabPlaced);
    }

    void tabPlaced() {
        sounds().pickUpSoundPlay();
        disarmEngage(tabPlaceObj);
        hands().ikActive = false;
        tabHand->hide();
        setFlag(babyModel(), "happy");
        refs().babyCry->stop();
        refs().babyGiggle->play();
        // Moved into place before it is shown, so it doesn't appear somewhere else first.
        placeMusicMain->placeAt(tabPlaceObj);
        placeMusicMain->show();
        // The countdown is optional: with no PersistentCanvas in the world, or none of its
        // countDownObj, the level carries on without it.
        if (const auto overlay = world().instance<PersistentCanvas>(); overlay && overlay->countDownObj)
            overlay->countDownObj->show();
        start(waitBaby());
    }

    Routine waitBaby() {
        // The song and the giggling last ten seconds in the cot, then both are stopped before
        // success.
        co_await seconds(10);
        babyMusic->stop();
        refs().babyGiggle->stop();
        succeed();
    }
};
REGISTER_COMPONENT(Level34_BabyMusic)

}  // namespace bloom
