// The interaction components of the template kit, which the game's own flow does not use.
#include "core/interaction/glow.h"
#include "core/player/shared_statics.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace bloom {

namespace {

void removeGlow(const Object& object) {
    if (auto* glow = object.tryGet<GlowingMaterial_Setting>()) glow->Remove_Glowing();
}

int levelInPlay(World& world) { return world.system<SharedStatics>().Level_ID; }

}  // namespace

class Openable_Behavioue : public Component {
public:
    bool Is_Locked = false, CanUseEvent = false, Set_LevelComplete = false;
    int InWhichLevel = 0;
    Event Open_Behaviour;
    SCENE_FIELDS(Is_Locked, CanUseEvent, Set_LevelComplete, InWhichLevel, Open_Behaviour)
    SCENE_OPERATIONS(Unlock_the_Door, Enable_OpenAble_Event, SetLevelComplete_Bool, Call_OpenAbleEvent)

    void Unlock_the_Door(bool locked) { Is_Locked = locked; }
    void Enable_OpenAble_Event(bool can) { CanUseEvent = can; }
    void SetLevelComplete_Bool(bool can) { Set_LevelComplete = can; }
    void Call_OpenAbleEvent() {
        if (CanUseEvent && InWhichLevel == levelInPlay(world())) Open_Behaviour.invoke();
        removeGlow(object());
    }
};
REGISTER_COMPONENT(Openable_Behavioue)

class Receive_item_Behaviour : public Component {
public:
    Event Item_Action_Event;
    SCENE_FIELDS(Item_Action_Event)
    SCENE_OPERATIONS(ItemReceive_Action_event)

    void ItemReceive_Action_event() {
        Item_Action_Event.invoke();
        removeGlow(object());
    }
};
REGISTER_COMPONENT(Receive_item_Behaviour)

// Offers its object as the thing to drag, the first time that it is shown in its level.
class Dragable_Behaviour : public Component {
public:
    bool OneTime = true;
    int UseInWhichLevel = 0;
    SCENE_FIELDS(OneTime, UseInWhichLevel)

private:
    void onEnable() override {
        if (UseInWhichLevel == levelInPlay(world()) && std::exchange(OneTime, false))
            world().system<SharedStatics>().Current_Joint_Object = object();
    }
};
REGISTER_COMPONENT(Dragable_Behaviour)

// A banner that stands in for a button while it shows an objective.
class Objective_FewSec : public Component {
public:
    Ref<Text> FiveSec_Text;
    OptionalRef<Object> _Button;
    SCENE_FIELDS(FiveSec_Text, _Button)
    SCENE_OPERATIONS(Show_Objective)

    void Show_Objective(const std::string& objective) {
        constexpr float secondsShown = 50000;
        cancelTimedCalls();
        FiveSec_Text->text = objective;
        showBanner(true);
        after(secondsShown, [this] { showBanner(false); });
    }

private:
    void showBanner(bool shown) {
        if (_Button) _Button->setActive(!shown);
        object().setActive(shown);
    }
};
REGISTER_COMPONENT(Objective_FewSec)

enum class E_Key { None, CarKeys, Glasses };
SCENE_ENUM(E_Key, None, CarKeys, Glasses)

class Item_Manager : public Component {
public:
    struct Item {
        std::string name;
        int Item_ID = 0;
        OptionalRef<Object> Parent;
        bool Is_In_Hand = false;
        OptionalRef<AudioSource> Drop_Audio_Source;
        E_Key Key_ID = E_Key::None;
        SCENE_FIELDS(name, Item_ID, Parent, Is_In_Hand, Drop_Audio_Source, Key_ID)
    };

    std::vector<Item> All_Items;
    SCENE_FIELDS(All_Items)
};
REGISTER_COMPONENT(Item_Manager)

}  // namespace bloom
