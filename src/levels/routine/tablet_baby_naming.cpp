#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "levels/kit/tablet.h"

namespace bloom {

// She takes her tablet to a seat to choose names; the naming app on its screen runs the rest.
class level16Script : public TabletSeat {
public:
    Ref<Object> babyNameButton, ipadInitPos;  // the app on the tablet's screen, and where the tablet lies
    SCENE_FIELDS_AFTER(TabletSeat, babyNameButton, ipadInitPos)

private:
    Object& appButton() const override { return babyNameButton; }

    void begin() override {
        tablet->setPosition(ipadInitPos->position());
        tablet->show();
        TabletSeat::begin();
    }
};
REGISTER_COMPONENT(level16Script)

// The naming app: one name from each list, then a question whether to keep them. The picks are kept at once, and
// the question is asked again a second after every pick once both sides have one.
class babyNameHandler : public Component {
public:
    struct Baby {
        std::string name;
        Ref<Object> babyNameButton, selectionHover;
        SCENE_FIELDS(name, babyNameButton, selectionHover)
    };
    std::vector<Baby> boyList, girlList;
    Ref<GamePlayManager> _gm;
    Ref<Object> startPopUp, donePopUp, loadingScreen;
    Ref<Text> sureText;
    SCENE_FIELDS(boyList, girlList, _gm, startPopUp, donePopUp, loadingScreen, sureText)
    SCENE_OPERATIONS(selectBoy, selectGirl, sureYes, sureNo)

    void selectBoy(int a) { select(boyList, a, "BoyName", _firsTimeBoy); }
    void selectGirl(int a) { select(girlList, a, "GirlName", _firstTimeGirl); }

    void sureYes() {
        sounds().clickSoundPlay();
        levelCompleted();
    }

    void sureNo() {
        sounds().clickSoundPlay();
        _count = 0;
        _firsTimeBoy = _firstTimeGirl = true;
        donePopUp->hide();
        for (auto* list : {&girlList, &boyList})
            for (const Baby& baby : *list) baby.selectionHover->hide();
    }

private:
    void onStart() override {
        start(loadingWait());
        _firsTimeBoy = _firstTimeGirl = true;
        for (auto* list : {&boyList, &girlList})
            for (const Baby& baby : *list) baby.selectionHover->hide();
        startPopUp->show();
    }

    void onUpdate() override { log::debug("count{}", _count); }

    void select(const std::vector<Baby>& list, int a, const std::string& key, bool& firstTime) {
        sounds().clickSoundPlay();
        if (&list == &boyList) log::info("Boy");
        for (const Baby& baby : list) baby.selectionHover->hide();
        const Baby& picked = list.at(std::size_t(a));
        picked.selectionHover->show();
        world().service<Preferences>().setString(key, picked.name);
        if (firstTime) ++_count;
        if (_count == 2) {
            asking.stop();
            asking = start(nameSelected());
        }
        firstTime = false;
    }

    Routine loadingWait() {
        loadingScreen->show();
        co_await seconds(1.5F);
        loadingScreen->hide();
    }

    Routine nameSelected() {
        co_await seconds(1);
        donePopUp->show();
        const auto& saved = world().service<Preferences>();
        sureText->text =
            fmt::format("You have selected '{}' & '{}' for your Girl. Do You Want to Continue with these Names?",
                        saved.getString("BoyName"), saved.getString("GirlName"));
    }

    void levelCompleted() {
        if (closing) return;  // a second tap on yes while the panel fades
        closing = true;
        _gm->ipadPanelSuccess();
        object().hide();
    }

    mainMenuAudio& sounds() const { return world().instance<ReferenceManager>()->mainAudio; }

    int _count = 0;  // how many sides have a name picked, 0-2
    bool _firsTimeBoy = true, _firstTimeGirl = true;
    bool closing = false;
    RunningRoutine asking;
};
REGISTER_COMPONENT(babyNameHandler)

}  // namespace bloom
