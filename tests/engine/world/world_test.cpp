/*
 * Runs small components and YAML scenes through a World and compares what they noted with an exact
 * expected sequence. Probe, Steps and the Stages system push strings into one Journal, which the
 * fixture lends to the world as a service, so component hooks, routines and system stages land in
 * a single ordered list. A test builds a scene with create() and add() or from YAML text, advances
 * frames by hand, then calls take(), which also empties the list for the next check. The template
 * test uses a World of its own on a temporary content folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/errors.h"
#include "engine/world/component.h"
#include "support/temporary_folder.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Journal = std::vector<std::string>;

class Probe : public Component {
public:
    OptionalRef<Object> other;
    int number = 0;
    Event fired;
    SCENE_FIELDS(other, number, fired)
    SCENE_OPERATIONS(note)

    void note(const std::string& what) { world().service<Journal>().push_back(what); }
    Routine count(float wait) {
        for (int i = 0;; ++i) {
            note("count " + std::to_string(i));
            co_await seconds(wait);
        }
    }
    // Hiding the object ends its routines, but this one is running at that moment: it goes on to
    // its next co_await and is not resumed after it. So "ran on" is noted and "too far" is not.
    Routine hideSelf() {
        object().hide();
        note("ran on");
        co_await nextFrame();
        note("too far");
    }
    // A fault in the awaited routine must end this one too; otherwise "too far" would reach the
    // journal.
    Routine nested() {
        co_await waitThenUseOther();
        note("too far");
    }
    Routine waitThenUseOther() {
        co_await nextFrame();
        other->show();
    }
};
REGISTER_COMPONENT(Probe)

class Needy : public Component {
public:
    Ref<Probe> probe;
    SCENE_FIELDS(probe)
};
REGISTER_COMPONENT(Needy)

class Steps : public Probe {
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onStart() override {
        note("start");
        start(waits());
    }
    void onPhysicsStep() override { note("step"); }
    void onUpdate() override { note("update"); }
    void onLateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
    Routine waits() {
        co_await nextFrame();
        note("routine");
        co_await endOfFrame();
        note("end of frame");
    }
};

class Stages : public System {
public:
    explicit Stages(World& world) : journal_(world.service<Journal>()) {}
    void onInput() override { journal_.push_back("input"); }
    void onPhysicsStep() override { journal_.push_back("triggers"); }
    void onAnimate() override { journal_.push_back("animate"); }
    void onDraw() override { journal_.push_back("draw"); }
    void onFrameEnd() override { journal_.push_back("save"); }

private:
    Journal& journal_;
};

class WorldTest : public testing::Test {
protected:
    WorldTest() { world.provide(journal); }
    Journal take() { return std::exchange(journal, {}); }
    void run(int frames) {
        for (int i = 0; i < frames; ++i) world.frame(1.F / 60);
    }
    Object& load(const std::string& yaml) { return world.load(Data::parse(yaml, "test.yaml")); }

    // Declared before world, so it is destroyed after it: services and systems that hold a
    // reference to it do not outlive it.
    Journal journal;
    World world;
};

TEST_F(WorldTest, StepsComeInTheFramesOrder) {
    // Created inactive, so adding Steps runs no hook yet; show() then runs create and enable at
    // once, while start waits for the first frame.
    Object& object = world.create("A", false);
    object.add<Steps>();
    EXPECT_THAT(take(), ElementsAre());
    object.show();
    EXPECT_THAT(take(), ElementsAre("create", "enable"));
    world.frame(0.02F);
    EXPECT_THAT(take(), ElementsAre("start", "update", "late"));
    world.system<Stages>();
    // Destruction waits for the end of the frame: the object still gets its full second frame, and
    // disable and destroy come after "end of frame".
    object.destroy();
    world.frame(0.02F);
    EXPECT_THAT(take(), ElementsAre("input", "step", "triggers", "update", "routine", "animate", "late", "draw",
                                    "end of frame", "disable", "destroy", "save"));
}

TEST_F(WorldTest, AComponentEnabledLateStartsOnceBeforeItsFirstUpdate) {
    Object& object = world.create("A", false);
    Steps& steps = object.add<Steps>();
    steps.disable();
    object.show();
    run(3);
    EXPECT_THAT(take(), ElementsAre("create"));
    // The first round's disable() changes nothing, as the component is already disabled, so the
    // two rounds note enable, disable, enable. Start still comes once.
    for (int i = 0; i < 2; ++i) {
        steps.disable();
        steps.enable();
    }
    world.frame(0);
    EXPECT_THAT(take(), ElementsAre("enable", "disable", "enable", "start", "update", "late"));
}

TEST_F(WorldTest, RoutinesSurviveDisablingAndDieWithDeactivationButTimedCallsDoNot) {
    Probe& probe = world.create("A").add<Probe>();
    probe.start(probe.count(1));
    probe.after(2, [&] { probe.note("timed"); });
    probe.disable();
    // 59 frames of 1/60 s fall just short of the 1 s wait; the 60th completes it. The disabled
    // component's routine keeps counting.
    run(59);
    EXPECT_THAT(take(), ElementsAre("count 0"));
    run(1);
    EXPECT_THAT(take(), ElementsAre("count 1"));
    probe.start(probe.hideSelf());
    probe.object().show();
    // The 200 frames are over 3 s, enough for "count 2" had the routine come back with show(). The
    // call set for 2 s still arrives.
    run(200);
    EXPECT_THAT(take(), ElementsAre("ran on", "timed"));
}

TEST_F(WorldTest, PauseStopsGameTimeAndAStallIsOneShortFrame) {
    Probe& probe = world.create("A").add<Probe>();
    probe.tweenPosition(probe.object(), {1, 0, 0}, 1).then([&] { probe.note("scaled"); });
    probe.tweenScale(probe.object(), vec3(2), 1, Ease::outBack).unscaled().then([&] { probe.note("unscaled"); });
    // A 30 s frame would finish both 1 s tweens if it counted in full. The 100 frames that follow
    // last 1.67 s, but with timeScale 0 they move just the unscaled tween.
    world.frame(30);
    world.timeScale = 0;
    run(100);
    EXPECT_THAT(take(), ElementsAre("unscaled"));
    world.timeScale = 1;
    run(60);
    EXPECT_THAT(take(), ElementsAre("scaled"));
    EXPECT_EQ(probe.object().position(), vec3(1, 0, 0));
}

TEST_F(WorldTest, AnEventMayBeChangedWhileItRunsAndSkipsOwnersThatAreGone) {
    Probe& probe = world.create("A").add<Probe>();
    Probe& gone = world.create("B").add<Probe>();
    Event event;
    event.add(&probe, [&] {
        probe.note("first");
        // Clears the list that holds the running listener. The call in progress must keep its own
        // hold on the listeners: "second" still runs, and the one added here waits for the next
        // invoke().
        event = {};
        event.add(&probe, [&] { probe.note("next time"); });
    });
    event.add(&gone, [&] { probe.note("gone"); });
    event.add(&probe, [&] { probe.note("second"); });
    gone.object().destroy();
    run(1);
    event.invoke();
    event.invoke();
    EXPECT_THAT(take(), ElementsAre("first", "second", "next time"));
}

TEST_F(WorldTest, UsingADestroyedReferenceIsAFaultThatNamesObjectAndField) {
    Object& root = load("{name: Level, components: {Probe: {other: Cup}}, children: [{name: Cup}]}");
    auto& probe = root.get<Probe>();
    probe.start(probe.nested());
    probe.other->destroy();
    // The first nested() resumes in this frame, before the cup is removed at its end, and so
    // causes no fault; the second, started afterwards, is the one that faults. take() drops what
    // the first noted.
    world.frame(0);
    EXPECT_FALSE(probe.other);
    probe.start(probe.nested());
    take();
    run(2);
    ASSERT_EQ(world.faults().size(), 1U);
    EXPECT_THAT(world.faults()[0].message, HasSubstr("Probe.other on /Level was destroyed"));
    EXPECT_THAT(take(), ElementsAre());
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPoseAndAnglesReadBackPositive) {
    Object& table = load("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    Object& cup = load("{position: [5, 0, 0], rotation: [-50, 20, 10]}");
    cup.setParent(&table);
    EXPECT_LT(glm::distance(cup.position(), vec3(5, 0, 0)), 1e-4F);
    // -50 degrees about x reads back as 310. World scale stays 1 under a parent of scale 2, so the
    // local scale has to become 0.5.
    EXPECT_LT(glm::distance(cup.eulerAngles(), vec3(310, 20, 10)), 1e-2F);
    EXPECT_LT(glm::distance(cup.worldScale(), vec3(1)), 1e-4F);
    EXPECT_LT(glm::distance(table.forward(), axisRight), 1e-4F);
}

TEST_F(WorldTest, LookUpsFindOnlyActiveObjects) {
    Object& hidden = load("{name: Hidden, active: false, components: {Probe: {}}}");
    EXPECT_FALSE(world.instance<Probe>());
    EXPECT_EQ(world.find("Hidden"), nullptr);
    hidden.show();
    EXPECT_EQ(world.instance<Probe>().get(), &hidden.get<Probe>());
}

TEST_F(WorldTest, AFileCanPlaceReparentAndChangeWhatIsAlreadyThere) {
    Object& house = load(R"(
name: House
components: {Probe: {number: 1}}
children: [{name: Room, position: [10, 0, 0], children: [{name: Top, rotation: [0, 90, 0]}, {name: Hand}]}])");
    // Lid is placed at Cup although Cup is listed after it. Cup's offset (0, 0, 2) is turned by
    // Top's 90 degrees into (2, 0, 0), which from Room's x = 10 gives (12, 0, 0); Lid adds 1 in y.
    Object& level = load(R"(
params: {word: hello}
active: false
components: {Probe: {other: Copy, fired: [{/House.note: "${word}!"}, Copy.hide]}}
children:
  - {name: Lid, at: Cup, position: [0, 1, 0]}
  - {name: Cup, at: /House/Top, position: [0, 0, 2]}
  - {name: Copy, parent: /House/Hand}
with:
  /House: {components: {Probe: {other: Cup}}})");
    EXPECT_LT(glm::distance(level.below("Lid").position(), vec3(12, 1, 0)), 1e-4F);
    EXPECT_EQ(house.get<Probe>().other.get(), level.find("Cup"));
    EXPECT_EQ(house.get<Probe>().number, 1);
    EXPECT_TRUE(house.below("Copy").activeInHierarchy());
    level.get<Probe>().fired.invoke();
    EXPECT_FALSE(house.below("Copy").activeSelf());
    EXPECT_THAT(take(), ElementsAre("hello!"));
}

TEST_F(WorldTest, AWrongFileSaysWhereAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"children: [{name: Reports}]\ncomponents:\n  Probe:\n    other: Report",
         "test.yaml:4: other: no object \"Report\" (did you mean \"Reports\"?)"},
        {"components: {Prob: {}}", "did you mean \"Probe\""},
        {"components: {Probe: {numbr: 1}}", "did you mean \"number\""},
        {"components: {Probe: {number: lots}}", "not a whole number"},
        {"components: {Probe: {fired: .nte}}", "did you mean \"note\""},
        {"components: {Probe: {fired: .note}}", "takes an argument"},
        {"components: {Needy: {}}", "\"probe\" is not set"},
        {"components: {Needy: {probe: .}}", "has no Probe"},
        {"{components: {Probe: {other: A}}, children: [{name: A}, {name: A}]}", "could be"},
        {"postion: [1, 2, 3]", "did you mean \"position\""},
        {"layer: Defalt", "did you mean \"Default\""},
        {"use: no/such/template", "test.yaml:1"},
        {"a: b\n c: [", "test.yaml:2"},
    };
    for (const auto& [yaml, message] : cases)
        EXPECT_THAT(([&, &yaml = yaml] { load(yaml); }), testing::ThrowsMessage<ContentError>(HasSubstr(message)))
            << yaml;
    // A refused file must leave no half-built objects behind; the frame lets pending destruction
    // finish before the count.
    run(1);
    EXPECT_EQ(world.top().childCount(), 0);
}

// Templates are read ahead of building, several at a time; one that cannot be read is still reported where it is used.
TEST(WorldFiles, TemplatesUsedWithinTemplatesAreBuiltAndABrokenOneIsReportedWhereUsed) {
    TemporaryFolder content;
    std::filesystem::create_directories(content / "templates/parts");
    std::filesystem::copy_file(Folders::besideProgram().content + "/layers.yaml", content / "layers.yaml");
    const std::pair<const char*, const char*> files[] = {
        {"templates/room.yaml",
         "children: [{name: Lamp, use: parts/lamp}, {name: Chairs, use: [parts/chair, parts/pair]}]"},
        {"templates/parts/lamp.yaml", "children: [{name: Bulb}]"},
        {"templates/parts/chair.yaml", "children: [{name: Seat, use: parts/leg}]"},
        {"templates/parts/pair.yaml", "children: [{name: Other}]"},
        {"templates/parts/leg.yaml", "tag: Leg"},
        {"templates/hall.yaml", "children: [{name: Rug, use: parts/torn}]"},
        {"templates/parts/torn.yaml", "a: b\n c: ["},
    };
    for (const auto& [name, yaml] : files) std::ofstream(content / name) << yaml;
    Folders folders = Folders::besideProgram();
    folders.content = content.path;
    World world(folders);

    Object& room = world.load("templates/room");
    EXPECT_TRUE(room.find("Lamp/Bulb"));
    EXPECT_EQ(room.below("Chairs/Seat").tag, "Leg");
    EXPECT_TRUE(room.find("Chairs/Other"));
    // The error names the broken inner template and its line, not hall.yaml, which merely uses it.
    EXPECT_THAT([&] { world.load("templates/hall"); },
                testing::ThrowsMessage<ContentError>(HasSubstr("content/templates/parts/torn.yaml:2")));
}

}  // namespace
}  // namespace engine
