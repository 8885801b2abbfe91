/*
 * Runs one layer from two lists: requests, whose last entry is the wanted state, and playing
 * clips, whose last entry leads. Each advance takes the playing list a step towards the wanted
 * state, shifts weight to the leader and moves the times; the samples are then read out for
 * posing. Requests and playing entries point at states in the graph and in guests_, so those
 * states must stay where they are while the layer uses them.
 */
#include "engine/animation/state_layer.h"

namespace engine {
namespace {

constexpr float joinFade = 0.2F;  // between a state's enter clip and its main one

bool holds(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

float paceOf(const Clip& gait) { return gait.keys().travel / gait.length(); }

}  // namespace

StateLayer::StateLayer(const GraphLayer& graph, const GraphState& start, Puppet& puppet)
    : graph_(&graph), start_(&start), puppet_(&puppet) {
    // Binding each clip now makes one that names a missing object fail here, not in the middle of
    // play.
    for (const GraphState& state : graph.states) {
        for (const Clip& clip : {state.enter, state.clip, state.exit})
            if (clip) puppet.bind(clip);
        for (const Clip& gait : state.gaits) puppet.bind(gait);
    }
    reset();
}

void StateLayer::reset() {
    requests_ = {{start_, {}}};
    playing_.clear();
}

void StateLayer::restIn(const GraphState& state, bool foremost) {
    const auto resting = std::find_if(requests_.begin(), requests_.end(),
                                      [](const Request& request) { return request.flag.empty() && !request.guest; });
    resting->state = &state;
    // At the end, the resting request wins over raised flags: rest, A, B becomes A, B, rest. A
    // flag that stays up does not win again until it is lowered and raised.
    if (foremost) std::rotate(resting, resting + 1, requests_.end());
}

bool StateLayer::flag(std::string_view flag) const {
    return std::any_of(requests_.begin(), requests_.end(),
                       [&](const Request& request) { return request.flag == flag; });
}

bool StateLayer::setFlag(std::string_view name, bool raised) {
    for (const GraphState& state : graph_->states) {
        if (!holds(state.flags, name)) continue;
        if (raised == flag(name)) return true;
        if (raised) {
            requests_.push_back({&state, std::string(name)});
        } else {
            // Comes before the erase, while wanted() still sees the flag's own request.
            if (state.stay && &wanted() == &state) restIn(state, true);
            std::erase_if(requests_, [&](const Request& request) { return request.flag == name; });
        }
        return true;
    }
    return false;
}

bool StateLayer::trigger(std::string_view name) {
    for (const GraphState& state : graph_->states)
        if (holds(state.triggers, name)) return play(state.name);
    return false;
}

bool StateLayer::play(std::string_view state) {
    const GraphState* found = graph_->find(state);
    if (found) restIn(*found, true);
    return found != nullptr;
}

void StateLayer::playClip(const Clip& clip) {
    puppet_->bind(clip);
    // Dropping the earlier request puts a repeated clip on top without listing it twice. Its guest
    // entry is reused, so a guest that already leads continues and does not start over.
    stopClip(clip);
    auto guest =
        std::find_if(guests_.begin(), guests_.end(), [&](const GraphState& state) { return state.clip == clip; });
    if (guest == guests_.end()) guest = guests_.insert(guest, {.name = clip.name(), .clip = clip});
    requests_.push_back({&*guest, {}, true});
}

void StateLayer::stopClip(const Clip& clip) {
    std::erase_if(requests_, [&](const Request& request) { return request.guest && request.state->clip == clip; });
}

void StateLayer::begin(const GraphState& state, Phase phase, float fade) {
    if (phase == Phase::enter && !state.enter) phase = Phase::main;
    const Clip& clip = phase == Phase::enter ? state.enter : (phase == Phase::main ? state.clip : state.exit);
    BoundClip* bound = clip ? &puppet_->bind(clip) : nullptr;
    if (bound) puppet_->begin(*bound);
    for (const Clip& gait : state.gaits) puppet_->begin(puppet_->bind(gait));
    playing_.push_back({.state = &state, .phase = phase, .bound = bound, .fade = playing_.empty() ? 0 : fade});
}

void StateLayer::choose(bool cut) {
    if (playing_.empty()) return begin(wanted(), Phase::enter, 0);
    // A copy, because begin() adds to playing_ and may move its elements.
    const Playing now = playing_.back();
    const GraphState& state = *now.state;
    if (now.phase == Phase::main && now.ended() && !state.next.empty() && &wanted() == &state)
        restIn(*graph_->find(state.next), true);

    // The wanted state is looked up only when the exit clip is over or cut, so a request made
    // meanwhile still counts.
    if (now.phase == Phase::exit) {
        if (now.ended() || cut) begin(wanted(), Phase::enter, cut ? 0 : wanted().fade);
    } else if (&wanted() == &state) {
        if (now.phase == Phase::enter && now.ended()) begin(state, Phase::main, joinFade);
    } else if (cut) {
        begin(wanted(), Phase::enter, 0);
    } else if (!state.finish || now.ended()) {
        if (state.exit)
            begin(state, Phase::exit, joinFade);
        else
            begin(wanted(), Phase::enter, wanted().fade);
    }
}

StateLayer::GaitMix StateLayer::mixGaits(const GraphState& state) const {
    std::size_t next = 0;
    while (next + 1 < state.gaits.size() && paceOf(state.gaits[next]) < groundSpeed_) ++next;
    const Clip *faster = &state.gaits[next], *slower = next > 0 ? faster - 1 : nullptr;
    const float low = slower ? paceOf(*slower) : 0;
    float share = clamp01((groundSpeed_ - low) / (paceOf(*faster) - low));
    if (!slower) share = std::pow(share, 0.6F);  // a slow walk takes both shorter steps and fewer
    return {slower, faster, share, glm::mix(slower ? slower->keys().travel : 0, faster->keys().travel, share)};
}

StateLayer::Passed StateLayer::advance(const Step& step) {
    groundSpeed_ = step.groundSpeed;
    // A clip that has faded right out was kept for one pose, to put back what it had moved.
    if (playing_.size() > 1)
        playing_.erase(
            std::remove_if(playing_.begin(), playing_.end() - 1, [](const Playing& old) { return old.weight <= 0; }),
            playing_.end() - 1);
    choose(step.cut);

    Playing& leading = playing_.back();
    const Passed passed{leading.bound, leading.time, leading.time + step.elapsed};
    // Keeps the weights adding up to 1: when the leader goes from 0.25 to 0.5, `left` is 0.75 and
    // the others, 0.75 together, are scaled by 0.5 / 0.75 to 0.5.
    const float left = 1 - leading.weight;
    leading.weight = leading.fade > 0 ? clamp01(leading.weight + step.elapsed / leading.fade) : 1;
    for (Playing& each : playing_) {
        if (&each != &leading) each.weight *= left > 0 ? (1 - leading.weight) / left : 0;
        each.time += step.elapsed;
        // The stride keeps step with the ground, which is what stops the feet from sliding.
        if (!each.state->gaits.empty() && groundSpeed_ > 0)
            each.stride = std::fmod(each.stride + step.elapsed * groundSpeed_ / mixGaits(*each.state).travel, 1.F);
    }
    return passed;
}

void StateLayer::addSamples(std::vector<ClipSample>& samples, int layer) const {
    float total = 0;
    // Easing upsets the sum once three clips overlap: 0.5, 0.25 and 0.25 become about 0.5, 0.156
    // and 0.156. Dividing by their total of 0.81 brings it back to 1.
    for (const Playing& each : playing_) total += smoothStep(0, 1, each.weight);
    for (const Playing& each : playing_) {
        float weight = smoothStep(0, 1, each.weight) / total;
        if (each.phase == Phase::main && !each.state->gaits.empty() && groundSpeed_ > 0) {
            const GaitMix mix = mixGaits(*each.state);
            const auto addGait = [&](const Clip& gait, float share) {
                // The gaits share one stride, a fraction of a cycle: at 0.5, a walk of 1 second is
                // at 0.5 and a run of 0.75 at 0.375, so their steps stay matched.
                samples.push_back({&puppet_->bind(gait), each.stride * gait.length(), weight * share, layer});
            };
            addGait(*mix.faster, mix.share);
            if (mix.slower) {
                addGait(*mix.slower, 1 - mix.share);
                continue;
            }
            weight *= 1 - mix.share;
        }
        // Without a bound clip nothing is added, and that share of the layer shows the layers
        // below it or the rest pose.
        if (each.bound) samples.push_back({each.bound, each.time, weight, layer});
    }
}

}  // namespace engine
