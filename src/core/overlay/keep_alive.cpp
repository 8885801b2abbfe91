#include "core/overlay/overlay.h"

namespace bloom {

bool keepFirstCopy(Component& component) {
    for (const Component* other : component.world().findAll<Component>()) {
        if (other == &component) break;
        if (typeid(*other) != typeid(component)) continue;
        component.object().destroy();
        return false;
    }
    component.object().keepAcrossScenes();
    return true;
}

// Each of these keeps one root alive across scene loads.
class DontDestroyScript : public Component {
    void onCreate() override { keepFirstCopy(*this); }
};
REGISTER_COMPONENT(DontDestroyScript)

class DontDestroyScript1 : public DontDestroyScript {};
REGISTER_COMPONENT(DontDestroyScript1)

}  // namespace bloom
