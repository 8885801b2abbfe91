/*
 * Drives the extra components on a bare world built from workbench.yaml and checks what a player
 * would see, hear or have saved. The fixture fills the preferences, provides the platform services
 * and hooks sound playback before it adds the roots and runs the first frames, so components start
 * with their data in place. Tests act by tapping, or through call(), which loads an object whose
 * event runs the given bindings as it starts. Scene index -1 means that no scene has been loaded
 * yet.
 */
#include "core/player/shared_statics.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/platform/notifications.h"
#include "engine/ui/text.h"
#include "extras/alternating_dialogue.h"
#include "extras/developer_components.h"
#include "extras/sound_kit.h"
#include "support/bare_world.h"

using namespace bloom;

namespace {

struct Extras : BareWorld {
    Preferences& saved = *platform.preferences;
    std::vector<std::string> heard;

    Extras() {
        saved.setInt("unlockedMax", 1);
        saved.setInt(StaticVariables::Level_Id_String_Pref, 1);
        platform.provideTo(world);
        world.scenes = {{"Gameplay", "templates/ui/shade"}};
        world.system<Audio>().onSound = [this](const SoundClip& clip) { heard.push_back(clip.name); };
        world.addRoots(workbench);
        run(0.1F);
    }
    Object& at(const char* path) { return world.top().below(path); }
    // The text is spliced into YAML, so it must be one listener or a bracketed list of them. The
    // frames run here let the event fire before the caller checks.
    void call(const std::string& listeners) {
        world.load(Data::parse(
            "components: {Event_Invoke_Behaviour: {Is_Invoke_At_Strat: true, Action_Event: " + listeners + "}}",
            "call"));
        run(0.1F);
    }

private:
    // Initialised before the constructor's body runs, though it is declared last, and after the
    // base, whose world gives the folder.
    Data workbench = Data::load(world.folders().project + "/tests/extras/workbench.yaml");
};

TEST_F(Extras, TheLevelListUnlocksToTheFrontierAndLoadsBehindItsBar) {
    EXPECT_FALSE(at("Lock1").activeSelf());
    EXPECT_TRUE(at("Lock2").activeSelf());
    tap("Level1");
    run(0.5F);
    EXPECT_EQ(world.sceneIndex(), -1);
    // Compares just the start of the label, so a number beginning with 2 passes; the scene must be
    // loaded within the next 0.3 s.
    EXPECT_TRUE(at("Bar").get<Text>().text.starts_with("Loading : 2"));
    run(0.3F);
    EXPECT_EQ(world.sceneIndex(), 0);
    EXPECT_EQ(saved.getInt("currentLevel"), 1);
}

TEST_F(Extras, TheMenuKitRefusesALockedLevelAndLoadsAnOpenOneWithItsMusic) {
    tap("Slider");
    EXPECT_EQ(at("Slider").get<Text>().text, "5");
    EXPECT_FALSE(at("Case/Selected").activeSelf());
    tap("Home");
    EXPECT_TRUE(at("Reached/Selected").activeSelf());
    EXPECT_FALSE(at("Reached/Locked").activeSelf());
    tap("Ahead");
    EXPECT_FALSE(at("Loading").activeSelf());
    tap("Passed");
    EXPECT_FALSE(at("Reached/Selected").activeSelf());
    run(2.5F);
    EXPECT_EQ(world.sceneIndex(), 0);
    EXPECT_EQ(BG_Music_Manager::Instance(world).get<AudioSource>().clip.name, "ambience/hospital");

    // The second music manager must give way to the first, or findAll() would list two.
    world.instantiate({"extras/music_manager"});
    run(0.1F);
    EXPECT_EQ(world.findAll<BG_Music_Manager>().size(), 1U);
}

TEST_F(Extras, TheInteractionKitAnswersItsBindings) {
    heard.clear();
    call(
        "[/Chest.Call_OpenAbleEvent, /Chest.ItemReceive_Action_event, {/Chest.Enable_OpenAble_Event: true}, "
        "/Chest.Call_OpenAbleEvent, {/Banner.Show_Objective: Find the keys}, "
        "{/Tab.Update_Button_State: Locked}, {/Tab.Update_Button_State2: Selected}]");
    EXPECT_EQ(heard, (std::vector<std::string>{"things/pick_up", "things/put_down"}));
    EXPECT_TRUE(at("Banner").activeSelf());
    EXPECT_FALSE(at("Level1").activeSelf());
    EXPECT_FALSE(at("Tab/A").activeSelf());
    EXPECT_TRUE(world.system<SharedStatics>().Current_Joint_Object == &at("Chest"));
}

TEST_F(Extras, ADialogueAlternatesPartnerFirst) {
    Dialog_System_Class& dialogue = at("Partner").get<Dialog_System_Manager>().Level_Dialogs;
    // Next_Line_In_Dialog() moves the dialogue on with each call: after the two lines it returns
    // End_Dialog, and that call also hides the chest.
    EXPECT_EQ(dialogue.Next_Line_In_Dialog().Talking, "Hello");
    run(0.1F);
    EXPECT_EQ(at("Partner").get<Animator>().stateName(), "Communicating");
    EXPECT_EQ(dialogue.Next_Line_In_Dialog().Talking, "Hi");
    EXPECT_TRUE(at("Chest").activeSelf());
    EXPECT_EQ(dialogue.Next_Line_In_Dialog().Talking, "End_Dialog");
    EXPECT_FALSE(at("Chest").activeSelf());
}

TEST_F(Extras, TheDeveloperComponentsDoTheirProbing) {
    at("Overrides").show();
    EXPECT_FALSE(saved.has("currentLevel"));
    EXPECT_EQ(saved.getInt("unlockedMax"), 9);
    EXPECT_EQ(saved.getInt("totalGems"), 70);

    EXPECT_EQ(at("Shelf").child(0).position(), vec3(1, 20, 0));
    EXPECT_EQ(at("Shelf").child(1).position(), vec3(0, 20, 0));
    EXPECT_EQ(ConeCastExtension::ConeCastAll(world, vec3(0), 1, axisForward, 10, 20).size(), 2U);
    EXPECT_EQ(ConeCastExtension::ConeCastAll(world, vec3(0), 1, axisForward, 10, 89).size(), 3U);
    EXPECT_TRUE(world.system<Physics>().raycast({{9, 0.06F, -1}, axisForward}));

    call("/Probes.IncreaseCount");
    // The cast is unchecked and relies on the platform being set up with a NotificationList; at(0)
    // throws if nothing is pending.
    EXPECT_EQ(static_cast<NotificationList&>(*platform.notifications).pending().at(0).data, "general_0: 1");

    run(2);
    EXPECT_EQ(at("FrameTime/Label").get<Text>().text, "16.7 ms (60 fps)");
}

}  // namespace
