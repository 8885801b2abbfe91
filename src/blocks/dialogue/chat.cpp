/*
 * Runs a conversation line by line between two speech bubbles. The level's component hands itself
 * and its settings to a shared controller and then shows that controller's object, which opens the
 * first line. Each press moves one index forward, and the current text, speaker, bubble and camera
 * are all worked out from the line at that index. A press on the last line starts the ending,
 * which finally hides the controller's own object.
 */
#include "blocks/dialogue/chat.h"

#include "blocks/characters/face.h"
#include "blocks/dialogue/speech_bubble.h"
#include "core/services/instruction_line.h"
#include "core/services/object_references.h"
#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/base/errors.h"
#include "engine/platform/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bloom {
namespace {

constexpr float secondsPerLetter = 0.01F;

// Empty for a speaker who has no label of their own.
std::string labelOf(const ChatClass& line, const std::string& player) {
    static const std::map<std::string, std::string> labels{
        {"Father", "DAVID"},
        {"DAVID", "DAVID"},
        {"David", "DAVID"},
        {"Gynecologist", "GYNECOLOGIST"},
        {"GYNECOLOGIST", "GYNECOLOGIST"},
        {"Receptionist", "RECEPTIONIST"},
        {"RECEPTIONIST", "RECEPTIONIST"},
        {"Radiologist", "RADIOLOGIST"},
        {"RADIOLOGIST", "RADIOLOGIST"},
    };
    if (line.isMothers()) return player;
    const auto found = labels.find(line.chatter);
    return found == labels.end() ? "" : found->second;
}

// The search goes on after the inserted name, so a name that itself contains the mark is not
// replaced again and cannot loop for ever.
std::string withName(std::string text, const std::string& player) {
    const std::string mark = "{name}";
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + player.size()))
        text.replace(at, mark.size(), player);
    return text;
}

// A missing person, or one without a face, is passed over. True and false set the mouth for a
// line, and an empty value withdraws the chat's say when the controller is disabled.
void setSpeaking(Object* person, std::optional<bool> speaking) {
    if (auto* face = person ? person->tryGet<Face>() : nullptr) face->speaking = speaking;
}

void gesture(Object* person, std::string_view trigger) {
    if (auto* animator = person ? person->tryGet<Animator>() : nullptr) animator->trigger(trigger);
}

}  // namespace

// The first key that is not the event becomes the speaker and its text the line; a second such key
// is an error.
void readField(const Value& value, ChatClass& line) {
    for (const Value& entry : value.map()) {
        if (entry.key() == "_stringEvent") {
            readField(entry, line._stringEvent);
        } else if (line.chatter.empty()) {
            line.chatter = entry.key();
            line.chatString = entry.text();
        } else {
            entry.fail("a line has one speaker; is there a comma outside quotes?");
        }
    }
    if (line.chatter.empty()) value.fail("expected Speaker: what they say");
}

void LevelChatter::onLoad() {
    // The controller reads the first line without checking that there is one, so an empty
    // conversation is refused here.
    if (chatClassElements.empty()) throw ContentError("a conversation needs a line");
    if (!noCharacter && !chatPosition) throw ContentError("a chat with actors needs a chatPosition");
}

void LevelChatter::onEnable() {
    const auto refs = world().instance<ReferenceManager>();
    Object& chatControl = bubbleChat ? refs->BubbleChatCtrl : refs->ChatControl;
    auto& CHC = chatControl.get<ChatController>();
    if (!noCharacter) chatControl.setPosition(chatPosition->position());
    // A conversation without a level object leaves the controller's own in place.
    if (!noCharacter && levelObject) CHC.levelObject = levelObject;
    CHC.noCharacter = noCharacter;
    CHC._LC = this;
    // This comes last because showing the controller runs its onEnable, which already reads the
    // conversation and noCharacter set above.
    chatControl.show();
}

// With both shots given, exactly one is active after each call. The controller calls this only
// when moving on, so the opening line keeps the level's camera.
void LevelChatter::cutTo(bool mothersLine) {
    if (motherShot) motherShot->setActive(mothersLine);
    if (otherShot) otherShot->setActive(!mothersLine);
}

void LevelChatter::cutAway() {
    if (motherShot) motherShot->hide();
    if (otherShot) otherShot->hide();
}
REGISTER_COMPONENT(LevelChatter)

void ChatController::onLoad() {
    for (auto [bubble, text, label] :
         {std::tuple{&rightChat, &rightText, &rightChatterName}, std::tuple{&leftChat, &leftText, &LeftChatterName}}) {
        if (!*text) *text = (*bubble)->below("Line");
        if (!*label) *label = (*bubble)->below("Speaker");
    }
}

