#include "blocks/characters/ambient_people.h"

#include <array>
#include <limits>
#include <map>

#include "engine/animation/animator.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"

namespace bloom {
namespace {

struct NPC_Walking_WayPoints {
    Ref<Object> WayPoint;
    bool Is_Avalible = true;
};

// Shared by all the walkers of a scene, so that no two head for the same place.
class Waypoints : public System {
public:
    std::vector<NPC_Walking_WayPoints> all;
};

// Who has been placed in this scene, and how many times.
class Cast : public System {
public:
    std::map<std::string, int> placed;

    void onSceneLoaded() override { placed.clear(); }
};

template <class Item>
std::size_t anyOf(const std::vector<Item>& items, World& world) {
    return std::size_t(world.random().range(0, int(items.size())));
}

// Someone who has been placed no more often than anyone else, so that nobody is seen twice while others could come.
const Template& castOne(const std::vector<Template>& people, World& world) {
    auto& placed = world.system<Cast>().placed;
    int fewest = std::numeric_limits<int>::max();
    for (const Template& person : people) fewest = std::min(fewest, placed[person.name]);
    std::vector<const Template*> free;
    for (const Template& person : people)
        if (placed[person.name] == fewest) free.push_back(&person);
    const Template& chosen = *free[anyOf(free, world)];
    ++placed[chosen.name];
    return chosen;
}

}  // namespace

void NPC_Base_Class::Update_Anim_State(NPC_Animation_Enum state) {
    constexpr std::array names{"Idle", "Walking", "Laying", "Sitting"};
    Animation_State = state;
    get<Animator>().play(names.at(std::size_t(state)));
}

void Walking_NPC::onStart() {
    _Agent = get<NavigationAgent>();
    _Agent->enable();
    Update_Anim_State(NPC_Animation_Enum::Idle);
    Find_Target();
}

void Walking_NPC::Find_Target() {
    auto& waypoints = world().system<Waypoints>().all;
    if (Current_Way_Point_index) waypoints.at(*Current_Way_Point_index).Is_Avalible = true;
    std::vector<std::size_t> free;
    for (std::size_t index = 0; index < waypoints.size(); ++index)
        if (waypoints[index].Is_Avalible && index != Current_Way_Point_index) free.push_back(index);
    if (free.empty()) return;

    Current_Way_Point_index = free[anyOf(free, world())];
    NPC_Walking_WayPoints& chosen = waypoints[*Current_Way_Point_index];
    chosen.Is_Avalible = false;
    Current_Traget = chosen.WayPoint;
    Update_Anim_State(NPC_Animation_Enum::Walking);
    _Agent->setDestination(Current_Traget->position());
    start(Tracking_Ai_Path());
}

Routine Walking_NPC::Tracking_Ai_Path() {
    if (!_Agent->hasPath()) log::debug("Lost_Path");
    while (_Agent->remainingDistance() > 0.1F) co_await nextFrame();
    Update_Anim_State(NPC_Animation_Enum::Idle);
    co_await seconds(5);
    Find_Target();
}

void NPC_Manager::onLoad() {
    if (All_NPCs.empty() && !(Sitting_Pos.empty() && Walking_Des.empty() && Laying_Pos.empty()))
        throw ContentError("there are spots, but nobody in All_NPCs to fill them");
}

void NPC_Manager::onStart() {
    auto& waypoints = world().system<Waypoints>().all;
    waypoints.clear();
    for (const Ref<Object>& spot : Walking_Des) waypoints.push_back({spot});
    spawn<Sitting_NPC>(Sitting_Pos, Sitting_Parent.get(), 24);
    spawn<Walking_NPC>(Walking_Des, Walking_Parent.get(), 24);
    spawn<Laying_NPC>(Laying_Pos, Laying_Parent.get(), 74);
}

template <class Behaviour>
void NPC_Manager::spawn(std::vector<Ref<Object>>& spots, Object* parent, int percent) {
    for (std::size_t tries = spots.size(); tries > 0; --tries) {
        if (world().random().range(0, 100) < 100 - percent) continue;
        const auto spot = spots.begin() + std::ptrdiff_t(anyOf(spots, world()));
        world().instantiate(castOne(All_NPCs, world()), (*spot)->pose(), parent).template add<Behaviour>();
        spots.erase(spot);
    }
}

REGISTER_COMPONENT(Sitting_NPC)
REGISTER_COMPONENT(Laying_NPC)
REGISTER_COMPONENT(Walking_NPC)
REGISTER_COMPONENT(NPC_Manager)

}  // namespace bloom
