#pragma once

#include "engine/ui/text.h"

namespace engine {

// One line of typed text. A tap gives it the caret; Enter or a tap elsewhere takes it away.
class InputField : public TouchHandler {
public:
    std::string text;
    int characterLimit = 0;  // 0 for none
    Ref<Text> label;
    OptionalRef<Object> placeholder;  // shown while it is empty
    OptionalRef<Object> caret;
    Event onChanged, onSubmit;  // the second is for Enter
    SCENE_FIELDS_AFTER(TouchHandler, text, characterLimit, label, placeholder, caret, onChanged, onSubmit)
    SCENE_OPERATIONS(focus)

    bool focused() const { return focused_; }
    void focus() { setFocus(true); }
    void onTap() override { focus(); }

private:
    void onUpdate() override;
    void onLateUpdate() override;
    void onDisable() override { setFocus(false); }
    void setFocus(bool focus);
    void enter(const std::string& typed);

    bool focused_ = false;
};

}  // namespace engine