void ChatController::ActivateListener() { world().system<Audio>().volume = 1; }
void ChatController::ScaleBackRight() { moves.push_back(tweenScale(rightChat, vec3(1), 0.1F)); }
void ChatController::ScaleBackLeft() { moves.push_back(tweenScale(leftChat, vec3(1), 0.1F)); }

void ChatController::onEnable() {
    const auto refs = world().instance<ReferenceManager>();
    if (const auto instructions = world().instance<InstructionsController>()) instructions->DisappearInstruction();
    // Taking the flag and clearing it in one step keeps the quiet to a single conversation; the
    // volume returns after 1.5 seconds.
    if (std::exchange(lateVolume, false)) {
        world().system<Audio>().volume = 0;
        after(1.5F, [this] { ActivateListener(); });
    }
    chatCam->setActive(!noCharacter);
    if (!noCharacter) {
        rightCharacter->placeAt(rightPos);
        leftCharacter->placeAt(leftPos);
        rightCharacter->show();
        leftCharacter->show();
    }
    refs->fpsCanvas->hide();
    refs->miniMap->hide();
    refs->thirdPersonCam->hide();

    // Both bubbles start small and transparent, so that whichever speaks first can swell and fade
    // in.
    for (Object* bubble : {rightChat.get(), leftChat.get()}) {
        bubble->setLocalScale({0.5F, 0.5F, 0.4F});
        bubble->get<Group>().fadeTo(0, 0);
        bubble->get<Group>().alpha = 0;
    }
    // The index has to be reset before turnTo and showLine, which both look up the current line
    // through it.
    j = 0;
    i = int(_LC->chatClassElements.size());
    ending = false;
    turnTo(0);
    showLine(true);
    chatBox->show();
}

void ChatController::NextString() {
    // Presses during the ending are dropped, so it cannot be started twice.
    if (ending || !running()) return;
    typingAudio->stop();
    world().instance<mainMenuAudio>()->clickSoundPlay();
    // With three lines, the press made while index 2 is showing ends the chat.
    if (j + 1 == i) {
        ending = true;
        if (!noCharacter) world().instance<ObjectReferences>()->fadeIn->show();
        start(Ending());
        return;
    }
    ++j;
    // The previous line's typing must stop before showLine starts its own, or the old routine
    // would go on changing the letters and the mouths.
    stopRoutines();
    showLine(false);
    // This has to follow showLine, which kills and empties the list of running moves; put in
    // earlier, the shrinking would be stopped as soon as it began.
    putAway(bubbleOf(!line().isMothers()));
    // Two lines running by the same speaker leave the camera and the gestures alone.
    if (line().chatter != currentChatter) UpdateCameraPos();
    _LC->cutTo(line().isMothers());
    line()._stringEvent.invokeOnce();
}

// The first line swells a little and quickly; each later one swells more. Hers on the right takes a moment longer.
void ChatController::showLine(bool first) {
    // Moves left from the last line are stopped first, so that a bubble called back quickly is not
    // shrunk and swollen at once.
    for (const Tween& move : std::exchange(moves, {})) move.kill();
    chatText = line().chatString;
    chatter = line().chatter;
    // Her bubble is the right one unless inverted, and the other speaker gets the opposite side,
    // by the same rule as bubbleOf.
    const bool hersOnTheRight = line().isMothers() && !invert, right = line().isMothers() != invert;
    Object& bubble = bubbleOf(line().isMothers());
    bubble.show();
    bubble.get<Group>().fadeTo(1, first && hersOnTheRight ? 0.5F : 0.4F);
    const float swell = first ? 1.1F : 1.2F, seconds = first ? 0.25F : (hersOnTheRight ? 0.5F : 0.4F);
    moves.push_back(tweenScale(bubble, vec3(swell), seconds).then([this, right] {
        if (right)
            ScaleBackRight();
        else
            ScaleBackLeft();
    }));

    // The label shows only a name she has been given; a line that names her is never left with a gap.
    const std::string player = world().service<Preferences>().getString("player");
    const std::string label = labelOf(line(), player);
    Object& tag = right ? rightChatterName : LeftChatterName;
    // A speaker without a label leaves the tag's text as it stands. For the mother the text is
    // written even when empty, which hides the tag below.
    if (!label.empty() || line().isMothers()) tag.below("Label").get<Text>().text = label;
    tag.setActive(!tag.below("Label").get<Text>().text.empty());  // no empty name tag over a line
    tag.get<Image>().tint = Colour::hex(line().isMothers() ? 0xf5818a : 0x5cbfb4);
    Object& currentTextBox = right ? rightText : leftText;
    currentTextBox.get<Text>().text = withName(chatText, player.empty() ? "AMANDA" : player);
    start(typeWriterText(currentTextBox));
}

