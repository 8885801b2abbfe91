#pragma once

#include "engine/render/picture.h"
#include "engine/world/component.h"

namespace engine {

// A point of view as plain numbers.
struct View {
    Pose pose;
    mat4 toClip{1};
};

// Looks along its object's +z. Screen points are pixels from the bottom left; none of this needs a graphics context.
class Camera : public Component {
public:
    // Vertical, in degrees. A screen narrower than 16:9 shows more above and below rather than less at the sides.
    float fieldOfView = 43;
    float nearClip = 0.05F, farClip = 80;
    bool orthographic = false;
    float orthographicSize = 5;  // half the height that it sees
    vec4 viewport{0, 0, 1, 1};   // left, bottom, width and height as shares of the screen
    float depth = 0;             // higher is drawn later, on top; of equals, the one switched on last
    LayerMask layers;
    bool clears = true;  // false lays it over what earlier cameras drew
    Colour background = Colour::hex(0xbfe3f5);
    Colour haze{1, 0.98F, 0.95F, 0};  // washes the scenery back by its alpha, so that people stand out
    vec2 targetSize{0};               // in pixels: it draws into `picture()` and not on the screen
    int drawEvery = 1;                // frames, for a target that need not be smooth
    SCENE_FIELDS(fieldOfView, nearClip, farClip, orthographic, orthographicSize, viewport, depth, layers, clears,
                 background, haze, targetSize, drawEvery)

    // The topmost camera that fills in the screen; empty while there is none.
    static Ref<Camera> main(World& world);
    static std::vector<Camera*> inDrawingOrder(World& world);  // those that are on, the topmost last

    bool drawsToScreen() const { return targetSize.x <= 0; }
    const Picture& picture();  // empty unless it has a target size

    vec4 pixelRect() const;  // left, bottom, width, height
    float aspect() const;
    View view() const;

    // In both, z is the distance in front of the camera along its axis; it is negative behind.
    vec3 worldToScreen(vec3 point) const;
    vec3 screenToWorld(vec3 point) const;
    Ray screenRay(vec2 point) const;
    vec3 worldToViewport(vec3 point) const;  // 0..1 across its own rectangle
    Ray viewportRay(vec2 point) const;

private:
    void onEnable() override;
    void onDisable() override;
    vec2 halfExtent() const;  // of what it sees: at 1 m, or at any distance if orthographic
    vec3 viewportToWorld(vec3 point) const;
    vec2 screenToViewport(vec2 point) const;

    Picture picture_;
};

}  // namespace engine
