/*
 * Drives a graph of states and turns it into a pose once per frame. Calls such as setFlag, trigger
 * and play change the layers, which layers() builds when first needed and rebuilds when the graph
 * is replaced. In the animation stage onAdvance measures movement, steps every layer, gathers
 * their samples and poses the objects; onReach then poses the body from the same samples and the
 * stored goals. Hiding the object resets all this, while disabling only the component keeps it,
 * and a routine that never finishes serves to tell the two apart.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_layer.h"
#include "engine/base/errors.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

constexpr float fastestRun = 7;  // metres a second; whoever moves faster has been put somewhere else
// Seconds over which the measured speed settles: a frame of 0.03 closes a third of the gap, and
// one of 0.09 or more closes all of it.
constexpr float speedSmoothing = 0.09F;

[[noreturn]] void failUnknown(const Object& object, std::string_view kind, std::string_view name,
                              const std::vector<std::string>& valid) {
    throw SceneError("the animator of " + object.path() + " has " + unknownName(kind, name, valid));
}

// Never finishes by itself, so once started it stops running only when something ends it.
Routine forEver() {
    co_await until([] { return false; });
}

}  // namespace

REGISTER_COMPONENT(Animator)

Animator::Animator() = default;
// Defined here, where Puppet and StateLayer are complete types; the header only declares them.
Animator::~Animator() = default;

// Made on first use, because another component may raise a flag before this one has had its turn to load.
std::vector<StateLayer>& Animator::layers() const {
    // The marker routine has died, so the object was hidden while this component was disabled. The
    // reset is made up for before anyone reads or changes a state.
    if (shownSinceDisabled_ && !shownSinceDisabled_->running()) reset();
    if (puppet_ && builtFrom_ == graph.states) return layers_;
    // Both checks come before anything is rebuilt, so a bad graph throws and leaves the old layers
    // in place.
    if (!graph.states || graph.states->layers.empty()) throw ContentError("an Animator needs a graph with a state");
    const GraphLayer& base = graph.states->layers.front();
    const std::string& start = startIn.empty() ? graph.states->start : startIn;
    if (!start.empty() && !base.find(start)) throw ContentError("no state \"" + start + "\" to start in");
    // A graph written over the one that plays starts afresh from the same rest pose, with the flags that were raised
    // and that it knows: the states that played belong to the old graph.
    std::vector<std::string> raised;
    if (builtFrom_)
        for (const std::string& name : builtFrom_->all(&GraphState::flags))
            if (std::any_of(layers_.begin(), layers_.end(), [&](const StateLayer& layer) { return layer.flag(name); }))
                raised.push_back(name);
    // The old layers go before builtFrom_ lets go of the graph they were made from.
    layers_.clear();
    builtFrom_ = graph.states;
    if (!puppet_) puppet_ = std::make_unique<Puppet>(object());
    // Only the base layer can begin in the chosen start state. The others begin in their first.
    for (const GraphLayer& layer : graph.states->layers)
        layers_.emplace_back(layer, &layer == &base && !start.empty() ? *base.find(start) : layer.states.front(),
                             *puppet_);
    for (const std::string& name : raised)
        for (StateLayer& layer : layers_) layer.setFlag(name, true);
    return layers_;
}

void Animator::onLoad() {
    layers();
    if (graph.states->girth.empty()) return;
    // Only renderers with bones are kept, to be asked for the girth shape in onReach.
    for (MeshRenderer* renderer : object().allBelow<MeshRenderer>())
        if (!renderer->bones().empty()) shaped_.emplace_back(renderer);
}

void Animator::onEnable() {
    Animated::onEnable();
    // The marker has to be tested before stopRoutines, which ends it in any case.
    if (shownSinceDisabled_ && !shownSinceDisabled_->running()) reset();
    shownSinceDisabled_.reset();
    stopRoutines();
}

void Animator::onDisable() {
    // Forgetting the position keeps a move made while disabled from being measured as speed on
    // return.
    lastPosition_.reset();
    groundSpeed_ = 0;
    // An object that is still active means that only the component was switched off. The layers
    // stay as they are and the marker starts watching for a later hiding.
    if (object().activeInHierarchy())
        shownSinceDisabled_ = start(forEver());
    else
        reset();
}

void Animator::reset() const {
    shownSinceDisabled_.reset();
    if (!puppet_) return;
    for (StateLayer& layer : layers_) layer.reset();
    puppet_->forgetGoals();
    // Makes onAdvance pose once more even at speed 0, and holds onReach back until it has.
    posed_ = false;
}

void Animator::setFlag(std::string_view name, bool raised) {
    bool known = false;
    // Uses |= so that every layer gets the flag; a short-circuiting test would stop at the first
    // that knows it. An error is raised only if none does.
    for (StateLayer& layer : layers()) known |= layer.setFlag(name, raised);
    if (!known) failUnknown(object(), "flag", name, graph.states->all(&GraphState::flags));
}

bool Animator::flag(std::string_view name) const {
    return std::any_of(layers().begin(), layers().end(), [&](const StateLayer& layer) { return layer.flag(name); });
}

void Animator::trigger(std::string_view name) {
    bool known = false;
    for (StateLayer& layer : layers()) known |= layer.trigger(name);
    if (!known) failUnknown(object(), "trigger", name, graph.states->all(&GraphState::triggers));
}

void Animator::play(std::string_view state) {
    std::vector<std::string> names;
    for (StateLayer& layer : layers())
        if (layer.play(state)) return;
    for (const StateLayer& layer : layers())
        for (const GraphState& known : layer.graph().states) names.push_back(known.name);
    failUnknown(object(), "state", state, names);
}

bool Animator::hasState(std::string_view state) const {
    return std::any_of(layers().begin(), layers().end(),
                       [&](const StateLayer& layer) { return layer.graph().find(state); });
}

void Animator::playClip(const Clip& clip, std::string_view layerName) {
    std::vector<std::string> names;
    for (StateLayer& layer : layers()) {
        if (layer.graph().name == layerName) return layer.playClip(clip);
        names.push_back(layer.graph().name);
    }
    failUnknown(object(), "layer", layerName, names);
}

void Animator::stopClip(const Clip& clip) {
    // The caller does not say which layer the clip took over, so all are told.
    for (StateLayer& layer : layers()) layer.stopClip(clip);
}

// at() throws for an index that is out of range, a negative one included.
const std::string& Animator::stateName(int layer) const { return layers().at(std::size_t(layer)).state().name; }
Clip Animator::stateClip(int layer) const { return layers().at(std::size_t(layer)).state().clip; }

bool Animator::stateNameHas(std::string_view word) const {
    // Matches any part of the name, with case: "sit" is found in "babysit" but not in "Sit".
    return std::any_of(layers().begin(), layers().end(),
                       [&](const StateLayer& layer) { return layer.state().name.find(word) != std::string::npos; });
}

void Animator::reach(Hand hand, Object* goal, std::optional<quat> fixedRotation) {
    // Only stored here; onReach hands it to the puppet each frame until another call replaces it.
    // reset() does not clear it.
    goals_.hands[std::size_t(hand)] = {goal, fixedRotation};
}

void Animator::lookAt(Object* goal, float weight) {
    goals_.look = goal;
    goals_.lookWeight = weight;
}

// True when the object has jumped to a new place.
bool Animator::measureMovement() {
    // The first frame has no last position and so counts as standing still.
    const vec3 position = object().position(), moved = position - lastPosition_.value_or(position);
    lastPosition_ = position;
    // The position is already stored, so a move made in a frame without time is dropped, and the
    // divisions below are never by zero.
    if (deltaTime() <= 0) return false;
    const float away = std::hypot(moved.x, moved.z);
    // The physics step is the least time allowed for, since a short frame can show a whole step's
    // movement.
    const bool jumped = away > fastestRun * std::max(deltaTime(), World::physicsStep);
    // Dividing by the scale gives speed in the figure's own size: at half size, 1 metre a second
    // counts as 2.
    const float measured =
        jumped ? 0 : givenSpeed_.value_or(away / deltaTime()) / std::max(object().worldScale().y, 0.01F);
    groundSpeed_ = mixClamped(groundSpeed_, measured, deltaTime() / speedSmoothing);
    // Smoothing alone would only creep towards zero.
    if (groundSpeed_ < 0.004F) groundSpeed_ = 0;
    return jumped;
}

void Animator::onAdvance() {
    // Measured even when frozen, so that the last position stays current.
    const bool jumped = measureMovement();
    if (speed == 0 && posed_) return;
    posed_ = true;
    const StateLayer::Step step{deltaTime() * speed, groundSpeed_, jumped};
    // Events wait until the objects are posed. A handler then meets the new pose, and one that
    // changes the layers cannot disturb the loop over them.
    std::vector<StateLayer::Passed> eventful;
    samples_.clear();
    for (int index = 0; StateLayer & layer : layers()) {
        const StateLayer::Passed passed = layer.advance(step);
        if (passed.bound && !passed.bound->events.empty()) eventful.push_back(passed);
        layer.addSamples(samples_, index++);
    }
    // The base layer's clip moves the object by its share of the travel: 1.5 over a 2 second clip
    // gives 0.075 for a step of 0.1. The test of clip comes first because a state may have none.
    if (const Clip clip = rootMotion ? stateClip() : Clip(); clip && clip.keys().travel > 0)
        object().setPosition(object().toWorld(axisForward * (clip.keys().travel / clip.length() * step.elapsed)));
    puppet_->poseObjects(samples_);
    for (const StateLayer::Passed& passed : eventful) passed.bound->callEvents(passed.before, passed.now);
}

void Animator::onReach() {
    // An event may have hidden and shown the object since onAdvance, which clears posed_ and
    // leaves samples_ out of date.
    if (!posed_) return;
    goals_.girth = 0;
    for (const auto& renderer : shaped_)
        if (renderer) goals_.girth = std::max(goals_.girth, renderer->blendShape(graph.states->girth) / 100);
    goals_.elapsed = deltaTime();
    // Follows speed, so a frozen person stops breathing while the hands and gaze, which use the
    // plain frame time, still move.
    goals_.breath = deltaTime() * speed;
    puppet_->poseBody(samples_, goals_);
}

}  // namespace engine
