// The main menu's small components.
#include "core/flow/campaign.h"
#include "core/overlay/overlay.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "meta/services/analytics_mediator.h"
#include "meta/services/review_handler.h"

namespace bloom {

// Finishes a load into the menu and serves the row of small buttons.
class generalSettings : public Component {
public:
    Ref<Object> soundOn, soundOff;
    std::map<std::string, Ref<Object>> linkButtons;  // each shows only when the setting of that name is filled in
    SCENE_FIELDS(soundOn, soundOff, linkButtons)
    SCENE_OPERATIONS(rateUs, MoreApps, rateMenuClosed, adPanelCall, adPanelTolvarCall, toggleSound, quit)

    int count = 0;
    OptionalRef<AndroidReviewHandler> _ARH;

    // Reads the number of requests made after levels but does not raise it, so asking from the
    // menu uses up none of those allowed there.
    void rateUs() {
        count = world().service<Preferences>().getInt("rated");
        if (!_ARH) _ARH = world().instance<AndroidReviewHandler>();
        _ARH->Review();
        log::info("ReviewCalled");
    }
    void rateMenuClosed() { Analytics_Mediator::Instance(world()).Rated_No_Ad_Event(); }
    void MoreApps() { openLink("developer_page"); }
    void adPanelCall() { promote("other_app_1"); }
    void adPanelTolvarCall() { promote("other_app_2"); }
    void quit() { world().quitRequested = true; }

    void toggleSound() {
        // The saved value is written first because applySound reads it back; the sound and both
        // buttons then follow from that one value.
        world().service<Preferences>().setInt("muted", !world().system<Audio>().muted);
        applySound();
    }

private:
    void onCreate() override {
        _ARH = world().instance<AndroidReviewHandler>();
        // Ends a level test on return to the menu, so that the next level comes from the saved
        // progress again.
        world().system<LevelRoad>().testLevel.reset();
        const auto overlay = world().instance<PersistentCanvas>();
        if (overlay->loaded) overlay->LoadingEndNow();
        for (const auto& [setting, button] : linkButtons)
            button->setActive(!world().service<Settings>().text(setting).empty());
        // Brings the saved choice into force as soon as the menu is created, before either button
        // is pressed.
        applySound();
    }

    void onStart() override {}

    void applySound() {
        const bool muted = world().service<Preferences>().getInt("muted") != 0;
        world().system<Audio>().muted = muted;
        soundOn->setActive(!muted);
        soundOff->setActive(muted);
    }

    void openLink(std::string_view setting) {
        // The text may be empty. linkButtons hides a button in that case, but only if it is listed
        // there under the same setting name.
        world().service<Device>().openLink(world().service<Settings>().text(setting));
    }

    void promote(std::string_view setting) {
        // Reported before the link opens, since that may take the player out of the game.
        Analytics_Mediator::Instance(world()).InHouseAD_Event();
        openLink(setting);
    }
};
REGISTER_COMPONENT(generalSettings)

// Shows the one of three variants that suits the screen's shape.
class UIController : public Component {
public:
    Ref<Object> ipadPanel, xPanel, generalPanel;
    SCENE_FIELDS(ipadPanel, xPanel, generalPanel)

    float screenWidth = 0, screenHeight = 0, ratio = 0;

private:
    // Picks the variant at once, so that the wrong ones are not left showing until the first
    // update.
    void onCreate() override { onUpdate(); }

    void onUpdate() override {
        const vec2 screen = world().system<Input>().screenSize();
        screenWidth = screen.x;
        screenHeight = screen.y;
        ratio = screenWidth / screenHeight;
        // The three ranges meet without gap or overlap, so exactly one variant shows: 2400 by 1080
        // gives 2.22 and xPanel, 1024 by 768 gives 1.33 and ipadPanel, 1920 by 1080 gives 1.78 and
        // generalPanel. Measuring again at each update follows a turned or resized screen.
        xPanel->setActive(ratio >= 2);
        ipadPanel->setActive(ratio <= 1.5F);
        generalPanel->setActive(ratio > 1.5F && ratio < 2);
    }
};
REGISTER_COMPONENT(UIController)

class logoAnimScript : public Component {
public:
    Ref<ClipPlayer> logoAnim;
    Clip logoClip;
    SCENE_FIELDS(logoAnim, logoClip)

private:
    void onEnable() override {
        // A paused game leaves the time scale at 0, which would hold the logo on its first frame.
        world().timeScale = 1;
        // The clip has to be in place before playDefault, which is given none of its own.
        logoAnim->clip = logoClip;
        logoAnim->playDefault();
    }
    void onStart() override { logoAnim->playDefault(); }
};
REGISTER_COMPONENT(logoAnimScript)

}  // namespace bloom
