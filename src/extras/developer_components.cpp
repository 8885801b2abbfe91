// Components for trying things out in a scene. None belongs in a scene that ships.
#include "extras/developer_components.h"

#include <algorithm>

#include "core/services/minimap.h"
#include "core/services/narration.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "meta/services/reminders.h"

namespace bloom {

std::vector<RayHit> ConeCastExtension::ConeCastAll(World& world, vec3 origin, float maxRadius, vec3 direction,
                                                   float maxDistance, float coneAngle) {
    // The direction may have any length except zero, which cannot be normalised. The dot product
    // in the cone test below relies on its being a unit vector.
    const Ray sweep{origin - axisForward * maxRadius, glm::normalize(direction)};
    std::vector<RayHit> hits;
    // Each collider steps aside once it has been met, so that the next sweep finds the one behind it.
    while (const auto hit = world.system<Physics>().sphereCast(sweep, maxRadius, maxDistance, {}, Triggers::hit)) {
        hits.push_back(*hit);
        hit->collider->disable();
    }
    // Colliders come back on only once the sweeping has ended. Enabled inside the loop above, a
    // collider would be met again by the next cast, and the loop would not finish.
    for (const RayHit& hit : hits) {
        hit.collider->enable();
        if (auto* renderer = hit.object().tryGet<MeshRenderer>()) renderer->ownMaterial().tint = {};
    }
    // The angle is measured at origin, not at the set-back start of the sweep, and from the axis
    // to the edge, so it is half of the full opening. With coneAngle 60 the limit is 0.5: a hit 70
    // degrees off the axis gives about 0.34 and is dropped, as is one exactly on the edge.
    std::erase_if(hits, [&](const RayHit& hit) {
        return glm::dot(sweep.direction, glm::normalize(hit.point - origin)) <= std::cos(glm::radians(coneAngle));
    });
    return hits;
}

// Overrides the saved game.
class testing : public Component {
public:
    int n = 0, currentMax = 0, totalGems = 0, currentLevel = 0;
    bool DeleteAll = false, setTemp = false, unlockMax = false, gems = false, currentFlag = false;
    SCENE_FIELDS(n, DeleteAll, setTemp, unlockMax, gems, currentFlag, currentMax, totalGems, currentLevel)
    SCENE_OPERATIONS(newOne)

    void newOne() {}

private:
    // The order decides what survives when several flags are set: currentLevel is written before
    // removeAll, the other values after it. The setTemp step follows unlockMax, so where both
    // apply currentMax replaces n.
    void onCreate() override {
        Preferences& saved = world().service<Preferences>();
        if (currentFlag) saved.setInt("currentLevel", currentLevel);
        if (DeleteAll) saved.removeAll();
        if (unlockMax) saved.setInt("unlockedMax", n);
        // The stored "currently" works as a mark that this has been done. Once it is 1, later runs
        // leave unlockedMax alone, so progress made since is kept until the mark is 0 again.
        if (setTemp && saved.getInt("currently") == 0) {
            saved.setInt("currently", 1);
            saved.setInt("unlockedMax", currentMax);
        }
        if (gems) saved.setInt("totalGems", totalGems);
    }
};
REGISTER_COMPONENT(testing)

// Draws a green line ahead of the camera while a finger is on something solid.
class TestingRay : public Component {
public:
    Ref<Camera> rayCam;
    SCENE_FIELDS(rayCam)

private:
    void onUpdate() override {
        auto* drawing = world().findService<Drawing>();
        if (!drawing) return;
        // Cleared before the pointer is tested, so that the line goes as soon as the finger lifts
        // or the ray meets nothing. This empties the whole list, including lines that other code
        // put there.
        drawing->debugLines.clear();
        const Input& input = world().system<Input>();
        if (!input.pointerHeld()) return;
        const Object& eye = rayCam->object();
        if (const auto hit = world().system<Physics>().raycast(rayCam->screenRay(input.pointer()), 10000))
            drawing->debugLines.push_back(
                {{eye.position(), eye.toWorld(axisForward * hit->distance)}, Colour::hex(0x00ff00)});
    }
};
REGISTER_COMPONENT(TestingRay)

class TestingTimeScale : public Component {
    // By the stage order given at World::frame, the physics message of a frame comes before this
    // one and the late message after it.
    void onUpdate() override { log::debug("Update Time zero"); }
    void onPhysicsStep() override { log::debug("Fixed Update Time zero"); }
    void onLateUpdate() override { log::debug("Late Update Time zero"); }
};
REGISTER_COMPONENT(TestingTimeScale)

// Keeps the mesh collider beside it in the shape of the skinned mesh's present pose.
class testmc : public Component {
public:
    float time = 0;

private:
    void onStart() override {
        meshRenderer = get<MeshRenderer>();
        collider = get<MeshCollider>();
        keepSurfaces(*meshRenderer->mesh());
    }
    // Rebuilds the whole collision mesh at every update, so the cost grows with the number of
    // vertices.
    void onUpdate() override {
        time = 0;
        MeshRenderer& renderer = *meshRenderer;
        const mat4 toOwn = glm::inverse(object().matrix());
        std::vector<mat4> skin;
        for (std::size_t bone = 0; bone < renderer.bones().size(); ++bone) {
            const Pose& rest = renderer.mesh()->bones[bone].rest;
            // Read from right to left: the inverse rest pose takes a vertex from the mesh's space
            // into the bone's, the bone's matrix takes it to the world, and toOwn brings it into
            // this object's space. With the object at the origin and no rotation, a bone that
            // rests at x = 1 and now stands at x = 3 moves its vertices by 2.
            skin.push_back(toOwn * renderer.bones()[bone]->matrix() *
                           glm::inverse(toMatrix(rest.position, rest.rotation)));
        }
        TriangleMesh posed;
        for (std::size_t slot = 0; slot < renderer.mesh()->surfaces.size(); ++slot) {
            const SurfaceData& surface = *renderer.shapedSurface(slot);
            // All surfaces are joined into one mesh, while the indices of each count from its own
            // first vertex. They are shifted by the points gathered so far: after a surface of 100
            // vertices, index 5 becomes 105. This has to run before the surface's own points are
            // added, since those would raise the shift.
            for (const std::uint32_t index : surface.indices)
                posed.indices.push_back(index + std::uint32_t(posed.points.size()));
            // A mesh without bones has no matrices to blend, so its positions go in as they are.
            for (const Vertex& vertex : surface.vertices)
                posed.points.push_back(skin.empty() ? vertex.position : skinned(vertex, skin));
        }
        // A new mesh replaces the old one instead of changing it, so whoever still shares the old
        // one sees no change. The assignment comes before reshape, which would otherwise run with
        // the previous pose in place.
        collider->model.triangles = std::make_shared<const TriangleMesh>(std::move(posed));
        collider->reshape();
    }

