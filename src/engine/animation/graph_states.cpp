/*
 * Reads an animator graph into layers of states and answers lookups in them. A graph may build on
 * another, which is read first into the same object so that its own entries are laid over it. The
 * checks look at the merged result, not only at what was written last.
 */
#include "engine/animation/graph_states.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_keys.h"

namespace engine {
namespace {

// The reference holds only until another entry is added, since the vector may then move its
// elements.
template <class T>
T& named(std::vector<T>& all, const std::string& name) {
    for (T& known : all)
        if (known.name == name) return known;
    return all.emplace_back(T{.name = name});
}

// A state that the graph inherited keeps whatever is not written again.
void readLayer(const Value& states, GraphLayer& layer) {
    for (const Value& written : states.map()) {
        GraphState& state = named(layer.states, written.key());
        readField(written, state);
        for (const Clip& gait : state.gaits)
            if (gait.keys().travel <= 0 || gait.length() <= 0) written.fail("a gait needs a travel and a length");
    }
    if (layer.states.empty()) states.fail("a layer needs a state");
    // Checked after the whole map is read, so `next` may name a state written later, or an alias.
    for (const GraphState& state : layer.states)
        if (!state.next.empty() && !layer.find(state.next))
            states.fail("no state \"" + state.next + "\" to go to next");
}

void readGraph(const Value& value, GraphStates& graph, int depth) {
    // The first call has depth 0, so a chain of 16 `like` links is accepted and the 17th fails. A
    // loop of links would otherwise recurse without end.
    if (depth > 16) value.fail("this graph is made from itself");
    const Value description = value.isScalar() ? value.file("animators") : value;
    description.data().allowKeys({"like", "start", "girth", "states", "layers"});
    if (const auto like = description.find("like")) readGraph(*like, graph, depth + 1);
    description.readIfGiven("start", graph.start);
    description.readIfGiven("girth", graph.girth);
    // These go to the first layer whatever its name, and to a new "base" only when there is none.
    if (const auto states = description.find("states"))
        readLayer(*states, graph.layers.empty() ? named(graph.layers, "base") : graph.layers.front());
    if (const auto layers = description.find("layers"))
        for (const Value& layer : layers->map()) readLayer(layer, named(graph.layers, layer.key()));
}

}  // namespace

void readField(const Value& value, AnimatorGraph& graph) {
    auto states = std::make_shared<GraphStates>();
    readGraph(value, *states, 0);
    // If reading throws, this is not reached and the graph keeps the states it had.
    graph.states = std::move(states);
}

const GraphState* GraphLayer::find(std::string_view state) const {
    for (const GraphState& known : states)
        if (known.name == state || std::count(known.aliases.begin(), known.aliases.end(), state) > 0) return &known;
    return nullptr;
}

std::vector<std::string> GraphStates::all(std::vector<std::string> GraphState::*names) const {
    std::vector<std::string> found;
    for (const GraphLayer& layer : layers)
        for (const GraphState& state : layer.states)
            found.insert(found.end(), (state.*names).begin(), (state.*names).end());
    return found;
}

}  // namespace engine
