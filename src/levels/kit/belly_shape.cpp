#include "engine/animation/animator.h"
#include "engine/animation/graph_states.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Gives the mothers the belly that a level needs once it has started, over the one that the story gave them: after
// the birth, a flat one, and with a `graph` the way she stands and sits with it.
class BellyShape : public Component {
public:
    std::vector<Ref<Object>> mothers;
    float weight = 0;
    AnimatorGraph graph;
    SCENE_FIELDS(mothers, weight, graph)

private:
    void onStart() override {
        for (const Ref<Object>& mother : mothers) {
            setBlendShape(mother, "belly", weight);
            if (!graph.states) continue;
            // Only the mothers' own animators shape her body to the belly; a baby in her arms keeps its own.
            for (Animator* animator : mother->allBelow<Animator>())
                if (animator->graph.states && !animator->graph.states->girth.empty()) animator->graph = graph;
        }
    }
};
REGISTER_COMPONENT(BellyShape)

}  // namespace bloom
