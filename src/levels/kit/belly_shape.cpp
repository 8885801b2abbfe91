#include "engine/render/mesh_renderer.h"
#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Gives the mothers the belly that a level needs once it has started, over the one that the story gave them: after
// the birth, a flat one.
class BellyShape : public Component {
public:
    std::vector<Ref<Object>> mothers;
    float weight = 0;
    SCENE_FIELDS(mothers, weight)

private:
    void onStart() override {
        for (const Ref<Object>& mother : mothers) setBlendShape(mother, "belly", weight);
    }
};
REGISTER_COMPONENT(BellyShape)

}  // namespace bloom
