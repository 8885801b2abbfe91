/*
 * Drives the interface as a player would, with fingers, keys and typed text, and checks placement,
 * clicks, scrolling, text and painted shapes. A test describes the children of a canvas, build
 * loads them and notes each button's clicks by name, and drag and tap feed touches to Input while
 * stepping frames so that the canvas can react. What was painted is read back from a Painter as
 * triangles. Screen points have their origin at the bottom left, and (640, 360) is the middle of
 * the screen the tests begin with.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include "engine/assets/bitmap.h"
#include "engine/render/painter.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stick.h"

namespace engine {
namespace {

// All helpers share one world and one string of clicks. The references to Input and Canvases are
// bound to that world, so it has to be declared before them.
class Interface : public testing::Test {
protected:
    // Takes the children as the inside of a flow list, separated by commas. Buttons that start
    // hidden are hooked up too, so a test can show one later and see its clicks. The frame at the
    // end lets the new canvas settle before any touch.
    void build(const std::string& children) {
        description = Data::parse("{components: {Canvas: {}}, children: [" + children + "]}", "canvas");
        root = &world.load(description);
        for (Button* button : root->allBelow<Button>())
            button->onClick.add(button, [this, button] { clicked += button->object().name; });
        run(1);
    }
    void run(int frames) {
        while (frames-- > 0) world.frame(1 / 60.0F);
    }
    Object& named(std::string_view path) const { return root->below(path); }
    vec2 centreOf(std::string_view path) const { return placementOf(named(path)).onScreen().centre(); }
    // A frame runs before each move, so the press is taken in at its starting point first. The
    // last move lands exactly on the end point and the release follows it in the same frame; two
    // more frames let the click come through.
    void drag(vec2 from, vec2 to) {
        input.press(0, from);
        for (int step = 1; step <= 4; ++step) {
            run(1);
            input.move(0, mixClamped(from, to, float(step) / 4));
        }
        input.release(0);
        run(2);
    }
    // The names of the buttons that it clicked.
    std::string tap(vec2 point) {
        // A drag that goes nowhere. Emptying the string means each tap reports its own clicks,
        // along with any that an earlier drag left unread.
        drag(point, point);
        return std::exchange(clicked, {});
    }
    void TearDown() override { EXPECT_TRUE(world.faults().empty()); }

    World world;
    Input& input = world.system<Input>();
    Canvases& canvases = world.system<Canvases>();
    Data description;
    Object* root = nullptr;
    std::string clicked;
};

TEST_F(Interface, AnchorsHoldOnEveryScreenShape) {
    build("{name: Corner, position: [-60, -40, 0], components: {Rect: {anchor: topRight, size: [100, 60]}}}");
    // The canvas grows by the smaller of width / 1280 and height / 720. At 640 by 480 that is 0.5,
    // so the centre is at (640 - 30, 480 - 20) = (610, 460) and the 50 by 30 rectangle starts at
    // (585, 445). At 3360 by 1440 it is 2.
    const struct {
        vec2 screen, low, high;
    } cases[] = {{{1280, 720}, {1170, 650}, {1270, 710}},
                 {{640, 480}, {585, 445}, {635, 475}},
                 {{3360, 1440}, {3140, 1300}, {3340, 1420}}};
    for (const auto& [screen, low, high] : cases) {
        input.setScreenSize(screen);
        EXPECT_EQ(placementOf(named("Corner")).onScreen().low, low);
        EXPECT_EQ(placementOf(named("Corner")).onScreen().high, high);
    }
}

TEST_F(Interface, TouchesFollowAParentsTurnAndScale) {
    build(R"({name: Arm, rotation: [0, 0, 90], scale: 2, children: [
               {name: A, position: [100, 0, 0], components: {Rect: {size: [60, 10]}, Button: {}}}]})");
    // The turn and the scale put A's centre 200 above the middle, at (640, 560), and make it 20
    // wide and 120 high. So y = 610 is inside it, while x = 660 is past its edge at 650.
    EXPECT_EQ(tap({640, 610}), "A");
    EXPECT_EQ(tap({660, 560}), "");
    setScreenPosition(named("A"), {100, 100});
    EXPECT_EQ(tap({100, 100}), "A");
    named("Arm").setLocalScale(vec3(0));
    // A has collapsed to a point in the middle of the screen, and such a point covers nothing, not
    // even its own position.
    EXPECT_FALSE(canvases.covers({640, 360}));
}

TEST_F(Interface, OnlyWhatIsOnTopAndSwitchedOnTakesATap) {
    build(R"({name: High, active: false, components: {Canvas: {sortOrder: 5}, Button: {}}},
             {name: Low, components: {Rect: {size: 200}, Button: {key: action}}},
             {name: Decoration, components: {Image: {}}},
             {name: Shade, active: false, components: {Image: {blocks: true}, Group: {}}},
             {name: EventSystem, components: {InputGate: {}}})");
    // Checks reach in three ways that must agree: by touch, by the list of pressables, and by the
    // action key, which belongs to Low alone. A list of any length but one counts as no name. The
    // key goes down and up between two frames and must still be noticed.
    const auto expectReach = [&](const std::string& name) {
        EXPECT_EQ(tap({640, 360}), name);
        const auto listed = canvases.pressables();
        EXPECT_EQ(listed.size() == 1 ? listed[0].handler->object().name : "", name);
        input.setKey(Key::action, true);
        input.setKey(Key::action, false);
        run(3);
        EXPECT_EQ(std::exchange(clicked, {}), name == "Low" ? name : "");
    };
    expectReach("Low");
    named("Shade").show();
    expectReach("");
    named("High").show();
    expectReach("High");
    named("High").hide();
    // The image still blocks, but its group now lets touches through to Low.
    named("Shade").get<Group>().blocksTouches = false;
    expectReach("Low");
    named("EventSystem").hide();
    expectReach("");
    named("EventSystem").show();
    named("Low").get<Button>().interactable = false;
    expectReach("");
    // A button that can't be used still covers the screen beneath it.
    EXPECT_TRUE(canvases.covers({640, 360}));
}

TEST_F(Interface, APressIsNoClickIfItSlidesOffIsCancelledOrItsButtonGoes) {
    build("{name: A, components: {Rect: {size: 100}, Button: {}}}");
    drag({640, 360}, {900, 360});
    const std::function<void()> interruptions[] = {[&] { input.loseFocus(); }, [&] { named("A").hide(); }};
    for (const auto& interrupt : interruptions) {
        input.press(0, {640, 360});
        run(2);
        EXPECT_TRUE(named("A").get<Button>().held());
        // The release comes back over the button, after it has been shown again, so only
        // remembering the interruption prevents a click.
        interrupt();
        run(1);
        named("A").show();
        input.release(0);
        run(2);
        EXPECT_FALSE(named("A").get<Button>().held());
    }
    EXPECT_EQ(clicked, "");
}

TEST_F(Interface, TheStickKeepsItsFingerWhileAnotherTapsAndFollowsTheKeysUnlessCovered) {
    build(R"({name: Stick, use: ui/stick}, {name: A, components: {Rect: {size: 100}, Button: {}}},
             {name: Shade, use: ui/shade, active: false})");
    const Stick& stick = named("Stick").get<Stick>();
    input.press(5, centreOf("Stick"));
    // Far beyond the stick's reach, so the value is held to a length of 1.
    input.move(5, centreOf("Stick") + vec2(0, 400));
    EXPECT_EQ(tap({640, 360}), "A");
    EXPECT_EQ(stick.value(), vec2(0, 1));
    input.release(5);
    input.setKey(Key::left, true);
    run(2);
    EXPECT_EQ(stick.value(), vec2(-1, 0));
    named("Shade").show();
    run(1);
    // The left key is still down; the shade alone brings the value to zero.
    EXPECT_EQ(stick.value(), vec2(0));
}

TEST_F(Interface, DraggingAListScrollsItToItsEndWithoutClickingAndClipsTheRest) {
    build(
        R"({name: List, use: ui/scroll_view, args: {size: 200, step: [200, 150], columns: 1}, with: {Content: {children: [
               {name: A, components: {Rect: {size: 140}, Button: {}}},
               {name: B, components: {Rect: {size: 140}, Button: {}}},
               {name: C, components: {Rect: {size: 140}, Button: {}}}]}}})");
    // The list shows y from 260 to 460, and C starts with its centre at 460 - 375 = 85, clipped
    // away though it has a place on the screen.
    EXPECT_EQ(tap(centreOf("C")), "");
    // Three steps of 150 less the 200 in view leave 250 to scroll. The drag covers 200 and the
    // list coasts the rest during the next 60 frames.
    drag(centreOf("A"), centreOf("A") + vec2(0, 200));
    run(60);
    EXPECT_EQ(clicked, "");
    EXPECT_EQ(named("List").get<ScrollView>().fraction(), 1);
    EXPECT_NEAR(centreOf("C").y, 260 + 75, 0.01);
    EXPECT_EQ(tap(centreOf("C")), "C");
}

TEST_F(Interface, AFieldCountsCharactersNotBytesAndTakesKeysOnlyWhileItHasTheCaret) {
    build("{name: Field, use: ui/input_field, args: {limit: 4}}");
    input.type("no");
    tap({640, 360});
    // The "<" is dropped, the backspace removes the second é, and ë is the fourth character, so
    // xyz no longer fits. In bytes the result would be 6 long, over the limit.
    input.type("Zo<éé\bëxyz");
    input.setKey(Key::left, true);
    run(1);
    EXPECT_EQ(named("Field").get<InputField>().text, "Zoéë");
    EXPECT_EQ(input.keyDirection(), vec2(0));
    tap({10, 10});
    EXPECT_FALSE(input.enteringText);
}

TEST_F(Interface, TextWrapsBetweenWordsAndShrinksToFit) {
    build("{name: Line, use: ui/label, args: {text: <color=red>Good</color> morning 1 < 2, size: [2000, 200]}}");
    Text& text = named("Line").get<Text>();
    // The colour tags don't count, but the lone "<" does: 12 for "Good morning" and 6 for " 1 <
    // 2".
    EXPECT_EQ(text.letterCount(), 18);
    text.text = "morning";
    const vec2 word = text.lettersArea().size();
    text.text = "morning morning\nmorning";
    // Wide enough for one word but not two, so the first line wraps at its space and the line
    // break adds a third line.
    named("Line").get<Rect>().size.x = word.x * 1.8F;
    EXPECT_EQ(text.lettersArea().size(), word * vec2(1, 3));
    named("Line").get<Rect>().size.y = word.y;
    EXPECT_LT(text.lettersArea().size().y, word.y * 1.3F);
}

TEST_F(Interface, AFillPaintsItsShareOfTheRectangle) {
    build("{name: Bar, components: {Rect: {size: 100}, Image: {fillAmount: 0.375}}}");
    for (const Fill fill : {Fill::horizontal, Fill::vertical, Fill::radial}) {
        named("Bar").get<Image>().fill = fill;
        Painter painter;
        drawCanvases(world, painter);
        const auto& points = painter.points();
        float painted = 0;
        // Half the length of the cross product is a triangle's area. The sum should be 0.375 of
        // 100 * 100, or 3750, whichever way the fill runs.
        for (std::size_t i = 0; i < points.size(); i += 3)
            painted += glm::length(glm::cross(points[i + 1].position - points[i].position,
                                              points[i + 2].position - points[i].position)) /
                       2;
        EXPECT_NEAR(painted, 3750, 1);
    }
}

TEST_F(Interface, APlatesRimIsLeftOutOnlyUnderTheOpaqueMiddleOfItsFace) {
    // Faces half clear but for their middle half, which is opaque, or opaque save for one row of the middle column.
    const auto picture = [](const std::string& name, std::uint8_t middleRow) {
        Bitmap bitmap(64, 64, {255, 255, 255, 128});
        for (int y = 16; y < 48; ++y)
            for (int x = 0; x < 64; ++x) bitmap.at(x, y)[3] = 255;
        bitmap.at(32, 32)[3] = middleRow;
        const std::string file = testing::TempDir() + name + ".png";
        writePng(file, bitmap);
        return Picture::fromFile(name, file);
    };
    build("{name: Plate, components: {Rect: {size: [200, 40]}, Image: {corner: 20}}}");
    Image& plate = named("Plate").get<Image>();
    plate.backing = picture("test/rim", 128);
    const vec2 centre = centreOf("Plate");
    // Paints the canvas anew and looks for a triangle of the rim's picture that holds the point.
    // The point is inside when it is on the same side of all three edges; both signs are accepted,
    // so the winding doesn't matter.
    const auto rimCovers = [&](vec2 point) {
        Painter painter;
        drawCanvases(world, painter);
        for (const Painter::Batch& batch : painter.batches()) {
            if (batch.picture != plate.backing) continue;
            for (int first = batch.first; first < batch.first + batch.count; first += 3) {
                const auto corner = [&](int index) { return vec2(painter.points()[std::size_t(index)].position); };
                const vec2 a = corner(first), b = corner(first + 1), c = corner(first + 2);
                const auto side = [&](vec2 from, vec2 to) {
                    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
                };
                const float ab = side(a, b), bc = side(b, c), ca = side(c, a);
                if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
            }
        }
        return false;
    };
    const struct {
        const char* name;
        std::uint8_t middleRow;
        float alpha;
        bool leftOut;
    } cases[] = {{"opaque", 255, 1, true}, {"fading", 255, 0.5F, false}, {"one row not quite opaque", 254, 1, false}};
    for (const auto& [name, middleRow, alpha, leftOut] : cases) {
        plate.picture = picture(std::string("test/face ") + name, middleRow);
        plate.tint.a = alpha;
        // The round ends, and the top and bottom of the middle, where the face lets the rim show.
        for (const vec2 offset : {vec2(-90, 0), vec2(90, 0), vec2(0, 17), vec2(0, -17), vec2(-60, 17)})
            EXPECT_TRUE(rimCovers(centre + offset)) << name << " at " << offset.x << ", " << offset.y;
        // The picture's 64 rows span 40 units, so its opaque rows 16 to 47 reach 10 units above
        // and below the centre. These points are within that band, and 17 was outside it.
        for (const vec2 offset : {vec2(0, 4), vec2(-60, -4)})
            EXPECT_EQ(rimCovers(centre + offset), !leftOut) << name << " at " << offset.x << ", " << offset.y;
    }
}

}  // namespace
}  // namespace engine
