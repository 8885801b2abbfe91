// The menu of the template kit. It loads scenes by names that this game does not have, and nothing here leads to it.
#include "core/player/shared_statics.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "extras/loading_bar.h"
#include "extras/sound_kit.h"

namespace bloom {

// The order matters: `UI_Update` uses the value as the index into `UI_Panels`, so `HomeScreen`
// needs the panel at place 1 and place 0 belongs to `None`.
enum class UI_MainMenu_Enum { None, HomeScreen, LevelSelectionScreen, LoadingScreen };
SCENE_ENUM(UI_MainMenu_Enum, None, HomeScreen, LevelSelectionScreen, LoadingScreen)
enum class Button_States { Selected, UnSelected, Locked };
SCENE_ENUM(Button_States, Selected, UnSelected, Locked)

namespace {

// Switches one object on and the others off. An empty entry is skipped but keeps its place, so
// later ones do not shift, and an index past the end switches everything off.
void showOnly(const std::vector<Ref<Object>>& objects, std::size_t shown) {
    for (std::size_t index = 0; index < objects.size(); ++index)
        if (objects[index]) objects[index]->setActive(index == shown);
}

// A button has a child for each state.
void showState(const Object& button, Button_States state, const char* openName) {
    // The state is cast to an index, so this list must keep the order of `Button_States`. The name
    // of the open child is a parameter because the case buttons spell it "Unselected" and the
    // sub-level buttons "UnSelected".
    showOnly({button.below("Selected"), button.below(openName), button.below("Locked")}, std::size_t(state));
}

// Works for anything with an order, both plain case numbers and pairs of case and level. With 3
// reached, 2 is `UnSelected` (open), 3 is `Selected` and 4 is `Locked`.
template <class Place>
Button_States stateAt(Place place, Place reached) {
    return place < reached ? Button_States::UnSelected
                           : (place == reached ? Button_States::Selected : Button_States::Locked);
}

int savedCase(const World& world) { return world.service<Preferences>().getInt(StaticVariables::Case_Id_String_Pref); }

}  // namespace

// One button of the grid of sub-levels, with its three looks.
struct SubLevelClassData {
    Ref<Object> Selected, UnSelected, Locked;
    std::string Discription;
    // Counts as locked until the saved progress has been looked up, and a press on a locked entry
    // is refused.
    bool Is_locked = true;
    int SubLevel_ID = 0;
};

// A group of sub-level buttons: the children of one panel.
struct SubLevelSelection_Class {
    std::vector<SubLevelClassData> Data;
};

// The saved level of the kit.
struct GameData {
    static int LevelId(const World& world) { return world.service<Preferences>().getInt("LevelID"); }
    static void LevelId(World& world, int id) { world.service<Preferences>().setInt("LevelID", id); }
};

// Plain holders of the kit's levels and panels.
struct LevelData {
    std::string name;
    Ref<Object> level;
};
struct Level_Data {
    std::string name;
    Ref<Object> parent, key, tool;
    std::vector<vec3> placeholders;
};
struct UI_Data_Class {
    std::string name;
    Ref<Object> panel;
};
struct Level_Manager {
    std::vector<Level_Data> levels;
    int level_Id = 0;
};

// Switches between the screens, and keeps the grid of sub-levels: one for each child of `DarkSide_Panel`.
class UI_Handler_MainMenu : public Component {
public:
    // Doubles as the scene's choice of first screen, which `onStart` shows, and as the record of
    // the current one, which `UI_Update` overwrites.
    UI_MainMenu_Enum Set_UI = UI_MainMenu_Enum::HomeScreen;
    std::vector<Ref<Object>> UI_Panels;  // by screen
    OptionalRef<Object> Content_LevelSelection, Discription_Panel;
    Ref<Object> SubLevel_Panel, DarkSide_Panel;
    Ref<Image> Loading_Bar;
    Ref<Text> Loading_Progress_text;
    SCENE_FIELDS(Set_UI, UI_Panels, Content_LevelSelection, Discription_Panel, SubLevel_Panel, DarkSide_Panel,
                 Loading_Bar, Loading_Progress_text)
    SCENE_OPERATIONS(UI_Update, TapToContinue, Back, Next, SubLevelBack, SubLevelSelection_SelectLevel, openPage)

