#include "core/services/narration.h"

#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/errors.h"
#include "engine/platform/preferences.h"

namespace bloom {

REGISTER_COMPONENT(narrationLevel)
REGISTER_COMPONENT(narrationHandler)

void narrationLevel::onLoad() {
    // showLine reads element 0 without a check, so an empty list has to be refused at load.
    if (narratorElements.empty()) throw ContentError("a narration needs at least one line");
}

void narrationLevel::onEnable() {
    Object& box = world().instance<ReferenceManager>()->_narrationHandler;
    // Must be set before the box is shown, since the handler's onEnable reads it straight away.
    box.get<narrationHandler>()._nL = this;
    box.get<narrationHandler>().stringLength = narratorElements.size();
    box.hide();  // it may still be up, if the last narration's end is what starts this one
    box.show();
}

void narrationHandler::onEnable() {
    j = 0;
    controller->hide();
    narrationMenu->show();
    showLine();
}

void narrationHandler::showLine() {
    const narratorClass& line = _nL->narratorElements[j];
    const std::string& who = line.narrator;
    // These spellings, matched exactly, stand for the player's character: the name shown is the
    // saved one, and the talk flag goes on.
    const bool mother = who == "Girl" || who == "Mother" || who == "Amanda" || who == "AMANDA";
    narratorText->text = mother ? world().service<Preferences>().getString("player") : who;
    if (Object* tag = narratorText->object().parent()) tag->setActive(!narratorText->text.empty());
    if (momBlend) world().instance<ReferenceManager>()->momBlend->get<Animator>().setFlag("talk", mother);
    // Ends the typing of an earlier line, or two routines would write to the same text.
    stopRoutines();
    start(type(who, line.conversationString));
}

// The strings are taken by value because the routine runs on after showLine has returned.
Routine narrationHandler::type(std::string speaker, std::string line) {
    nextEnable = false;
    typingAudio->play();
    narrationText->text = line;
    if (displayBox) displayBox->text = "<b>" + speaker + " :</b>  " + line;
    const int length = narrationText->letterCount();
    for (int shown = 0; shown <= length; ++shown) {
        narrationText->shownLetters = shown;
        // The speaker's part shows from the start: with 40 letters in all and 30 in the line, it
        // begins at 10.
        if (displayBox) displayBox->shownLetters = displayBox->letterCount() - length + shown;
        co_await seconds(0.01F);
    }
    nextEnable = true;
    typingAudio->stop();
}

void narrationHandler::nextString() {
    if (!nextEnable) return;
    world().instance<mainMenuAudio>()->clickSoundPlay();
    if (++j < _nL->narratorElements.size()) {
        showLine();
        _nL->narratorElements[j]._stringEvent.invokeOnce();
        return;
    }
    // The menu is hidden before the event is raised, so if it is active afterwards, a listener has
    // opened it again.
    narrationMenu->hide();
    _newEvent.invokeOnce();
    if (narrationMenu->activeSelf()) return;  // a listener began the next narration
    controller->show();
    object().hide();
}

// Types its text out once, and then shows a button.
class typeWiter : public Component {
public:
    Ref<Text> textReal;
    Ref<Object> okBtn;
    SCENE_FIELDS(textReal, okBtn)

private:
    void onEnable() override { textReal->shownLetters = 0; }
    void onStart() override { start(type()); }

    Routine type() {
        while (textReal->shownLetters < textReal->letterCount()) {
            ++textReal->shownLetters;
            co_await seconds(0.0005F);
        }
        okBtn->show();
    }
};
REGISTER_COMPONENT(typeWiter)

}  // namespace bloom
