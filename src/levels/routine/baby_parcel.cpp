#include <fmt/format.h>

#include "core/flow/level_conductor.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "levels/kit/level_script.h"

namespace bloom {

// How the unpacking instruction speaks of a thing in the parcel, and where it goes.
class babyObjectDescription : public Component {
public:
    std::string objName;  // the object's own name when empty
    std::string objDescription;
    SCENE_FIELDS(objName, objDescription)
};
REGISTER_COMPONENT(babyObjectDescription)

// The baby things that she bought on the tablet come in a parcel, and she puts each in its place in the nursery.
class level17Script : public LevelScript {
public:
    Ref<Object> initPos, parcelBox, parcelBoxHand, parcelDummy, parcelRoom;
    std::vector<Ref<Object>> totalProducts, placedProducts;  // by product index, as in the shop; index 0 is nobody's
    SCENE_FIELDS(initPos, parcelBox, parcelBoxHand, parcelDummy, parcelRoom, totalProducts, placedProducts)

    // The parcel holds as many things as the shop's credit buys.
    static constexpr int parcelRoomFor = 4;

private:
    void onCreate() override {
        for (const Ref<Object>& item : totalProducts) item->hide();
        auto& saved = world().service<Preferences>();
        for (int a = 1; a < std::ssize(totalProducts); ++a) {
            const std::string key = "BabyItem" + std::to_string(a);
            log::debug("{}value{}", key, saved.getInt(key));
            if (saved.getInt(key) != 1) continue;
            if (std::ssize(loadedProducts) == parcelRoomFor) {
                log::info("The parcel is full: {} stays behind", totalProducts[std::size_t(a)]->name);
                continue;
            }
            totalProducts[std::size_t(a)]->show();
            loadedProducts.push_back(totalProducts[std::size_t(a)]);
            arrayPlaced.push_back(a);
        }
    }

    void onStart() override {
        playFrom(initPos);
        parcelBox->show();
        start(bellRing());
        armPick(parcelBox, &level17Script::parcelBoxPicked);
        instruct("Go to the entrance door and pick the parcel box. ");
    }

    Routine bellRing() {
        co_await seconds(1);
        sounds().doorBellPlay();
    }

    void parcelBoxPicked() {
        disarmPick(parcelBox);
        instruct("Go to baby room & place the parcel on floor. ");
        parcelDummy->show();
        armEngage(parcelDummy, &level17Script::parcelPlaced);
    }

    Routine parcelPlaced() {
        sounds().pickUpSoundPlay();
        disarmEngage(parcelDummy);
        freeHands();
        parcelBoxHand->hide();
        parcelDummy->hide();
        parcelRoom->show();
        co_await seconds(1.5F);
        pickingCalled();
    }

    // Lights the next thing in the parcel, or ends the level when it is empty.
    void pickingCalled() {
        log::debug("parcelMomPicked");
        if (taskCount > 0) disarmPick(loadedProducts[std::size_t(taskCount - 1)]);
        if (taskCount == std::ssize(loadedProducts)) {
            start(levelCompleted());
            return;
        }
        Object& item = loadedProducts[std::size_t(taskCount)];
        armPick(item, &level17Script::pickedUp);
        const auto& about = item.get<babyObjectDescription>();
        instruct(fmt::format("Pick and put {} {}.", about.objName.empty() ? item.name : about.objName,
                             about.objDescription));
    }

    void pickedUp() {
        sounds().pickUpSoundPlay();
        Object& place = placedProducts.at(std::size_t(arrayPlaced[std::size_t(taskCount)]));
        place.show();
        armEngage(place, &level17Script::objectPlaced);
    }

    void objectPlaced() {
        sounds().pickUpSoundPlay();
        Object& place = placedProducts[std::size_t(arrayPlaced[std::size_t(taskCount)])];
        disarmEngage(place);
        place.get<MeshRenderer>().enable();
        loadedProducts[std::size_t(taskCount)]->get<pickableObject>().handChildObject->hide();
        freeHands();
        ++taskCount;
        pickingCalled();
    }

    Routine levelCompleted() {
        instruct("Tasks Completed");
        co_await seconds(2);
        conductor().loadHouseAd();
        succeed();
    }

    std::vector<Ref<Object>> loadedProducts;  // what the parcel holds, in unpacking order
    std::vector<int> arrayPlaced;             // and the product index of each
    int taskCount = 0;                        // how many of them are in their places
};
REGISTER_COMPONENT(level17Script)

}  // namespace bloom
