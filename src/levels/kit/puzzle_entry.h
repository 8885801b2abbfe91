// The husband walks to a room of the house while the puzzle scene gets ready behind it; at the room the puzzle scene
// takes over. The puzzle, and the level's success, are the puzzle scene's.
#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

class PuzzleEntry : public LevelScript {
public:
    Ref<Object> initPos, checkPoint;
    SCENE_FIELDS(initPos, checkPoint)

    bool loadSceneNow = false;  // he has reached the room

    void StartEggLevel();

protected:
    // What the two entries do differently: the instruction, and when the puzzle scene's start is kept out of the
    // analytics (it is the same level going on).
    virtual void begin() = 0;
    virtual void reached() {}
    Object& husbandPCam() const { return refs().husbandArms; }  // his view

private:
    void onStart() override;
    Routine LoadScene();
};

}  // namespace bloom
