// What changes in the house as the story goes on.
#include "core/flow/campaign.h"
#include "core/interaction/doors.h"
#include "engine/platform/preferences.h"

namespace bloom {

// Puts the bathtub with its shower in the washroom for the levels that need it.
class LevelObjectsController : public Component {
public:
    Template tubWithShower;
    Ref<Object> tubPos;
    SCENE_FIELDS(tubWithShower, tubPos)

private:
    void onStart() override {
        const int levelNo = world().system<LevelRoad>().level();
        if (levelNo >= 44 && levelNo <= 51) world().instantiate(tubWithShower).setPosition(tubPos->position());
    }
};
REGISTER_COMPONENT(LevelObjectsController)

// Opens and furnishes the nursery once the player has come far enough.
class babyLevelsSettings : public Component {
public:
    Ref<Object> babyRoomDoor, babyGirlRoom;
    Template prefabPath;
    SCENE_FIELDS(babyRoomDoor, babyGirlRoom, prefabPath)

    Ref<Object> objectLoaded;  // the nursery's furnishing, once it is in

private:
    void onStart() override {
        const bool needed = world().system<LevelRoad>().level() >= chapters[3].first;
        if (world().service<Preferences>().getInt("babyDoor") != 1 && !needed) {
            babyGirlRoom->hide();
            return;
        }
        auto& door = babyRoomDoor->get<doorOpenClose>();
        door.locked = false;
        if (!door.lockedSprite) return;
        door.lockedSprite->hide();
        door.open = true;
        babyRoomDoor->setLocalRotation(babyRoomDoor->localRotation() * euler(0, -90, 0));
        babyGirlRoom->show();
        if (!prefabPath) return;
        objectLoaded = world().instantiate(prefabPath, babyGirlRoom.get());
        objectLoaded->setLocalPose({});
        objectLoaded->show();
    }
};
REGISTER_COMPONENT(babyLevelsSettings)

}  // namespace bloom
