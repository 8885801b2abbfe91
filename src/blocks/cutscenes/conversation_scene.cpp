// The couple talk somewhere in the house before a level begins.
#include "blocks/dialogue/chat.h"
#include "core/services/object_references.h"
#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

class ConversationScene : public Component {
public:
    Ref<Object> momPos, husbandPos, chatCam, levelObject;
    Ref<LevelChatter> _LC;
    OptionalRef<Object> blanket, book;
    Ref<Object> talkIKActivator;  // what they look at and hold
    SCENE_FIELDS(momPos, husbandPos, chatCam, levelObject, _LC, blanket, book, talkIKActivator)

    // The talk is over: a fade, and then the level.
    void ChatDone() {
        world().instance<ObjectReferences>()->fadeIn->show();
        start(Waiting());
    }

protected:
    virtual void stage() {}  // the two are in place, and the talk is about to begin
    Animator& mother() const { return momBlend->get<Animator>(); }
    Animator& father() const { return fatherModel->get<Animator>(); }

    Ref<ChatController> _CHC;

    void setUp() {
        const auto refs = world().instance<ReferenceManager>();
        momBlend = refs->momBlend;
        fatherModel = refs->husbandCharacter;
        _CHC = refs->BubbleChatCtrl->get<ChatController>();
        _CHC->lateVolume = true;
        momBlend->placeAt(momPos);
        fatherModel->placeAt(husbandPos);
        refs->fpsCanvas->hide();
        refs->miniMap->hide();
        momBlend->show();
        fatherModel->show();
        stage();
        talkIKActivator->show();
        if (blanket) blanket->show();
        chatCam->show();
        _LC->enable();
        _CHC->_endEvent.add(this, [this] { ChatDone(); });
        start(takeTurns());
    }

private:
    void onStart() override { setUp(); }

    // Whoever speaks gestures, and the other listens.
    Routine takeTurns() {
        while (_CHC->running()) {
            const bool hers = _LC->chatClassElements[_CHC->lineShown()].isMothers();
            mother().trigger(hers ? "chat" : "idle");
            father().trigger(hers ? "idle" : "chat");
            co_await nextFrame();
        }
        mother().trigger("idle");
        father().trigger("idle");
    }

    Routine Waiting() {
        const auto props = world().instance<ObjectReferences>();
        co_await seconds(1.5F);
        talkIKActivator->hide();
        fatherModel->hide();
        momBlend->hide();
        if (blanket) blanket->hide();
        if (book) book->hide();
        _LC->disable();
        props->fadeOut->show();
        props->fadeIn->hide();
        levelObject->show();
        chatCam->hide();
        co_await seconds(1.5F);
        props->fadeOut->hide();
    }

protected:
    Ref<Object> momBlend, fatherModel;
};

// From the fourth on, she is a little taller beside him.
constexpr float grownUp = 1.15F;

// She is reading in an armchair. This one is set up as soon as it is made, before the level's first frame.
class Scene2_CutScene : public ConversationScene {
    void onCreate() override { setUp(); }
    void onStart() override {}
    void stage() override {
        mother().raiseFlag("read");
        mother().raiseFlag("talkSit");
        father().raiseFlag("talk");
    }
};
REGISTER_COMPONENT(Scene2_CutScene)

// He sits and she stands.
class Scene3_CutScene : public ConversationScene {
    void stage() override { father().raiseFlag("sitting"); }
};
REGISTER_COMPONENT(Scene3_CutScene)

// He sits with a book in the study.
class Scene4_CutScene : public ConversationScene {
public:
    OptionalRef<Object> ikactivatorBook;  // what he holds open
    OptionalRef<Object> studyRoomDoor;    // swung open, where the study has a door
    OptionalRef<Object> magazine;         // put away
    SCENE_FIELDS_AFTER(ConversationScene, ikactivatorBook, studyRoomDoor, magazine)

private:
    void stage() override {
        momBlend->setLocalScale(vec3(grownUp));
        father().raiseFlag("sitting");
        _CHC->invert = true;
        if (ikactivatorBook) ikactivatorBook->show();
        if (studyRoomDoor)
            studyRoomDoor->setLocalRotation(studyRoomDoor->localRotation() * quat(glm::radians(vec3(0, 110, 0))));
        if (magazine) magazine->hide();
    }
};
REGISTER_COMPONENT(Scene4_CutScene)

// Both sit.
class Scene5_CutScene : public ConversationScene {
    void stage() override {
        momBlend->setLocalScale(vec3(grownUp));
        mother().raiseFlag("sitting");
        father().raiseFlag("sitting");
        _CHC->invert = true;
    }
};
REGISTER_COMPONENT(Scene5_CutScene)

// She is in bed, with no bump yet, and he sits on its edge.
class Scene7_CutScene : public ConversationScene {
public:
    OptionalRef<Object> momLayTalkActivator, fatherBedTalkActivator;  // where each looks and holds, in bed
    SCENE_FIELDS_AFTER(ConversationScene, momLayTalkActivator, fatherBedTalkActivator)

private:
    void stage() override {
        setBlendShape(mother().object(), "belly", 0);
        momBlend->setLocalScale(vec3(grownUp));
        mother().raiseFlag("laying");
        father().raiseFlag("sittingBed");
        _CHC->invert = true;
        if (momLayTalkActivator) momLayTalkActivator->show();
        if (fatherBedTalkActivator) fatherBedTalkActivator->show();
    }
};
REGISTER_COMPONENT(Scene7_CutScene)

// In these two, both stand.
class Scene6_CutScene : public ConversationScene {
    void stage() override { momBlend->setLocalScale(vec3(grownUp)); }
};
REGISTER_COMPONENT(Scene6_CutScene)
class Scene8_CutScene : public ConversationScene {
    void stage() override { momBlend->setLocalScale(vec3(grownUp)); }
};
REGISTER_COMPONENT(Scene8_CutScene)

}  // namespace bloom
