/*
 * Draws a face by swapping the pictures on two materials, one for the eyes and one for the mouth.
 * Each frame the animator's state name, or else the set expression, picks a row of pictures;
 * speech, an alternating mouth and blinks then change it by one running clock. show() applies the
 * result only where it differs from what is already there.
 */
#include "blocks/characters/face.h"

#include <array>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/base/errors.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

using namespace engine;

namespace {

// The views point at string literals, so a Pictures can be copied and returned freely.
struct Pictures {
    std::string_view eyes, mouth;
    std::string_view otherMouth = {};  // it alternates with this one
    bool blinks = false;
};

Pictures picturesOf(Face::Expression expression) {
    using enum Face::Expression;
    switch (expression) {
        case happy: return {"laughing", "wide"};
        case worried: return {"worried", "frown", {}, true};
        case sick: return {"squeezed", "wobble"};
        case asleep: return {"shut", "rest"};
        case surprised: return {"wide", "round"};
        case crying: return {"tears", "wail", "wobble"};
        case sucking: return {"shut", "rest", "round"};
        case beaming: return {"open", "wide", {}, true};
        // Smile shares the pictures after the switch, which also serve as the fallback.
        case smile: break;
    }
    return {"open", "smile", {}, true};
}

Face::Expression expressionFor(const Animator& animator, Face::Expression otherwise) {
    using enum Face::Expression;
    static constexpr std::array<std::pair<std::string_view, Face::Expression>, 9> byWord{{{"sleep", asleep},
                                                                                          {"Sleep", asleep},
                                                                                          {"vomit", sick},
                                                                                          {"cry", crying},
                                                                                          {"suck", sucking},
                                                                                          {"laugh", happy},
                                                                                          {"congrats", happy},
                                                                                          {"shower", happy},
                                                                                          {"happy", beaming}}};
    // The first word found wins, so the order matters: a state name with both "sleep" and "cry" in
    // it gives a sleeping face. If no word fits, the caller's expression stands.
    for (const auto& [word, expression] : byWord)
        if (animator.stateNameHas(word)) return expression;
    return otherwise;
}

bool speaks(const Animator& animator) {
    for (const char* word : {"talk", "Talk", "chat", "call"})
        if (animator.stateNameHas(word)) return true;
    return false;
}

// About eight shapes a second, with a breath between phrases.
std::string_view speakingMouth(float clock, std::string_view atRest) {
    static constexpr std::array<std::string_view, 19> phrase{"talk", "wide", "talk", "", "round", "talk", "wide",
                                                             "",     "talk", "talk", "", "wide",  "talk", "round",
                                                             "talk", "",     "",     "", ""};
    // The clock picks the entry and wraps after 19 of them, about 2.4 seconds: at 2.5 seconds, 20
    // wraps to entry 1, "wide". An empty entry means the mouth at rest, and the four at the end
    // make a pause of half a second.
    const std::string_view shape = phrase[std::size_t(clock * 8) % phrase.size()];
    return shape.empty() ? atRest : shape;
}

bool midBlink(float clock) { return std::fmod(clock, 7.3F) < 0.13F || std::fmod(clock + 4.1F, 7.3F) < 0.13F; }

}  // namespace

void Face::onCreate() {
    eyes_ = findFeature("Eyes");
    mouth_ = findFeature("Mouth");
    // May be empty, in which case the set expression and speaking alone decide the face.
    animator_ = object().inParents<Animator>();
    // Nobody blinks in step with a neighbour, and the game's random numbers are left alone.
    clock_ = 0.5F + float(std::hash<std::string>()(who) % 250) / 100;
}

Face::Feature Face::findFeature(const char* part) const {
    // The feature is the first material named after the person and the part. Its shown picture
    // starts out empty, so the first show() applies one.
    for (MeshRenderer* renderer : object().allBelow<MeshRenderer>())
        for (std::size_t slot = 0; slot < renderer->materials.size(); ++slot)
            if (renderer->materials[slot]->name == who + part) return {renderer, slot, {}};
    throw SceneError(object().path() + " has no material " + who + part);
}

void Face::onLateUpdate() {
    clock_ += deltaTime();
    const Expression now = animator_ ? expressionFor(animator_, expression) : expression;
    const Pictures pictures = picturesOf(now);

    std::string_view mouth = pictures.mouth;
    // A value set in speaking overrules the animator's state, and speech overrules the alternating
    // mouth. That one shows for the last quarter second of every 0.9. A happy face rests on a
    // smile between words, since its usual "wide" is also a speaking shape and the pauses would
    // not show.
    if (speaking.value_or(animator_ && speaks(animator_)))
        mouth = speakingMouth(clock_, now == Expression::happy ? "smile" : mouth);
    else if (!pictures.otherMouth.empty() && std::fmod(clock_, 0.9F) > 0.65F)
        mouth = pictures.otherMouth;
    show(mouth_, "mouth", mouth);
    show(eyes_, "eyes", pictures.blinks && midBlink(clock_) ? "shut" : pictures.eyes);

    // The store chooses the colour of the baby's eyes.
    if (eyes_.shown != "open") return;
    // Done after show(), which puts the ordinary open eyes back after each blink and would
    // otherwise cover the chosen ones.
    if (const auto& chosen = restyle(world(), who + "EyeColor").picture)
        eyes_.renderer->ownMaterial(eyes_.slot).picture = *chosen;
}

void Face::show(Feature& feature, const char* part, std::string_view picture) {
    // Most frames change nothing, and this spares them the building of a name and the search for
    // its picture.
    if (feature.shown == picture) return;
    feature.shown = picture;
    feature.renderer->ownMaterial(feature.slot).picture =
        pictureNamed(world(), "faces/" + who + "/" + part + "_" + std::string(picture));
}

REGISTER_COMPONENT(Face)

}  // namespace bloom
