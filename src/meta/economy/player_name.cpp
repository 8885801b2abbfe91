/*
 * Keeps the typed name in the preferences and puts it back into the input fields at the next
 * start. UpdateName writes the name and, once something was typed, a flag; onStart reads both to
 * choose between the saved name and startingName.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"

namespace bloom {

using namespace engine;

// Lets the player name the mother.
class NameController : public Component {
public:
    std::vector<Ref<InputField>> playerName;
    std::string startingName = defaultName;
    SCENE_FIELDS(playerName, startingName)
    SCENE_OPERATIONS(UpdateName)

    std::string newName;  // the last name confirmed

    // With several fields the last one decides.
    void UpdateName() {
        Preferences& saved = world().service<Preferences>();
        for (const Ref<InputField>& field : playerName) {
            newName = field->text.empty() ? defaultName : field->text;
            saved.setString("player", newName);
            // An empty field stores the default name but leaves the flag as it was, so it stays
            // unset until something has been typed.
            if (!field->text.empty()) saved.setInt("updated", 1);
        }
    }

private:
    static constexpr const char* defaultName = "AMANDA";

    void onStart() override {
        const Preferences& saved = world().service<Preferences>();
        for (const Ref<InputField>& field : playerName) {
            field->characterLimit = 10;
            field->text = saved.getInt("updated") != 0 ? saved.getString("player") : startingName;
        }
    }
};
REGISTER_COMPONENT(NameController)

}  // namespace bloom
