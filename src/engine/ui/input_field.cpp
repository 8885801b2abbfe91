/*
 * Takes the letters and keys that Input gathered in a frame and edits `text` while the field has
 * focus. onLateUpdate then copies the result to the label and places the caret, so changes made
 * during the update show in the same frame.
 */
#include "engine/ui/input_field.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(InputField)

void InputField::setFocus(bool focus) {
    // Acts on a change alone, so disabling an unfocused field leaves the shared enteringText flag
    // to whichever field holds it.
    if (focus != focused_) world().system<Input>().enteringText = focused_ = focus;
}

void InputField::enter(const std::string& typed) {
    std::u32string letters = decodeUtf8(text);
    for (const char32_t code : decodeUtf8(typed)) {
        const bool hasRoom = characterLimit <= 0 || int(letters.size()) < characterLimit;
        // What is typed here ends up in rich text, where an angle bracket could open a tag.
        const bool printable = code >= ' ' && code != '<' && code != '>' && label->font().has(code);
        if (code == '\b' && !letters.empty()) letters.pop_back();
        if (printable && hasRoom) letters += code;
    }
    // The exchange hands back the old text, which is compared with the new, so a rejected letter
    // raises no event.
    if (std::exchange(text, encodeUtf8(letters)) != text) onChanged.invoke();
}

void InputField::onUpdate() {
    if (!focused_) return;
    Input& input = world().system<Input>();
    // Set again each frame, because another field losing focus clears it.
    input.enteringText = true;
    if (!input.typed().empty()) enter(input.typed());
    if (input.keyPressed(Key::confirm)) {
        setFocus(false);
        onSubmit.invoke();
    } else if (input.keyPressed(Key::back) ||
               (input.pointerPressed() && world().system<Canvases>().handlerAt(input.pointer()) != this)) {
        setFocus(false);
    }
}

void InputField::onLateUpdate() {
    label->text = text;
    if (placeholder) placeholder->setActive(text.empty() && !focused_);
    if (!caret) return;
    caret->setActive(focused_ && std::fmod(world().realTime(), 1) < 0.6);
    const Area letters = label->lettersArea();
    setScreenPosition(caret, placementOf(label->object()).toScreen({letters.high.x + 4, letters.centre().y}));
}

}  // namespace engine
