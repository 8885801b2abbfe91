/*
 * Plays seven conversation cutscenes through, each in a new session, by tapping once for each line
 * of chat. Every scene is loaded beside a hidden Level object, which it is given as levelObject
 * and must show when it ends. Afterwards its own cameras and actors have to be out of the way.
 */
#include <gtest/gtest.h>

#include "blocks/dialogue/chat.h"
#include "engine/render/camera.h"
#include "playtest/session.h"

namespace bloom {
namespace {

TEST(ConversationScene, EachHandsOverASecondAndAHalfAfterTheLastTapAndClearsTheStage) {
    for (const std::string name :
         {"in_bed", "reading", "in_the_hall", "at_the_table", "by_the_fire", "in_the_study", "on_the_couch"}) {
        SCOPED_TRACE(name);
        Session session;
        session.game().openLevel(9);
        session.run(3);
        Object& root = session.world().load(
            Data::parse("children: [{name: Level, active: false}, {name: Opening, use: cutscenes/" + name +
                            ", args: {levelObject: Level}}]",
                        "test.yaml"));
        session.run(0.5F);
        // The number of taps comes from the scene's own chat, so a conversation can gain or lose
        // lines without a change here.
        const std::size_t lines = root.below("Talk").get<LevelChatter>().chatClassElements.size();
        for (std::size_t line = 0; line < lines; ++line) {
            session.run(1);
            // While lines remain, the view must come from a camera inside the cutscene, not from
            // the level opened behind it.
            EXPECT_TRUE(Camera::main(session.world())->object().isWithin(root));
            session.tap({640, 300});
        }
        session.run(1.3F);
        // The two checks stand at 1.3 s and 1.6 s after the last tap, one on each side of the
        // second and a half.
        EXPECT_FALSE(root.below("Level").activeSelf());
        session.run(0.3F);
        EXPECT_TRUE(root.below("Level").activeSelf());
        for (const char* gone : {"Cameras", "Acting", "Blanket"}) {
            // Not every scene need have all three objects: one that isn't found counts as gone,
            // and so does a missing Book below.
            const Object* object = root.find(gone);
            EXPECT_FALSE(object && object->activeSelf()) << gone;
        }
        const Object* book = session.at("PosedMother").find("Book");
        EXPECT_FALSE(book && book->activeSelf());
        EXPECT_FALSE(session.at("Husband").activeSelf());
    }
}

}  // namespace
}  // namespace bloom
