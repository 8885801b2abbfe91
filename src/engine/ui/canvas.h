#pragma once

#include <optional>

#include "engine/ui/widget.h"

namespace engine {

// Covers the screen, whatever its object's pose, and shows the widgets below it. One inside another has its own order.
class Canvas : public Component {
public:
    static constexpr vec2 designSize{1280, 720};  // always fits; a wider or taller screen has units to spare

    int sortOrder = 0;  // higher lies on top
    SCENE_FIELDS(sortOrder)

    static Placement placementOn(vec2 screenSize);

private:
    void onCreate() override;
};

// Settings for an object and everything below it.
class Group : public Component {
public:
    float alpha = 1;
    bool interactable = true;   // off: touches stop here but do nothing
    bool blocksTouches = true;  // off: touches pass through
    bool clips = false;         // nothing shows or is touched outside the rectangle
    SCENE_FIELDS(alpha, interactable, blocksTouches, clips)

    Tween fadeTo(float goal, float seconds);  // in place of a fade that is under way

private:
    Tween fade_;
};

// While the object that carries it is inactive, no touch reaches any canvas.
class InputGate : public Component {
    void onLoad() override;
};

// A widget as it appears in this frame.
struct ShownWidget {
    Widget* widget = nullptr;
    Placement placement;
    Area clip;
    float alpha = 1;
    bool interactable = true, blocksTouches = true;
};

// Something that a player can see and press just now.
struct Pressable {
    TouchHandler* handler;
    Area area;   // on the screen
    vec2 point;  // where a finger reaches it
};

// Every canvas of a world: `world.system<Canvases>()`. It needs no renderer.
class Canvases : public System {
public:
    explicit Canvases(World& world) : world_(world) {}

    std::vector<ShownWidget> shown(bool forDrawing = false) const;  // from the back to the front

    bool acceptsInput() const { return !gate_ || gate_->running(); }
    bool covers(vec2 screenPoint) const;  // whether a finger there lands on the interface, not on the scene
    static bool covers(const std::vector<ShownWidget>& shown, vec2 screenPoint);  // among widgets already gathered
    TouchHandler* handlerAt(vec2 screenPoint) const;
    // The same, among widgets already gathered by shown(), for asking of many points at once.
    static TouchHandler* handlerAt(const std::vector<ShownWidget>& shown, vec2 screenPoint);
    std::vector<Pressable> pressables() const;  // front first; buttons, sticks, fields and every other handler
    std::vector<Pressable> pressables(const std::vector<ShownWidget>& widgets) const;  // among widgets already gathered
    std::optional<vec2> pointToPress(const Object& object) const;                      // of a handler on it or below it

    int order() const override { return -900; }
    void onInput() override;

private:
    friend class Canvas;
    friend class InputGate;

    struct Grab {
        Ref<TouchHandler> handler;
        Touch touch;
        Key key = Key::none;  // when a key stands in for the finger
    };

    void begin(TouchHandler& handler, const Touch& touch, Key key);
    bool follow(Grab& grab);
    void offerToScrollView(Grab& grab);

    World& world_;
    std::vector<Ref<Canvas>> canvases_;
    Ref<InputGate> gate_;
    std::vector<Grab> grabs_;
};

void drawCanvases(World& world, Painter& painter);

}  // namespace engine
