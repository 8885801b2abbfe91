// Pictures, models and materials by name. What has been read stays until nothing holds it and it is released.
#include <algorithm>
#include <map>

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/render/model.h"
#include "engine/world/world.h"

namespace engine {

SCENE_ENUM(Shading, scenery, figure, unlit)

namespace {

struct Library : System {
    std::map<std::string, Picture> pictures;
    std::map<std::string, Model> models;
    std::map<std::string, Restyle> restyles;
    SharedMaterial glow = std::make_shared<Material>(
        Material{.name = std::string(glowMaterialName), .tint = Colour::hex(0xffb81f, 0.4F)});

    int releaseUnused() {
        const auto unheld = [](const auto& pointer) { return !pointer || pointer.use_count() == 1; };
        // Each surface of the model's own meshes shares in holding its data, so the data is held by others only
        // beyond those.
        const auto dataUnheld = [](const Model& model) {
            long own = 1;
            for (const auto& mesh : model.meshes)
                if (mesh) own += long(mesh->surfaces.size());
            return !model.data || model.data.use_count() == own;
        };
        const std::size_t before = pictures.size() + models.size();
        std::erase_if(pictures, [](const auto& entry) { return entry.second.holders() <= 1; });
        std::erase_if(models, [&](const auto& entry) {
            const Model& model = entry.second;
            return std::ranges::all_of(model.meshes, unheld) && dataUnheld(model);
        });
        return int(before - pictures.size() - models.size());
    }

    // By now the scene before is gone and the new one holds what it uses: the rest, such as the menu's garden once a
    // level is open, would only take up memory. What both scenes use is kept, and is not read again.
    void onSceneLoaded() override { log::debug("a new scene let go of {} pictures and models", releaseUnused()); }
};

std::string bakedFile(const World& world, const std::string& kind, const std::string& name, const char* extension) {
    const std::string folder = world.folders().assets + "/" + kind + "s";
    std::string file = folder + "/" + name + extension;
    if (!fileExists(file)) throw ContentError(unknownName(kind, name, namesBelow(folder, extension)));
    return file;
}

}  // namespace

Picture pictureNamed(World& world, const std::string& name) {
    Picture& picture = world.system<Library>().pictures[name];
    if (!picture) picture = Picture::fromFile(name, bakedFile(world, "picture", name, ".png"));
    return picture;
}

const Model& modelNamed(World& world, const std::string& name) {
    Model& model = world.system<Library>().models[name];
    if (!model.data) {
        const std::string file = bakedFile(world, "model", name, ".glb");
        model = makeModel(world, readModel(file), file);
    }
    return model;
}

int releaseUnusedAssets(World& world) { return world.system<Library>().releaseUnused(); }

SharedMaterial glowMaterial(World& world) { return world.system<Library>().glow; }

Restyle& restyle(World& world, const std::string& materialName) {
    return world.system<Library>().restyles[materialName];
}

void readField(const Value& value, Picture& picture) {
    const std::string name = value.isNone() ? "" : value.text();
    try {
        picture = name.empty() ? Picture() : pictureNamed(value.world(), name);
    } catch (const ContentError& error) {
        value.fail(error.what());
    }
}

void readField(const Value& value, SharedMaterial& material) {
    if (value.isNone()) {
        material = nullptr;
    } else if (value.isScalar() && value.text() == glowMaterialName) {
        material = glowMaterial(value.world());
    } else {
        material = std::make_shared<Material>();
        auto& [name, picture, tint, shading, transparent, twoSided, pictureOffset, pictureScale] = *material;
        Fields fields;
        fields.add("name, picture, tint, shading, transparent, twoSided, pictureOffset, pictureScale", name, picture,
                   tint, shading, transparent, twoSided, pictureOffset, pictureScale);
        fields.read({value}, "Material");
    }
}

}  // namespace engine
