/*
 * Draws the scene through a Glance and asks it which object owns a pixel, how many pixels an
 * object has and what colour a point shows. The fixture loads a small stage under one parent, and
 * helpers look things up, add to it or repaint it. A Glance is a picture of one moment, so the
 * tests change the scene, then take a new one and compare it with the last. The final test leaves
 * the stage out and reads a label through the session instead.
 */
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"
#include "playtest/glance.h"
#include "playtest/session.h"
#include "playtest/steering.h"

namespace bloom {
namespace {

// Two people and what is set out for a test, high above the house, before a camera of their own that is drawn over
// the level's: the nurse 4 m off, the receptionist a metre behind her.
class Glancing : public testing::Test {
protected:
    Glancing() {
        session.game().openLevel(23);
        session.run(0.1F);
        stage = &world.load(Data::parse(R"(
position: [0, 50, 0]
children:
  - {name: Eye, position: [0, 1, 4], rotation: [0, 180, 0], components: {Camera: {depth: 100, fieldOfView: 40}}}
  - {name: Nurse, model: people/nurse}
  - {name: Receptionist, model: people/receptionist, position: [0, 0, -1]}
)",
                                        "fixture.yaml"));
        session.run(0.1F);
    }
    Object& at(std::string_view name) { return stage->below(name); }
    // The thing is loaded under the stage, so its position counts from there and not from the
    // world's origin. The step lets the new object take its place before a Glance is taken.
    Object& add(const std::string& description) {
        Object& thing = world.load(Data::parse(description, "fixture.yaml"), stage);
        session.step();
        return thing;
    }
    // Gives the thing a plain picture of its own, one pixel that colours it all.
    Picture& paint(Object& thing, Bitmap::Pixel colour, bool seeThrough = false) {
        auto& renderer = thing.get<MeshRenderer>();
        auto material = std::make_shared<Material>();
        material->name = thing.name;
        material->picture = Picture(Bitmap(1, 1, colour));
        material->transparent = seeThrough;
        // One new material fills all the slots the mesh already had, so the number of slots still
        // fits the mesh. The picture lives inside that material, and the reference returned holds
        // only while the renderer keeps it.
        renderer.materials.assign(renderer.materials.size(), material);
        return material->picture;
    }
    // Nothing may be drawn at the point, and then the renderer is null. The one found may sit on a
    // child of the thing, hence isWithin and not a plain comparison.
    bool shownOn(const Glance& glance, vec2 point, const Object& thing) {
        const MeshRenderer* top = glance.at(point);
        return top && top->object().isWithin(thing);
    }

