#include "core/interaction/glow.h"
#include "engine/physics/collider.h"

namespace bloom {

// Moves plates from the dirty pile through the suds to the rack, a step for each button press or clip event.
class DishCleaning : public Component {
public:
    int Dirty_Plates_Counter = 0;  // the dirty plate shown last
    int Soap_Plates_Counter = 0, Rack_Plates_Counter = 0;
    std::vector<Ref<Object>> Dirty_Plates, Soap_Plates, Rack_Plates;
    Event Dish_CleaningFinished;
    SCENE_FIELDS(Dirty_Plates_Counter, Soap_Plates_Counter, Rack_Plates_Counter, Dirty_Plates, Soap_Plates, Rack_Plates,
                 Dish_CleaningFinished)
    SCENE_OPERATIONS(Plate_Dirty_Pick, Plate_Soap_Place, Plate_Place_Rack)

    void Plate_Dirty_Pick() {
        Object* plate = showPlate(Dirty_Plates, ++Dirty_Plates_Counter);
        if (!plate) return;
        if (auto* glow = plate->tryGet<GlowingMaterial_Setting>()) glow->Add_Glowing();
        plate->get<BoxCollider>().enable();
    }

    void Plate_Soap_Place() { showPlate(Soap_Plates, Soap_Plates_Counter++); }

    void Plate_Place_Rack() {
        constexpr int fullRack = 4;
        if (showPlate(Rack_Plates, Rack_Plates_Counter) && ++Rack_Plates_Counter == fullRack)
            Dish_CleaningFinished.invoke();
    }

private:
    static Object* showPlate(const std::vector<Ref<Object>>& plates, int index) {
        if (std::size_t(index) >= plates.size()) return nullptr;
        plates[std::size_t(index)]->show();
        return plates[std::size_t(index)].get();
    }
};
REGISTER_COMPONENT(DishCleaning)

}  // namespace bloom
