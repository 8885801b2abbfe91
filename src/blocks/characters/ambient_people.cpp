/*
 * Places background people at random spots when a scene starts and keeps the walkers moving. The
 * manager copies the walking spots into a list held by the world, then spawns sitters, walkers and
 * liers. Each walker claims an entry of that list, walks there, rests and looks for the next, so
 * the list must be filled before a walker starts.
 */
#include "blocks/characters/ambient_people.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"

namespace bloom {
namespace {

class Waypoints : public System {
public:
    std::vector<NPC_Walking_WayPoints> all;
};

// Gives an index into the list, which must not be empty: Find_Target() returns before this if
// nothing is free, and spawn() never has fewer spots than tries left.
template <class Item>
std::size_t anyOf(const std::vector<Item>& items, World& world) {
    return std::size_t(world.random().range(0, int(items.size())));
}

}  // namespace

void NPC_Ani_Beh_Base_Class::Update_Anim_State(NPC_Animation_Enum Set_This_Anim) {
    Animation_State = Set_This_Anim;
    // The enum's value is the index into the state names, so both must keep the same order.
    _Animator->play(Anim_Bool_Id.at(std::size_t(Set_This_Anim)));
}

std::vector<NPC_Walking_WayPoints>& NPC_Base_Class::_NPC_Walking_Waypoints(World& world) {
    return world.system<Waypoints>().all;
}

void NPC_Base_Class::playFirst(NPC_Animation_Enum state) {
    // The optional is empty until here, so this has to run before anything else updates the
    // animation.
    NPC_Anim_Beh = NPC_Ani_Beh_Base_Class{};
    NPC_Anim_Beh->_Animator = get<Animator>();
    NPC_Anim_Beh->Update_Anim_State(state);
}

void Walking_NPC::onStart() {
    _Agent = get<NavigationAgent>();
    _Agent->enable();
    playFirst(NPC_Animation_Enum::Idle);
    Find_Target();
}

void Walking_NPC::Find_Target() {
    auto& waypoints = _NPC_Walking_Waypoints(world());
    // The old place is given back before the search, but the loop skips its index, so that the
    // walker moves on. At 0 of three places, with 2 taken, only 1 is free.
    if (Current_Way_Point_index) waypoints.at(*Current_Way_Point_index).Is_Avalible = true;
    std::vector<std::size_t> free;
    for (std::size_t index = 0; index < waypoints.size(); ++index)
        if (waypoints[index].Is_Avalible && index != Current_Way_Point_index) free.push_back(index);
    if (free.empty()) return;

    Current_Way_Point_index = free[anyOf(free, world())];
    NPC_Walking_WayPoints& chosen = waypoints[*Current_Way_Point_index];
    chosen.Is_Avalible = false;
    _NPC_AI.Current_Traget = chosen.WayPoint;
    NPC_Anim_Beh->Update_Anim_State(NPC_Animation_Enum::Walking);
    _Agent->setDestination(_NPC_AI.Current_Traget->position());
    // The routine calls Find_Target() again after its rest, and the two keep the walker going in
    // turn.
    start(Tracking_Ai_Path());
}

Routine Walking_NPC::Tracking_Ai_Path() {
    // Without a path the walker just idles for the five seconds and then tries another place.
    if (!_Agent->hasPath()) {
        log::debug("Lost_Path");
    } else {
        while (_Agent->remainingDistance() > 0.1F) {
            co_await nextFrame();
            NPC_Anim_Beh->Update_Anim_State(NPC_Animation_Enum::Walking);
        }
    }
    NPC_Anim_Beh->Update_Anim_State(NPC_Animation_Enum::Idle);
    co_await seconds(5);
    Find_Target();
}

void NPC_Manager::onLoad() {
    // spawn() takes the minimum over All_NPCs, which must not be empty.
    if (All_NPCs.empty() && !(Sitting_Pos.empty() && Walking_Des.empty() && Laying_Pos.empty()))
        throw ContentError("there are spots, but nobody in All_NPCs to fill them");
}

void NPC_Manager::onStart() {
    auto& waypoints = _NPC_Walking_Waypoints(world());
    // The list belongs to the world, so another scene's places may still be in it. It is filled
    // before any spawning, because spawn() erases the spots it uses from Walking_Des, and walkers
    // need them all as destinations.
    waypoints.clear();
    for (const Ref<Object>& spot : Walking_Des) waypoints.push_back({spot});
    Spawn_Sitting_NPCs(Sitting_Pos, Sitting_Parent.get());
    Spawn_Walking_NPCs(Walking_Des, Walking_Parent.get());
    Spawn_Laying_NPCs(Laying_Pos, Laying_Parent.get());
}

void NPC_Manager::Spawn_Sitting_NPCs(std::vector<Ref<Object>>& these_Pos, Object* parent) {
    spawn<Sitting_NPC>(these_Pos, parent, 24);
}
void NPC_Manager::Spawn_Walking_NPCs(std::vector<Ref<Object>>& these_Pos, Object* parent) {
    spawn<Walking_NPC>(these_Pos, parent, 24);
}
void NPC_Manager::Spawn_Laying_NPCs(std::vector<Ref<Object>>& these_Pos, Object* parent) {
    spawn<Laying_NPC>(these_Pos, parent, 74);
}

// A spot at random among those left, then anyone at random among those who are about the fewest times yet.
template <class Behaviour>
void NPC_Manager::spawn(std::vector<Ref<Object>>& these_Pos, Object* parent, int percent) {
    // The number of tries is fixed at the start, since the list shrinks as spots are filled.
    for (std::size_t tries = these_Pos.size(); tries > 0; --tries) {
        // With 24 percent, a draw of 0 to 75 skips this try and 76 to 99 fills a spot.
        if (world().random().range(0, 100) < 100 - percent) continue;
        // Counted afresh on each try, so that the person placed by the last one is included. Times
        // of 1, 0 and 0 leave the second and third to choose from.
        const auto placed = world().findAll<NPC_Base_Class>();
        std::vector<std::ptrdiff_t> times;
        for (const Template& person : All_NPCs)
            times.push_back(
                std::ranges::count_if(placed, [&](const NPC_Base_Class* one) { return one->who == person.name; }));
        const std::ptrdiff_t fewest = std::ranges::min(times);
        std::vector<const Template*> least;
        for (std::size_t index = 0; index < All_NPCs.size(); ++index)
            if (times[index] == fewest) least.push_back(&All_NPCs[index]);
        const auto spot = these_Pos.begin() + std::ptrdiff_t(anyOf(these_Pos, world()));
        const Template& person = *least[anyOf(least, world())];
        world().instantiate(person, (*spot)->pose(), parent).template add<Behaviour>().who = person.name;
        // Erased last, because the spot's pose is still needed for the new person.
        these_Pos.erase(spot);
    }
}

REGISTER_COMPONENT(Sitting_NPC)
REGISTER_COMPONENT(Laying_NPC)
REGISTER_COMPONENT(Walking_NPC)
REGISTER_COMPONENT(NPC_Manager)

}  // namespace bloom
