/*
 * Plays the baby-naming level through its buttons and checks the question it asks, the names it
 * saves and that it succeeds once. NamingApp opens the level, plays up to the name panel and
 * dismisses the welcome page; the test then picks names, declines, picks again and accepts. Picks
 * and saved names are separate: declining clears the former and leaves the latter.
 */
#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// The naming app on her tablet, played through its buttons once she sits with it.
class NamingApp {
public:
    explicit NamingApp(Session& session) : session(session) {
        session.game().openLevel(54);
        Tester(session).playUntil([&] {
            // find() gives null until the panel exists, so the pointer is tested before its state.
            const Object* panel = session.world().top().find("ChoosingNames/Names");
            return panel && panel->activeInHierarchy();
        });
        session.run(2);  // past the app's loading screen
        session.press("ChoosingNames/Welcome/Close");
    }

    // The name is a path below Lists, such as Boys/Leo; the 1.2 s let the pick take effect before
    // the caller looks.
    void pick(const std::string& name) {
        session.press("ChoosingNames/Lists/" + name);
        session.run(1.2F);
    }
    bool asking() { return session.at("ChoosingNames/Sure").activeSelf(); }
    std::string saved(const char* key) { return session.saved().getString(key); }

    Session& session;
};

TEST(BabyNaming, AsksOnceEachSideHasANameAndForgetsThePicksWhenDeclined) {
    Session session;
    NamingApp app(session);
    app.pick("Boys/Leo");
    app.pick("Boys/Theo");
    EXPECT_FALSE(app.asking()) << "two boy names count as one side";
    EXPECT_EQ(app.saved("BoyName"), "Theo");
    app.pick("Girls/Isla");
    ASSERT_TRUE(app.asking());
    EXPECT_NE(session.at("ChoosingNames/Sure/Question").get<Text>().text.find("'Theo' & 'Isla'"), std::string::npos);

    session.press("ChoosingNames/Sure/No");
    EXPECT_FALSE(app.asking());
    EXPECT_FALSE(session.at("ChoosingNames/Lists/Girls/Isla/Picked").activeSelf());
    EXPECT_EQ(app.saved("GirlName"), "Isla") << "declining keeps the names until new ones are picked";
    // BoyName is still saved as Theo here, so the question depends on the picks since declining,
    // not on the saved names.
    app.pick("Girls/Daisy");
    EXPECT_FALSE(app.asking()) << "after declining, both sides are picked again";
    app.pick("Boys/Finn");
    ASSERT_TRUE(app.asking());

    session.press("ChoosingNames/Sure/Yes");
    session.runUntil([&] { return session.world().instance<GamePlayManager>()->successCalls > 0; }, 5);
    EXPECT_EQ(session.world().instance<GamePlayManager>()->successCalls, 1);
    EXPECT_EQ(app.saved("BoyName"), "Finn");
    EXPECT_EQ(app.saved("GirlName"), "Daisy");
}

}  // namespace
}  // namespace bloom
