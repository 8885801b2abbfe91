#pragma once

#include <list>

#include "engine/animation/graph_states.h"
#include "engine/animation/puppet.h"

namespace engine {

// One layer of a running graph: which state is wanted, and the cross-fade towards it.
class StateLayer {
public:
    struct Step {
        float elapsed = 0;
        float groundSpeed = 0;
        bool cut = false;  // change state at once, without a fade or an exit clip
    };
    struct Passed {
        const BoundClip* bound = nullptr;
        float before = 0, now = 0;
    };

    StateLayer(const GraphLayer& graph, const GraphState& start, Puppet& puppet);

    const GraphLayer& graph() const { return *graph_; }
    const GraphState& state() const { return playing_.empty() ? wanted() : *playing_.back().state; }
    void reset();

    // These three tell whether the layer knows the name.
    bool setFlag(std::string_view name, bool raised);
    bool trigger(std::string_view name);
    bool play(std::string_view state);
    bool flag(std::string_view flag) const;
    void playClip(const Clip& clip);
    void stopClip(const Clip& clip);

    Passed advance(const Step& step);  // gives the stretch of the leading clip that went by
    void addSamples(std::vector<ClipSample>& samples, int layer) const;

private:
    // A raised flag, or the one request that has no flag: the state to rest in.
    struct Request {
        const GraphState* state = nullptr;
        std::string flag;
        bool guest = false;
    };
    enum class Phase { enter, main, exit };
    struct Playing {
        const GraphState* state = nullptr;
        Phase phase = Phase::enter;
        BoundClip* bound = nullptr;  // null when there is nothing to play
        float time = 0, stride = 0, weight = 0, fade = 0;

        bool ended() const { return !bound || time >= bound->clip.length(); }
    };
    struct GaitMix {
        const Clip *slower, *faster;  // `slower` is null for standing still
        float share, travel;
    };

    const GraphState& wanted() const { return *requests_.back().state; }
    void restIn(const GraphState& state, bool foremost);
    void begin(const GraphState& state, Phase phase, float fade);
    void choose(bool cut);
    GaitMix mixGaits(const GraphState& state) const;

    const GraphLayer* graph_;
    const GraphState* start_;
    Puppet* puppet_;
    std::list<GraphState> guests_;
    std::vector<Request> requests_;  // the last one wins
    std::vector<Playing> playing_;   // the last one is fading in, the others out
    float groundSpeed_ = 0;
};

}  // namespace engine
