#pragma once

#include "engine/ui/text.h"
#include "engine/world/scene_instance.h"

namespace bloom {

using namespace engine;

// A piece of advice on the loading panel, before the levels that have one.
class LoadingTextHandler : public Component, public SceneInstance<LoadingTextHandler> {
public:
    std::vector<std::string> hintStrings;
    Ref<Object> hintText;  // has the text on it or below it
    SCENE_FIELDS(hintStrings, hintText)

    void ShowHint();

private:
    void onLoad() override;
};

}  // namespace bloom
