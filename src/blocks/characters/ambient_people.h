// The people in the background: some sit, some lie in bed, and some stroll from place to place.
#pragma once

#include <optional>

#include "engine/world/component.h"

namespace engine {
class NavigationAgent;
}

namespace bloom {

using namespace engine;

enum class NPC_Animation_Enum { Idle, Walking, Laying, Sitting };

class NPC_Base_Class : public Component {
public:
    NPC_Animation_Enum Animation_State = NPC_Animation_Enum::Idle;

protected:
    void Update_Anim_State(NPC_Animation_Enum state);
};

class Sitting_NPC : public NPC_Base_Class {
    void onStart() override { Update_Anim_State(NPC_Animation_Enum::Sitting); }
};

class Laying_NPC : public NPC_Base_Class {
    void onStart() override { Update_Anim_State(NPC_Animation_Enum::Laying); }
};

// Walks to a waypoint that nobody else has chosen, rests there, and walks on.
class Walking_NPC : public NPC_Base_Class {
public:
    Ref<Object> Current_Traget;

private:
    void onStart() override;
    void Find_Target();
    Routine Tracking_Ai_Path();

    Ref<NavigationAgent> _Agent;
    std::optional<std::size_t> Current_Way_Point_index;
};

// Fills some of its spots, by chance, when the scene starts.
class NPC_Manager : public Component {
public:
    std::vector<Template> All_NPCs;
    OptionalRef<Object> Sitting_Parent, Walking_Parent, Laying_Parent;
    std::vector<Ref<Object>> Sitting_Pos, Walking_Des, Laying_Pos;
    SCENE_FIELDS(All_NPCs, Sitting_Parent, Walking_Parent, Laying_Parent, Sitting_Pos, Walking_Des, Laying_Pos)

private:
    void onLoad() override;
    void onStart() override;
    template <class Behaviour>
    void spawn(std::vector<Ref<Object>>& spots, Object* parent, int percent);
};

}  // namespace bloom
