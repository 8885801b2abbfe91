// The people in the background: some sit, some lie in bed, and some stroll from place to place.
#pragma once

#include <optional>

#include "engine/world/component.h"

namespace engine {
class Animator;
class NavigationAgent;
}  // namespace engine

namespace bloom {

using namespace engine;

enum class NPC_Animation_Enum { Idle, Walking, Laying, Sitting };

// What one of them is doing, and the animator that shows it.
struct NPC_Ani_Beh_Base_Class {
    NPC_Animation_Enum Animation_State = NPC_Animation_Enum::Idle;
    std::vector<std::string> Anim_Bool_Id{"Idle", "Walking", "Laying", "Sitting"};  // the states, by value
    Ref<Animator> _Animator;

    void Update_Anim_State(NPC_Animation_Enum Set_This_Anim);
};

struct NPC_Walking_WayPoints {
    Ref<Object> WayPoint;
    bool Is_Avalible = true;  // nobody is heading for it
};

class NPC_Base_Class : public Component {
public:
    std::optional<NPC_Ani_Beh_Base_Class> NPC_Anim_Beh;  // from the first frame
    std::string who;                                     // the template that a manager made this one from

    // Shared by all the walkers of a scene, so that no two head for the same place; the manager fills it.
    static std::vector<NPC_Walking_WayPoints>& _NPC_Walking_Waypoints(World& world);

protected:
    void playFirst(NPC_Animation_Enum state);
};

class Sitting_NPC : public NPC_Base_Class {
    void onStart() override { playFirst(NPC_Animation_Enum::Sitting); }
};

class Laying_NPC : public NPC_Base_Class {
    void onStart() override { playFirst(NPC_Animation_Enum::Laying); }
};

struct NPC_AI {
    Ref<Object> Current_Traget;  // the waypoint it is heading for, or resting at
};

// Walks to a waypoint that nobody else has chosen, rests there, and walks on.
class Walking_NPC : public NPC_Base_Class {
public:
    NPC_AI _NPC_AI;
    std::optional<std::size_t> Current_Way_Point_index;

    void Find_Target();

private:
    void onStart() override;
    Routine Tracking_Ai_Path();

    Ref<NavigationAgent> _Agent;
};

// Fills some of its spots, by chance, when the scene starts.
class NPC_Manager : public NPC_Base_Class {
public:
    std::vector<Template> All_NPCs;
    OptionalRef<Object> Sitting_Parent, Walking_Parent, Laying_Parent;
    std::vector<Ref<Object>> Sitting_Pos, Walking_Des, Laying_Pos;
    SCENE_FIELDS(All_NPCs, Sitting_Parent, Walking_Parent, Laying_Parent, Sitting_Pos, Walking_Des, Laying_Pos)

    // Each spot of the list is filled by chance, and a filled one leaves it. Nobody comes again while someone else of
    // All_NPCs has come fewer times, by any manager of the scene, so that two beds never hold the same woman.
    void Spawn_Sitting_NPCs(std::vector<Ref<Object>>& these_Pos, Object* parent);
    void Spawn_Walking_NPCs(std::vector<Ref<Object>>& these_Pos, Object* parent);
    void Spawn_Laying_NPCs(std::vector<Ref<Object>>& these_Pos, Object* parent);

private:
    void onLoad() override;
    void onStart() override;
    template <class Behaviour>
    void spawn(std::vector<Ref<Object>>& these_Pos, Object* parent, int percent);
};

}  // namespace bloom
