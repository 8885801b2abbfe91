/*
 * On load, the entries of three maps go to the object's setters in turn, and the first setter to
 * return false ends the load with a ContentError, leaving later entries unapplied.
 */
#include "engine/base/errors.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

// Dresses one copy of a model in a scene file: tints and pictures by material name, and blend shapes.
class Look : public Component {
public:
    std::map<std::string, Colour> tints;
    std::map<std::string, Picture> pictures;
    std::map<std::string, float> shapes;
    SCENE_FIELDS(tints, pictures, shapes)

private:
    void onLoad() override {
        for (const auto& [material, tint] : tints)
            if (!setTint(object(), material, tint)) failMaterial(material);
        for (const auto& [material, picture] : pictures)
            if (!setPicture(object(), material, picture)) failMaterial(material);
        // Shapes run last, and their error is given an empty list of known names.
        for (const auto& [shape, weight] : shapes)
            if (!setBlendShape(object(), shape, weight)) throw ContentError(unknownName("blend shape", shape, {}));
    }

    [[noreturn]] void failMaterial(const std::string& name) const {
        std::vector<std::string> names;
        // Names are gathered only once a lookup has failed; a name used by several materials is
        // added each time.
        for (const MeshRenderer* renderer : object().allBelow<MeshRenderer>())
            for (const SharedMaterial& material : renderer->materials) names.push_back(material->name);
        throw ContentError(unknownName("material", name, names));
    }
};

REGISTER_COMPONENT(Look)

}  // namespace engine
