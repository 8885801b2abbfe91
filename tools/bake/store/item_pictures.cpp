// A picture of every item in content/store.yaml, taken from its model: store/<category><number>.
#include "bake/kit/snapshot.h"
#include "bake/people/baby.h"
#include "bake/people/faces.h"
#include "bake/people/figure.h"
#include "engine/base/data.h"

namespace bake {
namespace {

using engine::Bitmap;
using engine::Data;

// Reads hexadecimal text, so "ff8000" gives 0xff8000. An empty list of colours throws.
unsigned firstColour(const Data& item) {
    return unsigned(std::stoul(item["colours"].list().at(0).text(), nullptr, 16));
}

Bitmap portrait(const Person& person, const std::vector<Mesh>& worn = {}) {
    std::vector<Mesh> meshes = headMeshes(person);
    // Lifts what is worn from its own origin to the height of the head, and a little forward.
    for (Mesh mesh : worn) meshes.push_back(mesh.at(0, person.build.headY, 0.012F));
    const std::string folder = "faces/" + person.name;
    return snapshot(meshes, {.yaw = 10,
                             .pitch = 0,
                             .pictures = {{folder + "/eyes_open", openEyesPicture(person.head.face, 2)},
                                          {folder + "/mouth_smile", smilePicture(person.head.face, 2)}}});
}

Bitmap inFinish(Job& job, const Data& category, const Data& item) {
    Model melted;
    melted.merge(job.model(category["model"].text())).occlude();
    const std::vector<Data>&materials = category["tints"].list(), &colours = item["colours"].list();
    Snapshot settings{.yaw = 24, .pitch = 14};
    for (Mesh& mesh : melted.meshes) {
        // The two lists run side by side: colour i goes to each mesh whose material has name i in
        // `tints`. If there are too few colours, `at` throws once such a mesh turns up.
        for (std::size_t i = 0; i < materials.size(); ++i)
            if (mesh.material.name == materials[i].text()) mesh.material.tint = colours.at(i).colour();
        const Data* pattern = item.find("picture");
        if (!pattern || mesh.material.name != category["pictures"].text()) continue;
        // The material and the settings must use the same name, as it ties the drawing to the
        // mesh.
        mesh.material.picture = pattern->text();
        settings.pictures[pattern->text()] = engine::drawSvg(job.text("pictures/" + pattern->text() + ".svg"));
    }
    return snapshot(melted.meshes, settings);
}

// The order of the tests matters. A category with a model of its own is tinted, glasses go on the
// baby, and other item models stand alone. What is left has no model and is shown as a skin or eye
// colour on a face.
Bitmap pictureOf(Job& job, const Data& category, const Data& item) {
    if (category.find("model")) return inFinish(job, category, item);
    const std::vector<Mesh> trinket = item.find("model") ? job.model(item["model"].text()).meshes : std::vector<Mesh>();
    if (category.key == "babyGlasses") return portrait(baby(), trinket);
    if (!trinket.empty()) return snapshot(trinket, {.yaw = 22, .pitch = 28});

    Person person = category.key == "motherSkins" ? mother() : baby();
    if (category.key != "babyEyes") {
        person.skin = firstColour(item);
        return portrait(person);
    }
    person.head.face.iris = firstColour(item);
    // Compares addresses, so `item` has to be the element of the list itself and not a copy. The
    // eye picture is saved before the eyes are enlarged below, and the first item gets none.
    if (&item != &category["items"].list().front())
        job.save(item["picture"].text(), openEyesPicture(person.head.face, 2));
    person.head.face.eyeSize *= 1.25F;  // so that the colour shows in a small picture
    return portrait(person);
}

}  // namespace

JOB("store/item_pictures") {
    const Data store = job.data("store.yaml");
    for (const Data& category : store.map()) {
        // Numbers follow the order of the list, so moving an item renames its picture: the third
        // of `babyEyes` is store/babyEyes2.
        int index = 0;
        for (const Data& item : category["items"].list())
            job.save("store/" + category.key + std::to_string(index++), pictureOf(job, category, item));
    }
}

}  // namespace bake
