/*
 * Prepares a subject for its picture from the request's texts, with paths, calls and clips read as
 * YAML and resolved against an object. stage applies the changes in a fixed order: visibility,
 * glow, animator flags and states, shapes, then calls, so a listener meets the subject already
 * changed. A clip comes last and its length is returned; printTree only reads.
 */
#include "view/staging.h"

#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/errors.h"
#include "engine/render/mesh_renderer.h"

namespace view {

using namespace engine;

namespace {

template <class T>
T parsed(Object& subject, const std::string& yaml) {
    const Data data = Data::parse(yaml, "command line");
    return Value(data, subject).as<T>();
}

// Splits "[Path:]name".
std::pair<Object*, std::string> addressed(Object& subject, const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return {&subject, text};
    return {&objectAt(subject, text.substr(0, colon)), text.substr(colon + 1)};
}

// Below the object, the first animator found is taken even if there are several.
Animator& animatorOn(const Object& object) {
    const auto animators = object.allBelow<Animator>();
    return animators.empty() ? object.get<Animator>() : *animators.front();
}

}  // namespace

Object& objectAt(Object& subject, const std::string& path) { return parsed<Ref<Object>>(subject, path); }

float stage(Object& subject, const Request& request) {
    for (const std::string& path : request.show) objectAt(subject, path).show();
    for (const std::string& path : request.hide) objectAt(subject, path).hide();
    // The glow is added to each renderer's materials, so its own ones stay.
    for (const std::string& path : request.glow)
        for (MeshRenderer* renderer : objectAt(subject, path).allBelow<MeshRenderer>())
            renderer->materials.push_back(glowMaterial(subject.world()));
    for (const std::string& text : request.flags) {
        const auto [object, flag] = addressed(subject, text);
        animatorOn(*object).raiseFlag(flag);
    }
    for (const std::string& text : request.states) {
        const auto [object, state] = addressed(subject, text);
        animatorOn(*object).play(state);
    }
    for (const std::string& text : request.shapes) {
        const auto [object, setting] = addressed(subject, text);
        const auto equals = setting.find('=');
        // With no equals sign substr takes the whole text, so Smile gives weight 100 and Smile=40
        // gives 40.
        const std::string shape = setting.substr(0, equals);
        if (!setBlendShape(*object, shape, equals == std::string::npos ? 100 : std::stof(setting.substr(equals + 1))))
            throw ContentError(unknownName("blend shape", shape, {}));
    }
    for (const std::string& call : request.calls) parsed<Event>(subject, call).invoke();

    // 0 tells the caller that no clip was asked for.
    if (request.clip.empty()) return 0;
    const auto [object, name] = addressed(subject, request.clip);
    const auto clip = parsed<Clip>(*object, name);
    // Left on, the animator could write its own pose over the clip's.
    if (auto* animator = object->tryGet<Animator>()) animator->disable();
    (object->tryGet<ClipPlayer>() ? object->get<ClipPlayer>() : object->add<ClipPlayer>()).play(clip);
    return clip.length();
}

void printTree(const Object& object, int depth) {
    const vec3 at = object.position();
    // The empty text padded to depth * 2 makes the indent: depth 3 gives six spaces.
    fmt::print("{:{}}{}{}  {:.2f}, {:.2f}, {:.2f}  facing {:.0f}\n", "", depth * 2, object.name,
               object.activeSelf() ? "" : " (hidden)", at.x, at.y, at.z, object.eulerAngles().y);
    for (const auto& child : object.children()) printTree(*child, depth + 1);
}

}  // namespace view
