/*
 * Calls the listeners gathered for a press, then drops them.
 */
#include "blocks/minigames/action_relay.h"

namespace bloom {

REGISTER_COMPONENT(casualAction)

void casualAction::clickedCalled() {
    clickedEvent.invoke();
    clickedEvent.clear();
}

}  // namespace bloom