// Shrinks the bubble to the half size at which bubbles begin, ready to swell again, and records
// the move so that the next line can stop it.
void ChatController::putAway(Object& bubble) {
    // Across a cut it would hang over the wrong head.
    bubble.get<Group>().fadeTo(0, _LC->motherShot || _LC->otherShot ? 0 : 0.4F);
    moves.push_back(tweenScale(bubble, vec3(0.5F), 0.4F));
}

// The camera rig's animator is told whose turn it is, and the camera glides to watch each speaker from where the other
// one stands.
void ChatController::UpdateCameraPos() {
    if (auto* rig = tryGet<Animator>(); rig && !noCharacter) {
        rig->enable();
        rig->trigger(line().isMothers() ? "mother" : "father");
    }
    turnTo(0.5F);
}

// Records the speaker, so that the next line can tell whether the turn has changed, and sets both
// people's gestures. These also play in a chat without actors, which returns before the camera is
// touched.
void ChatController::turnTo(float seconds) {
    currentChatter = line().chatter;
    const bool mother = line().isMothers();
    gesture(speaker(mother), "chat");
    gesture(speaker(!mother), "idle");
    if (noCharacter) return;
    // The stations are crossed: while the mother talks, the camera stands at the father's place
    // and so faces her.
    const Pose station = (mother ? fatherPos : motherPos)->pose();
    // With no time to glide, as at the opening, the camera is put in place at once.
    if (seconds == 0) chatCam->setPose(station);
    tweenPosition(chatCam, station.position, seconds, Ease::inOutSine);
    tweenRotation(chatCam, station.rotation, seconds, Ease::inOutSine);
}

// With actors the mother is the right-hand character, whatever invert says about the bubbles.
// Without them the people come from the conversation and may be null, so callers have to check.
Object* ChatController::speaker(bool mother) const {
    if (!noCharacter) return (mother ? rightCharacter : leftCharacter).get();
    return _LC ? (mother ? _LC->mother : _LC->other).get() : nullptr;
}

Routine ChatController::typeWriterText(Ref<Object> currentTextBox) {
    auto& text = currentTextBox->get<Text>();
    const bool mother = line().isMothers();
    const int letters = text.letterCount();
    setSpeaking(speaker(mother), true);
    setSpeaking(speaker(!mother), false);
    tapToContinueChat->hide();
    typingAudio->play();
    // Time decides how many letters show, not the frame count: 50 letters take half a second, and
    // a frame of 0.02 seconds adds two.
    for (float typing = 0; typing < static_cast<float>(letters) * secondsPerLetter; typing += deltaTime()) {
        text.shownLetters = static_cast<int>(typing / secondsPerLetter);
        co_await nextFrame();
    }
    // The loop stops short of the full count, so the limit is lifted here to show the whole text.
    text.shownLetters = -1;
    tapToContinueChat->show();
    typingAudio->stop();
    // For 50 letters the mouth moves for another 0.8 + 1.5 = 2.3 seconds, unless the next line
    // stops the routine.
    co_await seconds(0.8F + static_cast<float>(letters) * 0.03F);  // saying it takes longer than typing it
    setSpeaking(speaker(mother), false);
}

// The bubble is placed again each frame, as speaker and camera may both move. With no speaker
// given it stays where it is.
void ChatController::onLateUpdate() {
    const bool mother = line().isMothers();
    if (const Object* person = speaker(mother)) placeBubble(bubbleOf(mother), *person);
}

Routine ChatController::Ending() {
    co_await endOfFrame();
    _LC->cutAway();
    gesture(speaker(line().isMothers()), "idle");
    _endEvent.invokeOnce();
    chatBox->hide();
    if (!noCharacter) {
        const auto props = world().instance<ObjectReferences>();
        props->fadeIn->hide();
        props->fadeOut->show();
        if (levelObject) levelObject->show();
        rightCharacter->hide();
        leftCharacter->hide();
    }
    world().instance<ReferenceManager>()->fpsCanvas->show();
    // Hiding its own object comes last, since that disables this component and lets go of the
    // speakers' faces.
    object().hide();
}

void ChatController::onDisable() {
    for (const bool mother : {true, false}) setSpeaking(speaker(mother), std::nullopt);
}
REGISTER_COMPONENT(ChatController)

}  // namespace bloom
