#pragma once

#include "engine/render/material.h"
#include "engine/world/component.h"

namespace engine {
class MeshRenderer;
}

namespace bloom {

using namespace engine;

// Reads the level in play from content/levels/ and starts it. Its file is NNN-story.yaml, or NNN-story.casual.yaml in
// the puzzle scene.
class LevelManager : public Component {
public:
    bool isTesting = false;  // plays testLevelID and leaves the saved progress alone
    int testLevelID = 0;
    OptionalRef<Object> momSkinMesh, blendMom;  // the mothers whose belly grows with the story
    SCENE_FIELDS(isTesting, testLevelID, momSkinMesh, blendMom)

    int i = 0;  // the level's index
    Ref<Object> root;
    bool noEvent = false;      // no level-start event, because the level began in another scene
    bool eventCalled = false;  // the level-start event is still to be sent
    int newNumber = 0;         // the level's number within its chapter, as the level-start event gives it

    // Dresses one material slot of the mother's model, for a scene event.
    static void Update_Material(MeshRenderer& renderer, int Material_Index, SharedMaterial New_Material);

    // Such as "levels/022-reports-and-keys"; empty if the scene has none for that level.
    static std::string fileOf(const World& world, int level, int scene);

private:
    void onCreate() override;
    void onStart() override;
    void shapeBelly();
    void reportLevelStart();
};

}  // namespace bloom
