/*
 * Plays an advertisement network with one state for each kind, a card and a queue of events. load
 * only marks a kind, the next update settles whether it loaded, show turns a loaded kind into the
 * card, and closeCard takes that down. Events wait until takeEvents empties the queue.
 */
#include "engine/platform/adverts.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
using What = AdvertEvent::What;
constexpr float interstitialSeconds = 1, videoSeconds = 3;
}  // namespace

void LocalAdverts::load(AdvertKind kind, const std::string&) { states[std::size_t(kind)] = State::loading; }
void LocalAdverts::release(AdvertKind kind) { states[std::size_t(kind)] = State::empty; }
bool LocalAdverts::isLoaded(AdvertKind kind) const { return states[std::size_t(kind)] == State::loaded; }
std::vector<AdvertEvent> LocalAdverts::takeEvents() { return std::exchange(events, {}); }

void LocalAdverts::show(AdvertKind kind) {
    // A second show while a card is up fails too, but the kind it asked for stays loaded.
    if (showing || !isLoaded(kind)) {
        events.push_back({kind, What::failedToShow});
        return;
    }
    release(kind);
    const float seconds = kind == AdvertKind::interstitial ? interstitialSeconds : videoSeconds;
    showing = {kind, seconds, seconds};
}

void LocalAdverts::update(float realSeconds) {
    for (std::size_t kind = 0; kind < states.size(); ++kind) {
        if (states[kind] != State::loading) continue;
        states[kind] = inStock[kind] ? State::loaded : State::empty;
        events.push_back({AdvertKind(kind), inStock[kind] ? What::loaded : What::failedToLoad});
    }
    if (showing) showing->secondsLeft = std::max(0.0F, showing->secondsLeft - realSeconds);
}

void LocalAdverts::closeCard() {
    if (!showing) return;
    // A rewardedVideo closed with 0.5 seconds left gives only closed; at 0 it gives rewarded and
    // then closed.
    if (showing->kind != AdvertKind::interstitial && showing->secondsLeft <= 0)
        events.push_back({showing->kind, What::rewarded});
    events.push_back({showing->kind, What::closed});
    showing.reset();
}

}  // namespace engine
