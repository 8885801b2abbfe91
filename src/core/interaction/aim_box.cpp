#include "core/interaction/look_ray.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

// The box that the look ray meets for a prop. It fits itself round what is drawn below its object, and while the prop
// is armed it swells until a thumb can hit it; at other times it stays out of the way of the prop next to it.
// Nobody bumps into it.
class AimBox : public BoxCollider {
public:
    float least = 0.36F;   // metres across while armed
    float margin = 0.06F;  // on every side while armed
    SCENE_FIELDS_AFTER(BoxCollider, least, margin)

    AimBox() {
        trigger = true;
        size = vec3(0);  // unless the scene gives one, the model does
    }

private:
    void onCreate() override {
        snug = size == vec3(0) ? drawnBounds() : Bounds{centre - size / 2.F, centre + size / 2.F};
        fit(isActionTag(object().tag));
    }
    void onUpdate() override {
        if (isActionTag(object().tag) != swollen) fit(!swollen);
    }

    void fit(bool armed) {
        swollen = armed;
        const vec3 scale = glm::max(glm::abs(object().worldScale()), vec3(1e-4F));
        centre = snug.centre();
        size = armed ? glm::max(snug.size() + 2 * margin / scale, least / scale) : snug.size();
        reshape();
    }

    Bounds drawnBounds() const {
        Bounds bounds;
        const mat4 toOwn = glm::inverse(object().matrix());
        for (const MeshRenderer* renderer : object().allBelow<MeshRenderer>())
            bounds.include(renderer->bounds().transformed(toOwn));
        return bounds.empty() ? Bounds{vec3(0), vec3(0)} : bounds;
    }

    Bounds snug;
    bool swollen = false;
};
REGISTER_COMPONENT(AimBox)

}  // namespace bloom
