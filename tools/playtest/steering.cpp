#include "playtest/steering.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <limits>
#include <tuple>

#include "core/interaction/look_ray.h"
#include "core/player/controls.h"
#include "core/player/follow_camera.h"
#include "core/player/shared_statics.h"
#include "core/services/instruction_line.h"
#include "core/services/reference_manager.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rooms.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "playtest/doorways.h"
#include "playtest/glance.h"
#include "playtest/looks.h"

namespace bloom {
namespace {

constexpr float comfortableDistance = 1.05F;
constexpr float turnRate = 240;  // degrees a second

vec3 flat(vec3 offset) { return {offset.x, 0, offset.z}; }
float heading(vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }
std::string written(vec3 place) { return fmt::format("({:.2f}, {:.2f})", place.x, place.z); }

}  // namespace

std::string shownInstruction(Session& session) {
    const auto line = session.world().instance<InstructionsController>();
    if (!line) return "";
    for (const ShownWidget& item : session.shown())
        if (const auto* words = dynamic_cast<const Text*>(item.widget);
            words && item.alpha > 0.05F && words->object().isWithin(line->object()))
            return words->text;
    return "";
}

std::optional<vec2> centreDot(Session& session) {
    for (const ShownWidget& item : session.shown())
        if (item.widget->object().name == "Dot" && item.alpha > 0.05F) return item.placement.onScreen().centre();
    const auto camera = Camera::main(session.world());
    if (!camera) return std::nullopt;
    const vec4 rect = camera->pixelRect();
    return vec2(rect) + vec2(rect.z, rect.w) * 0.5F;
}

std::string shownLabel(Session& session) {
    const auto dot = centreDot(session);
    if (!dot) return "";
    const auto line = session.world().instance<InstructionsController>();
    const vec2 screen = session.input().screenSize();
    std::string nearest;
    float gap = std::numeric_limits<float>::infinity();
    for (const ShownWidget& item : session.shown()) {
        const auto* words = dynamic_cast<const Text*>(item.widget);
        // Words in a see-through colour are not read, however solid what holds them.
        if (!words || item.alpha * words->colour.a < 0.05F || words->text.empty() ||
            (line && words->object().isWithin(line->object())))
            continue;
        const vec2 away = glm::abs(item.placement.onScreen().centre() - *dot);
        if (away.x > screen.x * 0.12F || away.y > screen.y * 0.25F) continue;
        if (const float length = glm::length(away); length < gap)
            std::tie(nearest, gap) = std::tuple(words->text, length);
    }
    return nearest;
}

const Object* drawnBefore(World& world, const Object& thing, vec2 point, const Object* leftOut) {
    const Glance glance(world, leftOut);
    const MeshRenderer* front = glance.at(point);
    if (!front || glance.shows(thing, point) || front->object().isWithin(thing)) return nullptr;
    return Glance(world, &front->object()).shows(thing, point) ? &front->object() : nullptr;
}

bool names(std::string_view words, std::string_view name) {
    const auto lower = [](std::string_view text) {
        std::string low(text);
        std::ranges::transform(low, low.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return low;
    };
    const std::string all = lower(words), part = lower(name);
    if (part.empty()) return false;
    const auto letter = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = all.find(part); at != std::string::npos; at = all.find(part, at + 1))
        if ((at == 0 || !letter(all[at - 1])) && (at + part.size() == all.size() || !letter(all[at + part.size()])))
            return true;
    return false;
}

template <class Handler>
std::optional<Pressable> Steering::control() const {
    for (const Pressable& pressable : session_.pressables())
        if (dynamic_cast<Handler*>(pressable.handler)) return pressable;
    return std::nullopt;
}

// The stick shows where a finger can reach it. (Whom the view follows is only where steering reads her feet from;
// it says nothing of whether she may move.)
bool Steering::hasControls() const {
    const auto& eyes = world_.system<SharedStatics>().followCamera;
    return eyes && eyes->target && control<MoveStick>();
}

ThirdPersonCamera& Steering::camera() const { return world_.system<SharedStatics>().followCamera; }

vec3 Steering::feet() const { return camera().target->position(); }

const Object* Steering::body() const {
    const auto& eyes = world_.system<SharedStatics>().followCamera;
    return eyes ? eyes->target.get() : nullptr;
}

const NavigationMesh& Steering::floor() {
    if (std::erase_if(openLeaves_, [](const SeenLeaf& seen) { return !seen.leaf; }) > 0) forgetFloor();
    if (!floor_) floor_ = world_.system<Navigation>().buildMesh({.radius = 0.3F}, leafSolids());
    return *floor_;
}

std::vector<const Collider*> Steering::leafSolids() const {
    std::vector<const Collider*> solids;
    for (const SeenLeaf& seen : openLeaves_)
        if (const Collider* solid = seen.leaf ? solidOf(*seen.leaf) : nullptr) solids.push_back(solid);
    return solids;
}

// A leaf that she sees standing open at a doorway is walked round from now on, as it stood then; one that she sees
// drawn across its opening again is not. Says whether that changes her way.
bool Steering::lookAtDoors() {
    const Glance glance(world_, camera().target.get());
    if (!glance.valid()) return false;
    const auto doorways = world_.findAll<Doorway>();
    const auto moved = [](const mat4& was, const mat4& is) {
        return glm::distance(vec3(was[0]), vec3(is[0])) + glm::distance(vec3(was[2]), vec3(is[2])) +
                   glm::distance(vec3(was[3]), vec3(is[3])) >
               0.02F;
    };
    bool changed = false;
    for (const MeshRenderer* renderer : glance.seen()) {
        const auto leafDrawn = leafShape(*renderer, feet().y);
        if (!leafDrawn) continue;
        const auto doorway =
            std::ranges::find_if(doorways, [&](const Doorway* each) { return hangsIn(*each, *leafDrawn); });
        Object& leaf = const_cast<Object&>(renderer->object());
        const auto known =
            std::ranges::find_if(openLeaves_, [&](const SeenLeaf& seen) { return seen.leaf.get() == &leaf; });
        // A cupboard's door stands in the room, open or shut; a room's door closes the way while it is shut.
        if ((doorway != doorways.end() && drawnAcross(**doorway, leaf)) || !solidOf(leaf)) {
            if (known == openLeaves_.end()) continue;
            openLeaves_.erase(known);
        } else if (known == openLeaves_.end()) {
            openLeaves_.push_back({leaf, renderer->toWorld()});
            log::info("playtest: she sees a door's leaf standing at {}, and walks round it",
                      written(leafDrawn->middle));
        } else if (moved(known->placed, renderer->toWorld())) {
            known->placed = renderer->toWorld();
        } else {
            continue;
        }
        changed = true;
    }
    if (changed) forgetFloor();
    return changed;
}

void Steering::forgetFloor() {
    floor_.reset();
    wideFloor_.reset();
    throughLeaves_.reset();
}

// With her arms full a player keeps wider of walls, door frames and furniture, wherever there is room for that: the
// body keeps what she carries out of them, and brushing past a door frame would stop her at it. She walks round a
// door that stands open, unless there is no other way: then she pushes past it.
Path Steering::pathTo(vec3 place) {
    Path path = floor().findPath(feet(), place);
    if (path.status != PathStatus::complete && !openLeaves_.empty()) {
        if (!throughLeaves_) throughLeaves_ = world_.system<Navigation>().buildMesh({.radius = 0.3F});
        return throughLeaves_->findPath(feet(), place);
    }
    const auto* body = camera().target->tryGet<CharacterBody>();
    if (path.status != PathStatus::complete || !body || body->carried().empty()) return path;
    if (!wideFloor_) wideFloor_ = world_.system<Navigation>().buildMesh({.radius = 0.42F}, leafSolids());
    Path wide = wideFloor_->findPath(feet(), place);
    if (wide.status != PathStatus::complete || wide.corners.size() < 2) return path;
    wide.corners.front() = path.corners.front();
    if (glm::distance(wide.corners.back(), path.corners.back()) > 0.01F) wide.corners.push_back(path.corners.back());
    return wide;
}

std::optional<vec3> Steering::floorNear(vec3 point, float reach) { return floor().nearestPoint(point, reach); }

float Steering::wayTo(vec3 place) {
    // Behind a shut door the way ends at the door, where she opens it.
    constexpr float shutDoor = 20;
    const Path path = floor().findPath(feet(), place);
    if (path.corners.empty()) return std::numeric_limits<float>::infinity();
    return path.length() + (path.status == PathStatus::complete ? 0 : shutDoor);
}

bool Steering::walkTo(vec3 place, const std::function<bool()>& arrived) {
    constexpr int mostPlans = 4;
    letGo();
    if (!hasControls()) return false;
    lookAtDoors();
    bool going = true;
    for (int plan = 0; plan < mostPlans && going; ++plan) {
        const Path path = pathTo(place);
        going = !path.corners.empty();
        trouble = fmt::format("the way from {} to {}: {}", written(feet()), written(place), describe(path.status));
        replan_ = false;
        for (std::size_t corner = 1; going && !replan_ && corner < path.corners.size(); ++corner)
            going = follow(path.corners[corner], corner + 1 == path.corners.size(), arrived);
        letGo();
        if (!going || path.status != PathStatus::complete) forgetFloor();
        if (!replan_ || (arrived && arrived())) break;
    }
    return arrived ? arrived() : going && !replan_;
}

bool Steering::follow(vec3 corner, bool last, const std::function<bool()>& arrived) {
    std::optional<Pressable> stick;
    float nearest = 1e9F;
    double gainedAt = session_.clock();
    for (int frame = 0; !arrived || !arrived(); ++frame, session_.step()) {
        if (frame % 8 == 0) stick = hasControls() ? control<MoveStick>() : std::nullopt;
        if (!stick || !world_.system<SharedStatics>().followCamera) return false;
        // A door that comes into view on the way may stand open across it.
        if (frame % 12 == 11 && lookAtDoors()) return replan_ = true;
        const vec3 ahead = flat(corner - feet());
        const float gap = glm::length(ahead);
        if (gap < (last ? 0.1F : 0.18F)) return true;
        if (gap < nearest - 0.03F) {
            nearest = gap;
            gainedAt = session_.clock();
        } else if (session_.clock() > gainedAt + 1) {
            letGo();
            trouble = fmt::format("stuck at {} on the way to {}", written(feet()), written(corner));
            if (hasControls() && !openDoorAhead(ahead / gap)) stepAside(*stick, ahead);
            return false;
        }
        pushStick(*stick, ahead, last ? std::clamp(gap * 2.5F, 0.45F, 1.F) : 1);
        if (gap > 0.8F)
            dragView(vec2(camera().restingPitch - camera().mouseX, signedAngle(heading(ahead) - camera().mouseY)) *
                     4.F * session_.frameSeconds());
    }
    return false;
}

bool Steering::lookAround(const std::function<bool()>& found) {
    letGo();
    constexpr int steps = 8;
    constexpr float downwards = 25;  // to see what is low and near as well as what is across the room
    for (int step = 0; step < steps * 2 && hasControls(); ++step) {
        if (found()) return true;
        const float yaw = camera().mouseY + (step % 2 == 1 ? 360.F / steps : 0);
        const float pitch = camera().restingPitch + (step % 2 == 0 ? downwards : 0);
        for (const double end = session_.clock() + 1.5; session_.clock() < end && hasControls(); session_.step()) {
            const vec2 left(pitch - camera().mouseX, signedAngle(yaw - camera().mouseY));
            if (glm::length(left) < 2) break;
            const float most = turnRate * session_.frameSeconds();
            dragView(glm::clamp(left * 0.5F, -most, most));
        }
        letGo();
        session_.run(0.3F);  // the view comes to rest
    }
    return hasControls() && found();
}

// Somebody is in the way: to the right one time, to the left the next.
void Steering::stepAside(const Pressable& stick, vec3 ahead) {
    pushStick(stick, turn(asideAngle_ = -asideAngle_, axisUp) * ahead, 1);
    session_.run(0.5F);
    letGo();
}

void Steering::pushStick(const Pressable& stick, vec3 direction, float strength) {
    const float angle = glm::radians(heading(direction) - camera().yaw());
    const Placement placement = placementOf(stick.handler->object());
    const float reach = static_cast<Stick*>(stick.handler)->reach * placement.pixelsPerUnit;
    const vec2 point = stick.area.centre() + vec2(std::sin(angle), std::cos(angle)) * reach * strength;
    if (std::exchange(onStick_, true))
        session_.input().move(Session::thumb, point);
    else
        session_.input().press(Session::thumb, point);
}

// Pitch and yaw. A finger that runs out of screen lifts and comes down again.
void Steering::dragView(vec2 degrees) {
    const vec2 screen = session_.input().screenSize();
    if (!lookFinger_) {
        const vec2 start = screen * vec2(0.55F, 0.55F);
        if (!dynamic_cast<FixedTouchField*>(Canvases::handlerAt(session_.shown(), start))) return;
        session_.input().press(Session::forefinger, *(lookFinger_ = start));
        return;
    }
    *lookFinger_ +=
        vec2(degrees.y / camera().xMouseSensitivity, -degrees.x / camera().yMouseSensitivity) * screen.y / 720.F;
    if (Area{vec2(0), screen}.contains(*lookFinger_)) return session_.input().move(Session::forefinger, *lookFinger_);
    session_.input().release(Session::forefinger);
    lookFinger_.reset();
}

void Steering::letGo() {
    onStick_ = false;
    lookFinger_.reset();
    session_.liftFingers();
}

// What she has walked into may be a shut door: she looks at it, and presses the action button if it shows with a
// name that reads as a door's: a room that she knows from walking the place, or a door.
bool Steering::openDoorAhead(vec3 direction) {
    auto& physics = world_.system<Physics>();
    const Ref<raycastModule> ray = world_.instance<ReferenceManager>()->currentRaycast;
    for (const auto& contact : {0.F, -35.F, 35.F}) {
        if (!ray) return false;
        // What her body has run into, where she stands against it.
        const auto hit = physics.raycast({feet() + axisUp, turn(contact, axisUp) * direction}, 1.2F, ray->_layerMask);
        if (!hit) continue;
        // A door that stands open is not what stops her: a press would only swing it shut on her. She sees it open
        // when the next room shows through the doorway, or when what she ran into is not drawn across it.
        if (const Doorway* doorway = doorwayAt(hit->point)) {
            const bool through = showsThrough(Glance(world_, camera().target.get()), *doorway, feet());
            if (through || !drawnAcross(*doorway, hit->object())) {
                log::info("playtest: {} at {}, so she leaves its door alone",
                          through ? "the next room shows through the doorway" : "the door stands aside",
                          written(doorway->object().position()));
                continue;
            }
        }
        aimAt(hit->point);
        const Ref<Object> button = actionButton();
        if (!ray || !button) continue;
        const std::string label = shownLabel(session_);
        if (!readsAsDoor(label)) continue;
        log::info("playtest: walked into a door that reads \"{}\", and opens it", label);
        readLabel();
        pressedAt = session_.clock();
        const bool opened = session_.tryPress(button);
        session_.run(1);
        return opened;
    }
    return false;
}

// The opening nearest the point, as she knows the doorways from walking the place.
const Doorway* Steering::doorwayAt(vec3 point) const {
    constexpr float nearDoorway = 1.2F;
    const Doorway* nearest = nullptr;
    float gap = nearDoorway;
    for (const Doorway* doorway : world_.findAll<Doorway>())
        if (const float away = glm::length(flat(doorway->object().position() - point)); away < gap)
            std::tie(nearest, gap) = std::tuple(doorway, away);
    return nearest;
}

// A name that reads as a door's: a room that she knows from walking the place, or a door.
bool Steering::readsAsDoor(const std::string& label) const {
    return names(label, "door") || std::ranges::any_of(world_.findAll<Room>(), [&](const Room* room) {
               return names(label, room->object().name) && label.size() == room->object().name.size();
           });
}

// The big hand on the green disc under her right thumb, where it shows.
Ref<Object> Steering::actionButton() const {
    const auto button = shownButton(session_, isActionButton);
    return button ? Ref<Object>(button->handler->object()) : Ref<Object>();
}

bool Steering::calledFor(const Object& cupboard) const {
    for (const MeshRenderer* renderer : cupboard.allBelow<MeshRenderer>())
        if (renderer->running() && renderer->glow()) return true;
    const std::string instruction = shownInstruction(session_);
    for (const auto& [path, label] : labelsRead_)
        if ((path == cupboard.path() || path.starts_with(cupboard.path() + "/")) && names(instruction, label.words))
            return true;
    return false;
}

void Steering::readLabel() {
    const std::string label = shownLabel(session_);
    const auto dot = dotOnScreen();
    const MeshRenderer* shown = dot && !label.empty() ? Glance(world_, camera().target.get()).at(*dot) : nullptr;
    if (shown) labelsRead_[shown->object().path()] = {label, shown->bounds().centre()};
}

bool Steering::use(Object& thing, const std::function<bool()>& stillWanted) {
    const Ref<Object> wanted = thing;
    const auto wantedStill = [&] { return wanted && (!stillWanted || stillWanted()); };
    std::vector<vec3> places = standingPlaces(thing);
    // A stray tap may have shut the cupboard that it hangs in. (A shut one is `opened`: its next press opens it.)
    // One cupboard deep, and never the thing itself: an unseen cupboard would otherwise try itself without end. A
    // player opens a shut one only when it glows, or when the instruction names it.
    if (places.empty() && !std::exchange(reopening_, true)) {
        std::vector<Ref<Object>> near;
        for (const MeshRenderer* renderer : Glance(world_, camera().target.get()).seen())
            if (const Object& shown = renderer->object();
                !shown.isWithin(thing) && calledFor(shown) && glm::distance(shown.position(), thing.position()) < 2)
                near.emplace_back(const_cast<Object&>(shown));
        for (const Ref<Object>& cupboard : near)
            if (cupboard && use(*cupboard)) {
                places = standingPlaces(thing);
                break;
            }
        reopening_ = false;
    }
    if (places.empty()) {
        trouble = "there is nowhere to stand and see it";
        forgetFloor();
        // A shut door may be in between: on the way to it she meets the door, and opens it.
        if (const auto near = floor().nearestPoint(flat(thing.position()), 1.5F)) walkTo(*near);
        return false;
    }
    places.resize(std::min<std::size_t>(places.size(), 6));
    for (const vec3 place : places) {
        if (!walkTo(place) || !hasControls() || !wantedStill()) return false;
        if (aimAndPress(thing)) return true;
        if (!hasControls() || !wantedStill()) return false;
    }
    return false;
}

void Steering::aimAt(vec3 point) {
    const Ref<raycastModule> ray = world_.instance<ReferenceManager>()->currentRaycast;
    for (const double end = session_.clock() + 3; session_.clock() < end && ray && ray->running(); session_.step()) {
        const vec2 goal = camera().anglesTowards(point);
        const vec2 left(goal.x - camera().mouseX, signedAngle(goal.y - camera().mouseY));
        if (glm::length(left) < 0.3F) break;
        const float most = turnRate * session_.frameSeconds();
        dragView(glm::clamp(left * 0.5F, -most, most));
    }
    letGo();
    session_.run(0.3F);
    readLabel();
}

std::optional<vec2> Steering::dotOnScreen() const { return centreDot(session_); }

bool Steering::dotOn(const Object& thing) const {
    const auto dot = dotOnScreen();
    if (!dot) return false;
    // What she holds may hide the dot from a player, who knows to look past it.
    const Glance glance(world_, camera().target.get());
    if (glance.shows(thing, *dot)) return true;
    // A thin ghost, such as that of a pair of glasses, shows around the dot rather than under it; a small one in a
    // drawer may hide behind the drawer's front once the dot is on it, where a player saw it a moment ago.
    const auto camera = Camera::main(world_);
    if (!camera || glance.pointOn(thing)) return false;
    const Bounds box = seenBounds(thing);
    Area around{vec2(1e9F), vec2(-1e9F)};
    for (const float x : {0.F, 1.F})
        for (const float y : {0.F, 1.F})
            for (const float z : {0.F, 1.F}) {
                const vec2 corner = camera->worldToScreen(box.low + box.size() * vec3(x, y, z));
                around = {glm::min(around.low, corner), glm::max(around.high, corner)};
            }
    return around.contains(*dot);
}

bool Steering::aimAndPress(Object& thing) {
    const Ref<Object> wanted = thing;
    const Ref<raycastModule> ray = world_.instance<ReferenceManager>()->currentRaycast;
    aimAt(visiblePoint(thing, feet()).value_or(seenBounds(thing).centre()));
    // Where the dot has landed beside it, onto the middle of what shows of it.
    for (int again = 0; again < 2 && ray && wanted && !dotOn(thing); ++again) {
        const auto dot = dotOnScreen();
        const auto eye = Camera::main(world_);
        const Glance glance(world_, camera().target.get());
        const auto pixel = !dot || !eye            ? std::nullopt
                           : glance.pointOn(thing) ? glance.pointOn(thing)
                                                   : glance.seenAt(thing);
        if (!pixel) break;
        const Ray sight = eye->screenRay(*pixel);
        aimAt(sight.at(std::max(0.1F, glm::dot(seenBounds(thing).centre() - sight.origin, sight.direction))));
    }
    if (!ray || !wanted) return false;
    const Ref<Object> button = actionButton();
    const bool offered = static_cast<bool>(button);
    if (!offered || !dotOn(thing)) {
        const auto dot = dotOnScreen();
        const MeshRenderer* shown = dot ? Glance(world_).at(*dot) : nullptr;
        trouble = fmt::format("aiming from {}, the dot shows {}{}", written(feet()),
                              shown ? shown->object().path() : "nothing",
                              offered ? "" : ", and the action button does not show");
        return false;
    }
    // The name that shows is a door's: the button would swing the door that stands in front of what she aims at. A
    // player who reads it steps elsewhere rather than press.
    const std::string label = shownLabel(session_);
    if (readsAsDoor(label)) {
        trouble = fmt::format("aiming from {}, the name \"{}\" shows", written(feet()), label);
        return false;
    }
    // Something else is drawn before it under the dot, and a name shows: the button would use that, such as a
    // cupboard's door in front of what lies in it. She presses only if that one glows or the instruction names it.
    const auto dot = dotOnScreen();
    if (const Object* front = dot ? drawnBefore(world_, thing, *dot, camera().target.get()) : nullptr;
        front && !label.empty() && !calledFor(*front) && !names(shownInstruction(session_), label)) {
        trouble = fmt::format("aiming from {}, {} stands before it, and the name \"{}\" shows", written(feet()),
                              front->path(), label);
        return false;
    }
    trouble = "the action button cannot be pressed";
    pressedAt = session_.clock();
    return session_.tryPress(button);
}

// The nearest places first, and of those the ones at arm's length.
std::vector<vec3> Steering::standingPlaces(Object& thing) {
    const vec3 middle = flat(seenBounds(thing).centre());
    std::vector<std::pair<float, vec3>> scored;
    for (const float radius : {comfortableDistance, 0.7F, 1.5F, 2.1F}) {
        for (int degrees = 0; degrees < 360; degrees += 24) {
            const auto place =
                floor().nearestPoint(middle + turn(static_cast<float>(degrees), axisUp) * axisForward * radius, 0.25F);
            if (!place || !visiblePoint(thing, *place)) continue;
            const Path path = floor().findPath(feet(), *place);
            if (path.status != PathStatus::complete) continue;
            scored.emplace_back(
                path.length() + 2.5F * std::abs(glm::distance(flat(*place), middle) - comfortableDistance), *place);
        }
    }
    std::ranges::stable_sort(scored, {}, &std::pair<float, vec3>::first);
    std::vector<vec3> places;
    for (const auto& [score, place] : scored)
        if (std::ranges::none_of(places, [at = place](vec3 taken) { return glm::distance(taken, at) < 0.35F; }))
            places.push_back(place);
    return places;
}

// A part of the thing that shows over her shoulder from there: nothing stands between, or only the thing's own box.
std::optional<vec3> Steering::visiblePoint(Object& thing, vec3 from) const {
    constexpr float ownBox = 0.2F, reach = 3;
    const LayerMask layers = world_.instance<ReferenceManager>()->currentRaycast->_layerMask;
    const Bounds box = seenBounds(thing);
    for (const vec3 part :
         {vec3(0), vec3(0, 0.3F, 0), vec3(0.3F, 0.2F, 0.3F), vec3(-0.3F, 0.2F, -0.3F), vec3(0, -0.3F, 0)}) {
        const vec3 point = box.centre() + box.size() * part;
        const vec3 head = from + axisUp * (camera().height + camera().offSetPlayerPivot);
        const vec3 eye =
            head + lookRotation(flat(point - head)) * axisRight * camera().rightOffset * camera().defaultDistance;
        const float away = glm::distance(eye, point);
        if (away > reach) continue;
        const auto hit = world_.system<Physics>().raycast({eye, (point - eye) / away}, reach, layers);
        if (!hit || hit->object().isWithin(thing) || hit->distance > away - ownBox) return point;
    }
    return std::nullopt;
}

}  // namespace bloom