    // Must stay above world, which is initialised from it.
    Session session;
    World& world = session.world();
    Object* stage = nullptr;
};

TEST_F(Glancing, APersonHidesWhatIsBehindHerAndIsHiddenByWhatStandsBeforeHer) {
    // With the nurse out of the way this counts all of the receptionist that the eye can see, the
    // measure for the later comparison.
    at("Nurse").hide();
    session.step();
    const int behindAlone = Glance(world).pixelsOf(at("Receptionist"));
    ASSERT_GT(behindAlone, 200);
    at("Nurse").show();
    session.step();
    const Glance both(world);
    const int nurse = both.pixelsOf(at("Nurse"));
    EXPECT_GT(nurse, 200);
    EXPECT_LT(both.pixelsOf(at("Receptionist")), behindAlone / 2) << "she stands in front, and is drawn bigger";
    const vec2 middle = both.seenAt(at("Nurse")).value();
    EXPECT_TRUE(shownOn(both, middle, at("Nurse")));

    // A board between the eye and her middle.
    Object& board = add("{name: Board, model: props/magazine, position: [0, 1, 2], rotation: [90, 0, 0], scale: 4}");
    const Glance covered(world);
    // Stops the test if the board is not seen at all, since value() on an empty result further
    // down would throw.
    ASSERT_GT(covered.pixelsOf(board), 0);
    EXPECT_LT(covered.pixelsOf(at("Nurse")), nurse);
    const vec2 onBoard = covered.seenAt(board).value();
    EXPECT_TRUE(shownOn(covered, onBoard, board));
    EXPECT_FALSE(covered.shows(at("Nurse"), onBoard));
}

// She is drawn as she stands on her bones: the glance follows a bone that moves, not where the mesh was made.
TEST_F(Glancing, APersonIsSeenWhereHerBonesHaveTakenHer) {
    const Glance standing(world);
    const vec2 before = standing.seenAt(at("Nurse")).value();
    const int behind = standing.pixelsOf(at("Receptionist"));
    // The bone is moved and not the nurse herself, so a glance that placed the mesh by its object
    // alone would still find her where she was.
    Object& hips = at("Nurse").below("Hips");
    hips.setPosition(hips.position() + vec3(1.2F, 0, 0));
    session.step();
    const Glance moved(world);
    const vec2 after = moved.seenAt(at("Nurse")).value();
    // The move is sideways only, so the point must shift well across the picture and hardly at all
    // in height.
    EXPECT_GT(std::abs(after.x - before.x), 100) << "she was seen at " << before.x << " and then at " << after.x;
    EXPECT_LT(std::abs(after.y - before.y), 40);
    EXPECT_GT(moved.pixelsOf(at("Receptionist")), behind + 100) << "she no longer stands before the receptionist";
    EXPECT_TRUE(shownOn(moved, after, at("Nurse")));
}

// What the rubbing reads: the colour as drawn, with a coat laid over what it coats wherever its paint is.
TEST_F(Glancing, ASeeThroughCoatShowsItsPaintOverWhatItCoats) {
    at("Nurse").hide();
    at("Receptionist").hide();
    Object& egg = add("{name: Egg, model: props/egg, position: [0, 1, 1], scale: 12}");
    // The same egg in the same place, about 3 % larger (12.4 / 12), so that it wraps the first one
    // closely.
    Object& coat = add("{name: Coat, model: props/egg, position: [0, 1, 1], scale: 12.4}");
    paint(egg, {200, 40, 40, 255});
    Picture& coatPaint = paint(coat, {0, 0, 0, 0}, true);
    session.step();
    const vec2 middle = Glance(world).seenAt(egg).value();
    // Takes a new Glance at each call, with colours asked for by the last argument. Where no spot
    // is found it gives a clear colour and no renderer, so the expectations fail instead of
    // reading an empty optional.
    const auto colourAt = [&] {
        const auto spot = Glance(world, nullptr, true).spotAt(middle);
        return spot ? std::pair(spot->colour, spot->front) : std::pair(vec4(0), nullptr);
    };
    const auto [bare, frontOfBare] = colourAt();
    EXPECT_NEAR(bare.r, 200 / 255.F, 0.01F);
    EXPECT_NEAR(bare.g, 40 / 255.F, 0.01F);
    EXPECT_EQ(frontOfBare, &coat.get<MeshRenderer>()) << "the coat is drawn nearest, clear as it is";
    EXPECT_TRUE(shownOn(Glance(world), middle, egg)) << "a clear coat hides nothing";

    coatPaint.edit().at(0, 0) = {40, 40, 220, 255};
    const vec4 painted = colourAt().first;
    EXPECT_NEAR(painted.b, 220 / 255.F, 0.01F);
    EXPECT_NEAR(painted.r, 40 / 255.F, 0.01F);
    // Half paint must land between the two: blue is 40 / 255 = 0.16 bare and 0.86 painted, and an
    // even blend gives about 0.51, inside the bounds of 0.36 and 0.66.
    coatPaint.edit().at(0, 0) = {40, 40, 220, 128};
    const vec4 half = colourAt().first;
    EXPECT_GT(half.b, bare.b + 0.2F);
    EXPECT_LT(half.b, painted.b - 0.2F);
    EXPECT_FALSE(Glance(world).spotAt(middle)) << "only a glance taken with colours knows them";
}

// The name under the centre dot is read as a player reads it; no other words count.
TEST(NameUnderTheDot, ShowsOnlyWhileItIsThereAndReadable) {
    Session session;
    session.game().openLevel(23);
    session.run(0.1F);
    ASSERT_TRUE(session.runUntil([&] { return session.at("FollowCamera").activeSelf(); }));
    session.run(1);
    Object& tag = session.world()
                      .load(Data::parse(R"(
name: Tags
components: {Canvas: {sortOrder: 40}}
children:
  - {name: Tag, position: [0, -112, 0], components: {Rect: {size: [236, 48]}, Text: {text: Wardrobe, size: 22}}}
)",
                                        "fixture.yaml"))
                      .below("Tag");
    auto& words = tag.get<Text>();
    // Each case makes one change to the tag and names the words that should then be read. An empty
    // string stands for no label.
    const struct {
        const char* what;
        std::function<void()> change;
        const char* read;
    } cases[] = {
        {"just under the dot", [] {}, "Wardrobe"},
        {"hidden", [&] { tag.hide(); }, ""},
        {"at the side of the screen",
         [&] {
             tag.setLocalPosition({560, -112, 0});
         },
         ""},
        {"at the top of the screen",
         [&] {
             tag.setLocalPosition({0, 330, 0});
         },
         ""},
        {"faded out", [&] { words.colour.a = 0; }, ""},
        {"with no words", [&] { words.text.clear(); }, ""},
    };
    // Everything a case may have changed is put back first, or the hidden tag would stay hidden in
    // the cases after it. The step comes after the change, so that the label is read from the
    // changed scene.
    for (const auto& [what, change, read] : cases) {
        tag.show();
        tag.setLocalPosition({0, -112, 0});
        words.text = "Wardrobe";
        words.colour.a = 1;
        change();
        session.step();
        EXPECT_EQ(shownLabel(session), read) << what;
    }
}

}  // namespace
}  // namespace bloom
