// Conversations in speech bubbles, typed out a line at a time.
#pragma once

#include "engine/audio/audio_source.h"

namespace bloom {

using namespace engine;

// One line, written as `Speaker: what they say`, with an optional `_stringEvent` beside it. "Mother" and "AMANDA" are
// the player's character, and {name} in the text is what the player has called her.
struct ChatClass {
    std::string chatString, chatter;
    Event _stringEvent;  // fires once, when the line is shown; never for the first line

    bool isMothers() const { return chatter == "Mother" || chatter == "AMANDA"; }
};
void readField(const Value& value, ChatClass& line);

// One conversation. Showing its object, or enabling it, begins it.
class LevelChatter : public Component {
public:
    std::vector<ChatClass> chatClassElements;
    bool noCharacter = true;                        // only bubbles, over whatever the level has set up
    bool bubbleChat = false;                        // on the cut-scenes' controller
    OptionalRef<Object> chatPosition, levelObject;  // for a chat with actors of its own
    // Who is talking. A bubble finds its speaker's head on the screen, and only the speaker's mouth moves.
    OptionalRef<Object> mother, other;
    // Cameras to cut to for her lines and for the other's, from the second line on.
    OptionalRef<Object> motherShot, otherShot;
    SCENE_FIELDS(chatClassElements, noCharacter, bubbleChat, chatPosition, levelObject, mother, other, motherShot,
                 otherShot)
    SCENE_OPERATIONS(cutAway)

    void cutTo(bool mothersLine);
    void cutAway();  // back to the level's own camera, until the next line

private:
    void onLoad() override;
    void onEnable() override;
};

// Shows a conversation while its object is active.
class ChatController : public Component {
public:
    Ref<Object> fatherPos, motherPos, chatCam, chatBox, rightChat, leftChat, rightPos, leftPos, tapToContinueChat;
    OptionalRef<Object> rightCharacter, leftCharacter, levelObject;
    Ref<AudioSource> typingAudio;
    bool noCharacter = false;
    bool invert = false;      // the mother gets the left bubble
    bool lateVolume = false;  // the next conversation begins with a moment of quiet
    Event _endEvent;          // emptied when it fires
    SCENE_FIELDS(fatherPos, motherPos, chatCam, chatBox, rightChat, leftChat, rightPos, leftPos, tapToContinueChat,
                 rightCharacter, leftCharacter, levelObject, typingAudio, noCharacter, invert, lateVolume, _endEvent)
    SCENE_OPERATIONS(NextString)

    Ref<LevelChatter> _LC;
    // The texts and speakers' labels of the bubbles, found in them unless the scene gives them.
    OptionalRef<Object> rightText, leftText, rightChatterName, LeftChatterName;

    void NextString();
    int lineShown() const { return j; }
    void ScaleBackRight();
    void ScaleBackLeft();
    void ActivateListener();
    void UpdateCameraPos();

    int i = 0;  // lines in the conversation
    std::string chatText, chatter;

private:
    void onLoad() override;
    void onEnable() override;
    void onLateUpdate() override;
    void onDisable() override;

    ChatClass& line() const { return _LC->chatClassElements[j]; }
    Object& bubbleOf(bool mother) const { return mother != invert ? rightChat : leftChat; }
    Object* speaker(bool mother) const;
    void showLine(bool first);
    void putAway(Object& bubble);
    void turnTo(float seconds);
    Routine typeWriterText(Ref<Object> currentTextBox);
    Routine Ending();

    int j = 0;
    bool ending = false;
    std::string currentChatter;
    std::vector<Tween> moves;
};

}  // namespace bloom
