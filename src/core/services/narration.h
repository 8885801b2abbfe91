#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace bloom {

using namespace engine;

struct narratorClass {
    std::string narrator, conversationString;
    Event _stringEvent;  // when a tap brings this line on; never for the first
    SCENE_FIELDS(narrator, conversationString, _stringEvent)
};

// The lines of one narration. Showing its object starts it.
class narrationLevel : public Component {
public:
    std::vector<narratorClass> narratorElements;
    SCENE_FIELDS(narratorElements)

private:
    void onLoad() override;
    void onEnable() override;
};

// The box that types a narration out, line by line, while the controls are away.
class narrationHandler : public Component {
public:
    Ref<Text> narrationText, narratorText;
    OptionalRef<Text> displayBox;  // speaker and line in one
    Ref<Object> narrationMenu, controller;
    Ref<AudioSource> typingAudio;
    bool momBlend = false;  // the posed mother talks along
    Event _newEvent;        // once, after the last line
    // Portraits of the speakers, which the box does not show.
    OptionalRef<Object> motherImage, docImage, receptionistImage, femaleDocImage, dadImage, wifeImage;
    std::string currentText, choice;
    SCENE_FIELDS(narrationText, narratorText, displayBox, narrationMenu, controller, typingAudio, momBlend, _newEvent,
                 motherImage, docImage, receptionistImage, femaleDocImage, dadImage, wifeImage, currentText, choice)
    SCENE_OPERATIONS(nextString)

    Ref<narrationLevel> _nL;
    std::size_t stringLength = 0;  // lines of the narration in play
    bool nextEnable = true;        // the line is all there, and a tap is accepted

    void nextString();

private:
    void onEnable() override;
    void showLine();
    Routine type(std::string speaker, std::string line);

    std::size_t j = 0;
};

}  // namespace bloom
