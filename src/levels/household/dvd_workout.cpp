// She puts on her yoga disc, settles on the couch with the remote and follows the video.
#include "engine/render/video_player.h"
#include "levels/kit/level_script.h"

namespace bloom {

class Level_DVD_Play : public LevelScript {
public:
    Ref<Object> initPos, DVDPlayer, CDROM, CDPlace, CDMain, CDmainPayer, remote, sitSofaArea, sofaCam;
    Ref<engine::VideoPlayer> VideoPlayer;
    SCENE_FIELDS(initPos, VideoPlayer, DVDPlayer, CDROM, CDPlace, CDMain, CDmainPayer, remote, sitSofaArea, sofaCam)

private:
    void onStart() override {
        playFrom(initPos);
        holdOnPick(remote, props().remoteHand, props().remoteRightIK);
        holdOnPick(CDMain, props().DVDHand, props().DVDRightIK);
        armPick(CDMain, &Level_DVD_Play::CDPicked);
        instruct("Pick Yoga DVD from sofa table.");
    }

    void CDPicked() {
        disarmPick(CDMain);
        instruct("Open the DVD Rom tray.");
        armEngage(DVDPlayer, &Level_DVD_Play::ROMOpenend);
    }

    Routine ROMOpenend() {
        disarmEngage(DVDPlayer);
        setFlag(CDROM, "out");
        co_await seconds(1);
        armEngage(CDPlace, &Level_DVD_Play::CDPlaced);
        instruct("Put the DVD into DVD Rom.");
    }

    Routine CDPlaced() {
        disarmEngage(CDPlace);
        CDmainPayer->show();
        props().DVDHand->hide();
        hands().ikActive = false;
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

    Routine SittingSofa() {
        disarmEngage(sitSofaArea);
        finishInstructions();  // the close-up needs no words
        cutTo(sofaCam);
        rig().hide();
        controls().hide();
        co_await seconds(0.5F);  // as she presses the remote
        VideoPlayer->object().show();
        VideoPlayer->play();
        co_await seconds(5);
        VideoPlayer->stop();
        succeed();
    }
};
REGISTER_COMPONENT(Level_DVD_Play)

}  // namespace bloom
