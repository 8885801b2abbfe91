// She puts on her yoga disc, settles on the couch with the remote and follows the video.
#include "engine/render/video_player.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Runs the level as a chain of steps in which each handler disarms the object that called it and
// then, at once or through a short timed routine, arms the next one. At most one object is
// therefore armed at a time, and the steps cannot be done out of order. The last step needs no
// input: once she is seated, a timer plays the video and ends the level.
class Level_DVD_Play : public LevelScript {
public:
    Ref<Object> initPos, DVDPlayer, CDROM, CDPlace, CDMain, CDmainPayer, remote, sitSofaArea, sofaCam;
    Ref<engine::VideoPlayer> VideoPlayer;
    SCENE_FIELDS(initPos, VideoPlayer, DVDPlayer, CDROM, CDPlace, CDMain, CDmainPayer, remote, sitSofaArea, sofaCam)

private:
    void onStart() override {
        playFromSpot(initPos);
        holdOnPick(remote, props().remoteHand, props().remoteRightIK);
        holdOnPick(CDMain, CDHand(), props().DVDRightIK);
        // Both items get their hand pose above, but only the disc is armed here; the remote has to
        // wait for WaitClose.
        armPick(CDMain, &Level_DVD_Play::CDPicked);
        instruct("Pick Yoga DVD from sofa table.");
    }

    void CDPicked() {
        disarmPick(CDMain);
        instruct("Open the DVD Rom tray.");
        armEngage(DVDPlayer, &Level_DVD_Play::ROMOpenend);
    }

    void ROMOpenend() {
        disarmEngage(DVDPlayer);
        setFlag(CDROM, "out");
        start(WaitOpen());
    }

    // The tray takes a second to slide out.
    Routine WaitOpen() {
        co_await seconds(1);
        armEngage(CDPlace, &Level_DVD_Play::CDPlaced);
        instruct("Put the DVD into DVD Rom.");
    }

    void CDPlaced() {
        disarmEngage(CDPlace);
        CDmainPayer->show();
        CDHand().hide();
        hands().ikActive = false;
        start(WaitClose());
    }

    // The tray starts back in one second after the disc is placed, and the remote is armed half a
    // second later, 1.5 seconds in all.
    Routine WaitClose() {
        co_await seconds(1);
        setFlag(CDROM, "in");
        co_await seconds(0.5F);
        instruct("Pick the remote.");
        armPick(remote, &Level_DVD_Play::RemotePicked);
    }

    // The remote stays in her hand.
    void RemotePicked() {
        instruct("Now sit on the couch to watch TV.");
        disarmPick(remote);
        armEngage(sitSofaArea, &Level_DVD_Play::SittingSofa);
    }

    void SittingSofa() {
        disarmEngage(sitSofaArea);
        followCamera().hide();
        rig().hide();
        sofaCam->show();
        start(WatchingTV());
    }

    Routine WatchingTV() {
        controls().hide();
        // Success comes six seconds after she sits: one before the picture, then five of video.
        co_await seconds(1);  // as she presses the remote
        VideoPlayer->object().show();
        VideoPlayer->play();
        co_await seconds(5);
        VideoPlayer->stop();
        succeed();
    }

    Object& CDHand() const { return props().DVDHand; }  // the disc in her hand
};
REGISTER_COMPONENT(Level_DVD_Play)

}  // namespace bloom
