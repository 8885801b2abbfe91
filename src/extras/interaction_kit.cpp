// The interaction components of the template kit, which the game's own flow does not use.
#include "core/interaction/glow.h"
#include "core/player/shared_statics.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace bloom {

namespace {

// An object without the glow component is left as it is, so callers need not test for one.
void removeGlow(const Object& object) {
    if (auto* glow = object.tryGet<GlowingMaterial_Setting>()) glow->Remove_Glowing();
}

int levelInPlay(World& world) { return world.system<SharedStatics>().Level_ID; }

}  // namespace

// Lock_ID and both Key_ID fields below take their values from here. A new key must be added to the
// SCENE_ENUM list as well, which repeats the names.
enum class E_Key { None, CarKeys, Glasses };
SCENE_ENUM(E_Key, None, CarKeys, Glasses)

class Openable_Behavioue : public Component {
public:
    bool Is_Lock_for_Current_Level = false;
    std::string Permenet_Lock_Message, How_To_Open_Message;
    bool Is_Locked = false;
    float Time_To_unlock = 0;
    E_Key Lock_ID = E_Key::None;
    int Level_ID = 0;
    bool Set_LevelComplete = false, Is_break_Able = false;
    float Health = 100;
    bool CanUseEvent = false;
    int InWhichLevel = 0;
    Event Open_Behaviour;
    SCENE_FIELDS(Is_Lock_for_Current_Level, Permenet_Lock_Message, How_To_Open_Message, Is_Locked, Time_To_unlock,
                 Lock_ID, Level_ID, Set_LevelComplete, Is_break_Able, Health, CanUseEvent, InWhichLevel, Open_Behaviour)
    SCENE_OPERATIONS(Unlock_the_Door, Enable_OpenAble_Event, SetLevelComplete_Bool, Call_OpenAbleEvent)

    void Unlock_the_Door(bool locked) { Is_Locked = locked; }
    // CanUseEvent starts as false, so unless the scene sets it, this has to be called before
    // Call_OpenAbleEvent can invoke anything.
    void Enable_OpenAble_Event(bool can) { CanUseEvent = can; }
    void SetLevelComplete_Bool(bool can) { Set_LevelComplete = can; }
    // Only CanUseEvent and the level decide whether the event is invoked; Is_Locked does not hold
    // it back. With InWhichLevel 3 it needs Level_ID 3. The glow is removed either way, so a call
    // that opens nothing still ends it.
    void Call_OpenAbleEvent() {
        if (CanUseEvent && InWhichLevel == levelInPlay(world())) Open_Behaviour.invoke();
        removeGlow(object());
    }
};
REGISTER_COMPONENT(Openable_Behavioue)

class Receive_item_Behaviour : public Component {
public:
    E_Key Key_ID = E_Key::None;
    bool Update_Next_SubObjective = false, Can_Complete_level = false;
    int Which_Case_Can_Complete = 0, Which_level_To_Complete = 0;
    bool Dont_Disable_Object = false;
    Event Item_Action_Event;
    SCENE_FIELDS(Key_ID, Update_Next_SubObjective, Can_Complete_level, Which_Case_Can_Complete, Which_level_To_Complete,
                 Dont_Disable_Object, Item_Action_Event)
    SCENE_OPERATIONS(ItemReceive_Action_event)

    void ItemReceive_Action_event() {
        // Has no test of level or permission, unlike Call_OpenAbleEvent: each call invokes the
        // event. The glow goes last, after the event has been invoked.
        Item_Action_Event.invoke();
        removeGlow(object());
    }
};
REGISTER_COMPONENT(Receive_item_Behaviour)

// Offers its object as the thing to drag, the first time that it is shown in its level.
class Dragable_Behaviour : public Component {
public:
    // Both a setting and the state: true means that the offer is still to be made, and onEnable
    // clears it. A scene that sets it to false withholds the offer from the start.
    bool OneTime = true;
    int UseInWhichLevel = 0;
    SCENE_FIELDS(OneTime, UseInWhichLevel)

private:
    void onEnable() override {
        // The level is tested first, so that being shown elsewhere does not use up the offer. With
        // UseInWhichLevel 2, showing it in level 1 leaves OneTime true; the first showing in level
        // 2 clears it, and later ones do nothing. The shared slot holds one object, so a later
        // offer by another object replaces this one.
        if (UseInWhichLevel == levelInPlay(world()) && std::exchange(OneTime, false))
            world().system<SharedStatics>().Current_Joint_Object = object();
    }
};
REGISTER_COMPONENT(Dragable_Behaviour)

// A banner that stands in for a button while it shows an objective.
class Objective_FewSec : public Component {
public:
    Ref<Text> FiveSec_Text;
    // May be left unset, hence the test before each use.
    OptionalRef<Object> _Button;
    SCENE_FIELDS(FiveSec_Text, _Button)
    SCENE_OPERATIONS(Show_Objective)

    std::string lastObj_text;

    void Show_Objective(const std::string& _Objective) {
        // Ends the wait of an earlier objective, which would otherwise hide the banner while the
        // new one is showing.
        _Delay.stop();
        lastObj_text = _Objective;
        if (_Button) _Button->hide();
        object().show();
        _Delay = start(showing(_Objective));
    }

private:
    // Takes the text by value because the routine lives on after Show_Objective has returned, when
    // a reference to the caller's string might no longer hold.
    Routine showing(std::string objective) {
        constexpr float secondsShown = 50000;
        FiveSec_Text->text = objective;
        co_await seconds(secondsShown);
        showBanner(false);
    }

    // Keeps banner and button opposite: false hides the banner and brings the button back.
    void showBanner(bool shown) {
        if (_Button) _Button->setActive(!shown);
        object().setActive(shown);
    }

    RunningRoutine _Delay;
};
REGISTER_COMPONENT(Objective_FewSec)

// Plain records of the kit.
struct Interactables {
    std::string name;
    bool Is_Locked = false;
    int id = 0;
};
struct Item_Rand_Positioning {
    std::vector<Ref<Object>> Dummy_Pos;
};

// Nothing happens in these.
class Thowable_Item_Behaviour : public Component {
public:
    float Throwing_Force = 0;
    SCENE_FIELDS(Throwing_Force)
};
REGISTER_COMPONENT(Thowable_Item_Behaviour)

class Sound_Manager : public Component {
public:
    OptionalRef<AudioSource> UI_Main_Audio_Souce;
    SCENE_FIELDS(UI_Main_Audio_Souce)
};
REGISTER_COMPONENT(Sound_Manager)

class rectSizeScript : public Component {
public:
    OptionalRef<Object> generalPanel, iphoneXPanel, ipadPanel;
    SCENE_FIELDS(generalPanel, iphoneXPanel, ipadPanel)
    SCENE_OPERATIONS(settingSize)

    void settingSize() {}
};
REGISTER_COMPONENT(rectSizeScript)

class Item_Manager : public Component {
public:
    struct Item {
        std::string name;
        int Item_ID = 0;
        OptionalRef<Object> Parent;
        bool Is_In_Hand = false;
        OptionalRef<AudioSource> Drop_Audio_Source;
        E_Key Key_ID = E_Key::None;
        // All_Items lists only the vector, so a new member of Item that scenes should fill has to
        // be named here.
        SCENE_FIELDS(name, Item_ID, Parent, Is_In_Hand, Drop_Audio_Source, Key_ID)
    };

    std::vector<Item> All_Items;
    SCENE_FIELDS(All_Items)
};
REGISTER_COMPONENT(Item_Manager)

}  // namespace bloom
