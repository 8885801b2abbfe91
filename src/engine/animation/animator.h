#pragma once

#include <array>

#include "engine/animation/animated.h"
#include "engine/animation/clip.h"
#include "engine/animation/hand_goal.h"

namespace engine {

class MeshRenderer;
class Puppet;
class StateLayer;
struct ClipSample;
struct GraphStates;

// As a scene field: the name of a file under content/animators/, or the graph written in place.
struct AnimatorGraph {
    std::shared_ptr<const GraphStates> states;
};
void readField(const Value& value, AnimatorGraph& graph);

// Plays a graph of states on its object, and on a person also aims the hands and the head; see docs/animation.md.
// Hiding the object clears its flags and its state. Disabling the component only freezes it.
// A flag, trigger or state that the graph does not have is a SceneError.
class Animator : public Animated {
public:
    AnimatorGraph graph;
    std::string startIn;  // a state to rest in, in place of the graph's own
    float speed = 1;
    bool rootMotion = false;  // clips that travel carry the object along
    SCENE_FIELDS(graph, startIn, speed, rootMotion)
    SCENE_OPERATIONS(raiseFlag, clearFlag, trigger, play)

    Animator();
    ~Animator() override;

    // In each layer the state asked for last wins, whether by flag, trigger or name.
    void setFlag(std::string_view name, bool raised);
    void raiseFlag(std::string_view flag) { setFlag(flag, true); }
    void clearFlag(std::string_view flag) { setFlag(flag, false); }
    bool flag(std::string_view name) const;
    void trigger(std::string_view name);
    void play(std::string_view state);  // on the first layer that has it; a state that is playing continues
    bool hasState(std::string_view state) const;

    // A clip from outside the graph takes over a layer until it is stopped.
    void playClip(const Clip& clip, std::string_view layer);
    void stopClip(const Clip& clip);

    const std::string& stateName(int layer = 0) const;
    bool stateNameHas(std::string_view word) const;  // in any layer
    Clip stateClip(int layer = 0) const;             // unset in a state that plays nothing

    // Walking follows the object's own movement, so nobody need say how fast it goes. This overrides that.
    void setGroundSpeed(std::optional<float> metresPerSecond) { givenSpeed_ = metresPerSecond; }

    // The hand eases on to the goal and then follows it exactly; with no goal it eases back to its clip. The goal's
    // position is the middle of the grasp. Unturned, it gives a handshake: fingers along +z, thumb along +y.
    // A `fixedRotation`, in world space, is used in place of the goal's own.
    void reach(Hand hand, Object* goal, std::optional<quat> fixedRotation = {});
    void lookAt(Object* goal, float weight = 1);

private:
    void onLoad() override;
    void onEnable() override;
    void onDisable() override;
    void onAdvance() override;
    void onReach() override;
    std::vector<StateLayer>& layers() const;
    void reset() const;
    bool measureMovement();

    // A disabled component is not told when its object is hidden, but its routines die then.
    mutable std::optional<RunningRoutine> shownSinceDisabled_;
    mutable std::shared_ptr<const GraphStates> builtFrom_;  // kept while its states play
    mutable std::unique_ptr<Puppet> puppet_;
    mutable std::vector<StateLayer> layers_;
    std::vector<ClipSample> samples_;
    BodyGoals goals_;
    std::vector<Ref<MeshRenderer>> shaped_;
    std::optional<vec3> lastPosition_;
    std::optional<float> givenSpeed_;
    float groundSpeed_ = 0;
    mutable bool posed_ = false;
};

}  // namespace engine