    void UI_Update(UI_MainMenu_Enum screen) { showOnly(UI_Panels, std::size_t(Set_UI = screen)); }
    void TapToContinue(Object& button) { go(button, UI_MainMenu_Enum::LevelSelectionScreen); }
    void Back(Object& button) { go(button, UI_MainMenu_Enum::HomeScreen); }
    void Next(Object& button) { go(button, UI_MainMenu_Enum::LoadingScreen); }
    void SubLevelBack() {
        // The panel stays up for half a second after the press, so code that runs straight after
        // this call still finds it shown.
        after(0.5F, [this] { SubLevel_Panel->hide(); });
    }
    void openPage(const std::string& setting) {  // for the rate and more-apps buttons
        world().service<Device>().openLink(world().service<Settings>().text(setting));
    }

    // Static, so the count goes on when another handler gathers its grid: after a first grid of 5
    // the next one starts at id 5. That is why a choice goes by the button's place among its
    // siblings and not by this id.
    static inline int SubLevel_Counter = 0;  // the id of the next sub-level button made
    std::vector<SubLevelSelection_Class> SubLevelSelection_Buttons;

    // Relies on the entries standing in the order of the panel's children, so that the sibling
    // index of the button finds its entry. A locked entry answers with the false tap and changes
    // nothing else. An index outside the list makes `at` throw.
    void SubLevelSelection_SelectLevel(Object& button) {
        const int chosen = button.siblingIndex();
        auto& entries = SubLevelSelection_Buttons.at(0).Data;
        if (entries.at(std::size_t(chosen)).Is_locked) return sound(button, All_UI_Sounds::TapFalse_Audio);
        // Moves the highlight among the open entries and leaves the locked looks alone. The
        // pressed entry is the one whose `Selected` look has this button as its parent.
        for (const SubLevelClassData& entry : entries)
            if (!entry.Is_locked)
                show(entry, entry.Selected->parent() == &button ? Button_States::Selected : Button_States::UnSelected);
        // Stored before the loading starts, so the choice is in place by the time the next scene
        // is let in.
        world().system<SharedStatics>().Level_ID = chosen;
        go(button, UI_MainMenu_Enum::LoadingScreen);
        start(load());
    }

private:
    void onCreate() override {
        // Puts the saved case back to 0, the same case that `stateOf` gives to the buttons of the
        // grid.
        world().service<Preferences>().setInt(StaticVariables::Case_Id_String_Pref, 0);
        world().service<Device>().keepAwake(true);
        StaticVariables::Player_Prefs_Ini(world());
    }

    void onStart() override {
        // The looks of the grid are settled before a screen is shown, so the level screen does not
        // appear with stale ones.
        Gather_SubLevel_Selection_Data();
        UI_Update(Set_UI);
        music(BG_All_Audio_Clips::MainMenu);
    }

    // Builds the list anew from the children of the panel, in their order, as one group. Assigning
    // it at the end replaces what the scene or an earlier call had put there.
    void Gather_SubLevel_Selection_Data() {
        SubLevelSelection_Class group;
        for (const auto& child : DarkSide_Panel->children()) {
            SubLevelClassData entry{
                child->below("Selected"), child->below("UnSelected"), child->below("Locked"), "", true,
                SubLevel_Counter++};
            // Keeps the lock as a flag of its own, since `SubLevelSelection_SelectLevel` later
            // changes the looks without asking the preferences again.
            entry.Is_locked = stateOf(child->siblingIndex()) == Button_States::Locked;
            show(entry, stateOf(child->siblingIndex()));
            group.Data.push_back(entry);
        }
        SubLevelSelection_Buttons = {group};
    }

    static void show(const SubLevelClassData& entry, Button_States state) {
        showOnly({entry.Selected, entry.UnSelected, entry.Locked}, std::size_t(state));
    }

    Button_States stateOf(int subLevel) const {
        const int savedLevel = world().service<Preferences>().getInt(StaticVariables::Level_Id_String_Pref);
        // Pairs compare by case first and by level second. With case 0 and level 2 saved,
        // sub-level 1 is open, 2 is selected and 3 is locked. With case 1 saved, each sub-level
        // here is open, whatever the level.
        return stateAt(std::pair(0, subLevel), std::pair(savedCase(world()), savedLevel));
    }

