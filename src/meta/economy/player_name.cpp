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

    void UpdateName() {
        Preferences& saved = world().service<Preferences>();
        for (const Ref<InputField>& field : playerName) {
            const bool blank = field->text.find_first_not_of(' ') == std::string::npos;
            saved.setString("player", blank ? defaultName : field->text);
            if (!blank) saved.setInt("updated", 1);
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