    // Blends the places that four bones would give the vertex. Weights 0.75 and 0.25 on bones that
    // put it at x = 2 and x = 6 give x = 3. The weights must add up to 1, as the sum is not
    // divided by them, and a slot of weight 0 still needs a valid bone index, because skin is read
    // before the weight is applied.
    static vec3 skinned(const Vertex& vertex, const std::vector<mat4>& skin) {
        vec4 sum(0);
        for (int n = 0; n < 4; ++n)
            sum += skin[vertex.bones[std::size_t(n)]] * vec4(vertex.position, 1) * vertex.weights[n];
        return sum;
    }

    Ref<MeshRenderer> meshRenderer;
    Ref<MeshCollider> collider;
};
REGISTER_COMPONENT(testmc)

// Finds the first marker on the minimap when shown, and destroys it when hidden.
class justTest : public Component {
public:
    Ref<Object> iconItem;

private:
    void onEnable() override {
        const auto* icon = firstMarker();
        if (icon) iconItem = icon->object();
        log::info("icon {}", icon ? icon->object().path() : "");
    }
    // Looks the marker up afresh and ignores iconItem, so it destroys whichever active marker
    // comes first now, which may be another than the one found in onEnable.
    void onDisable() override {
        if (auto* icon = firstMarker()) icon->object().destroy();
    }
    MapMarker* firstMarker() const {
        const auto markers = world().findAll<MapMarker>();
        return markers.empty() ? nullptr : markers.front();
    }
};
REGISTER_COMPONENT(justTest)

// Starts a narration and logs its end.
class level1 : public Component {
public:
    Ref<bloom::narrationHandler> narrationHandler;
    SCENE_FIELDS(narrationHandler)

private:
    void onStart() override {
        narrationHandler->object().show();
        // Added after the object is shown, so an end that came during show() itself would not be
        // logged.
        narrationHandler->_newEvent.add(this, [] { log::info("ajajaja"); });
    }
};
REGISTER_COMPONENT(level1)

// Counts the presses of a button, and schedules a notification with the count.
class TouchCounter : public Component {
public:
    Ref<Text> countText;
    SCENE_FIELDS(countText)
    SCENE_OPERATIONS(IncreaseCount)

    void IncreaseCount() {
        // Raised before it is written, so the first press shows 1. The third gives the label "3"
        // and the notification "Test_Count:  3" with "general_0: 3". The count is a plain member
        // and begins at 0 with each new component.
        const std::string count = countText->text = std::to_string(++touchCount);
        const NotificationManager& reminders = world().instance<NotificationManager>();
        // The check runs before the new notification is scheduled, so it cannot see the one from
        // this press.
        reminders.get<NotificationReciveChecking>().CheckForTrigger();
        reminders.get<NotificationSchedule>().ScheduleNotification(reminders.title, "Test_Count:  " + count, 1, 20,
                                                                   "general_0: " + count);
    }

private:
    int touchCount = 0;
};
REGISTER_COMPONENT(TouchCounter)

class LoadTest : public Component {
public:
    Template cubePrefab;
    SCENE_FIELDS(cubePrefab)

private:
    void onStart() override { world().instantiate(cubePrefab); }
};
REGISTER_COMPONENT(LoadTest)

class LoadingEnvironment : public Component {
public:
    Template prefabPath;
    Ref<Object> chapter;
    SCENE_FIELDS(prefabPath, chapter)

    Ref<Object> objectLoaded;

private:
    void onStart() override {
        // The copy is made under chapter first and only then handed to place, the one step that a
        // derived class changes.
        objectLoaded = world().instantiate(prefabPath, chapter.get());
        place(*objectLoaded);
    }
    virtual void place(Object& copy) {
        copy.setLocalPose({});
        copy.setLocalScale(vec3(1));
    }
};
REGISTER_COMPONENT(LoadingEnvironment)

class LoadingResourceTest : public LoadingEnvironment {
    // The base version is not called, so only the position is set: the copy keeps the rotation and
    // scale with which it was made.
    void place(Object& copy) override { copy.setPosition(object().position()); }
};
REGISTER_COMPONENT(LoadingResourceTest)

}  // namespace bloom
