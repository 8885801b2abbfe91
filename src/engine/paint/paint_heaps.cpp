#include <algorithm>

#include "engine/paint/paintable_surface.h"

namespace engine {

// Gives paint some body: wherever the surface on this object is painted, little heaps of foam or cream swell up.
// Turned about, they stand where it is not painted yet, and a brush that rubs out washes them away.
class PaintHeaps : public Component {
public:
    Template heap;          // stands on the surface along its +y
    float spacing = 0.03F;  // at least, between two of them
    vec2 size{0.8F, 1.2F};
    bool whereBare = false;
    SCENE_FIELDS(heap, spacing, size, whereBare)

private:
    void onStart() override {
        const auto& texels = get<PaintableSurface>().texels();
        Random random(texels.size());
        for (int attempt = 0; attempt < 1500 && !texels.empty(); ++attempt) {
            const auto index = std::size_t(random.range(0, int(texels.size())));
            auto crowds = [&](const Place& place) {
                return glm::distance(texels[place.texel].position, texels[index].position) < spacing;
            };
            if (std::none_of(places_.begin(), places_.end(), crowds))
                places_.push_back({index, random.range(size.x, size.y), random.range(0.0F, 360.0F)});
        }
    }

    void onUpdate() override {
        const auto& surface = get<PaintableSurface>();
        for (Place& place : places_) {
            const PaintableSurface::Texel& texel = surface.texels()[place.texel];
            const bool standing = texel.painted() != whereBare;
            if (place.made) place.made->setActive(standing);
            if (place.made || !standing) continue;
            const mat4 toWorld = surface.toWorld(texel.bone);
            const quat upright = rotationBetween(axisUp, glm::normalize(mat3(toWorld) * texel.normal));
            place.made =
                world().instantiate(heap, {toWorld * vec4(texel.position, 1), upright * turn(place.turn, axisUp)},
                                    &surface.carrierOf(texel));
            place.made->setLocalScale(vec3(0));
            tweenScale(place.made, vec3(place.size), 0.35F, Ease::outBack);
        }
    }

    void onDisable() override {
        for (const Place& place : places_)
            if (place.made) place.made->hide();
    }

    struct Place {
        std::size_t texel;
        float size, turn;
        Ref<Object> made;
    };
    std::vector<Place> places_;
};

REGISTER_COMPONENT(PaintHeaps)

}  // namespace engine
