// Tap the carpet and the vacuum cleaner goes there, swallowing the litter that it touches.
#pragma once

#include "engine/render/camera.h"

namespace bloom {

using namespace engine;

class VacuumCleaning : public Component {
public:
    Ref<Object> suction;        // a trigger tagged "empty"
    float suctionSpeed = 0.3F;  // the share of its way that litter flies each frame
    std::vector<Ref<Object>> trashObjects;
    Event _doneEvent;  // at every piece from 95 % on
    SCENE_FIELDS(suction, suctionSpeed, trashObjects, _doneEvent)

    int cleaningCount = 0;

    static inline Ref<VacuumCleaning> Instance;
    // The vacuum of this world, if there is one.
    static VacuumCleaning* _instance(World& world);

    void CheckCleanCount();

private:
    void onStart() override;
    void onUpdate() override;
    float showProgress();

    Ref<Object> progressBarMain;
    int numberOfDirtObjects = 0;
    long a = 0;  // the percentage shown
};

class TrashObjectsMovement : public Component {
public:
    bool notPicked = true;

    void onTriggerEnter(Object& other) override;

private:
    void onStart() override;
    void onUpdate() override;

    Ref<Object> suctionArea;
    float suctionSpeed = 0;
};

// Sends this object's navigation agent to the point last touched.
class MoveToClickPoint : public Component {
public:
    Ref<Camera> rayCam;
    SCENE_FIELDS(rayCam)

private:
    void onUpdate() override;

    bool touched = false;
};

}  // namespace bloom
