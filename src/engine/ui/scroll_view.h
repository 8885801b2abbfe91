#pragma once

#include "engine/ui/widget.h"

namespace engine {

// Lets a finger or the mouse wheel slide `content`, a child with a larger rectangle, and lets it coast. Give the
// object a Group that clips to hide what lies outside.
class ScrollView : public TouchHandler {
public:
    Ref<Object> content;
    bool horizontal = false;
    SCENE_FIELDS(content, horizontal)
    SCENE_OPERATIONS(scrollTo)

    float fraction() const;  // 0 at the left or the top, 1 at the other end
    void scrollTo(float fraction);

    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    struct Travel {
        float done, whole;
    };

    void onUpdate() override;
    Travel travel() const;
    void slide(float distance);

    float speed_ = 0;
    bool held_ = false;
};

}  // namespace engine