    // The bar is filled by time and not by real progress. From empty it takes about 0.75 seconds
    // to reach 0.25, and another 1.65 to reach 0.8, because the second fill goes on from where the
    // first one stopped. "Gameplay" is asked for between the two and let in after the second.
    Routine load() {
        music(BG_All_Audio_Clips::Loading);
        co_await fillLoadingBar(Loading_Bar, Loading_Progress_text, 0.25F);
        world().holdScene("Gameplay");
        co_await fillLoadingBar(Loading_Bar, Loading_Progress_text, 0.8F);
        world().allowHeldScene();
        music(BG_All_Audio_Clips::HospitalAmbiance);
    }

    void go(const Object& button, UI_MainMenu_Enum screen) {
        sound(button, All_UI_Sounds::Tap_Audio);
        UI_Update(screen);
    }
    // On the music's source, since the button may be about to disappear with its screen.
    void sound(const Object& button, All_UI_Sounds which) const {
        // A button without a `UI_Sound_Behaviour` is simply silent.
        if (auto* sounds = button.tryGet<UI_Sound_Behaviour>())
            sounds->Play_Sound_External_Audio_Source(BG_Music_Manager::Instance(world()).get<AudioSource>(), which);
    }
    void music(BG_All_Audio_Clips track) const { BG_Music_Manager::Instance(world()).Update_Music(track); }
};
REGISTER_COMPONENT(UI_Handler_MainMenu)

// The button of a whole case, which is open up to the saved one.
class LevelSelection_Handler : public Component {
public:
    int id = 0;
    SCENE_FIELDS(id)

private:
    // Compares its own `id` with the saved case once, at the start, so a case saved later shows
    // when the button is next made.
    void onStart() override { showState(object(), stateAt(id, savedCase(world())), "Unselected"); }
};
REGISTER_COMPONENT(LevelSelection_Handler)

class Home_Menu_UI : public Component {
public:
    // Also an index into `All_Button_States`, which therefore has to be filled in the order
    // selected, unselected, locked.
    Button_States _Button_State = Button_States::Selected;
    std::vector<Ref<Object>> All_Button_States;
    SCENE_FIELDS(_Button_State, All_Button_States)
    SCENE_OPERATIONS(Update_Button_State, Update_Button_State2)

    void Update_Button_State(Button_States state) { showOnly(All_Button_States, std::size_t(_Button_State = state)); }
    // The guarded form: a locked button stays as it is. To unlock one, call `Update_Button_State`,
    // which does not look at the old state. The log line shows the state before the change.
    void Update_Button_State2(Button_States state) {
        log::debug("State={}", int(_Button_State));
        if (_Button_State != Button_States::Locked) Update_Button_State(state);
    }
};
REGISTER_COMPONENT(Home_Menu_UI)

// A whole number, chosen by a finger along the rectangle and shown by the fill of its image.
class LevelSlider : public TouchHandler {
public:
    // A drag keeps `value` between 1 and `highest`, never 0.
    int value = 1, highest = 10;
    Event onChanged;
    SCENE_FIELDS_AFTER(TouchHandler, value, highest, onChanged)

    void onDrag(const Touch& touch) override {
        const Area area = placementOf(object()).onScreen();
        // A finger past either end counts as being at that end. With a rectangle from x 100 to 300
        // and `highest` 10, a finger at 150 gives a share of 0.25, which is rounded up from 2.5 to
        // a value of 3.
        const float share = clamp01((touch.position.x - area.low.x) / area.size().x);
        value = std::max(1, int(std::ceil(share * float(highest))));
        // The fill is taken from the rounded value and not from the finger, so the bar moves in
        // whole steps: 3 of 10 shows 0.3.
        get<Image>().fillAmount = float(value) / float(highest);
        onChanged.invoke();
    }
};
REGISTER_COMPONENT(LevelSlider)

class MainHome : public Component {
public:
    Ref<LevelSlider> levelno;
    SCENE_FIELDS(levelno)
    SCENE_OPERATIONS(play, decor, sliderUpdate)

    void play() {
        // The slider counts from 1 and the saved level from 0, so a slider at 1 saves 0. The key
        // is the one that `GameData` reads.
        world().service<Preferences>().setInt("LevelID", levelno->value - 1);
        world().loadScene("GamePlay");
    }
    void decor() { world().loadScene("DecorRoom"); }
    void sliderUpdate(Text& text) { text.text = std::to_string(levelno->value); }
};
REGISTER_COMPONENT(MainHome)

class MainDecor : public Component {
public:
    SCENE_OPERATIONS(home)

    void home() { world().loadScene("Home"); }
};
REGISTER_COMPONENT(MainDecor)

}  // namespace bloom
