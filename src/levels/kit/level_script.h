// What many levels do, written once. A level script includes this and reads as one line per step.
#pragma once

#include "core/interaction/interactables.h"
#include "core/services/instruction_line.h"
#include "core/services/object_references.h"
#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/render/material.h"

namespace engine {
class Preferences;
}

namespace bloom {

class ChatController;
class GamePlayManager;

class LevelScript : public Component {
protected:
    // What comes next: a method of the script (`&level::next`), a routine of it, or a lambda.
    class Step {
    public:
        template <class Script>
        Step(void (Script::*method)()) : Step(static_cast<void (LevelScript::*)()>(method), 0) {}
        template <class Script>
        Step(Routine (Script::*routine)()) : Step(static_cast<Routine (LevelScript::*)()>(routine), 0) {}
        template <std::invocable Call>
        Step(Call call) : run([call](LevelScript&) { call(); }) {}

        std::function<void(LevelScript&)> run;

    private:
        Step(void (LevelScript::*method)(), int);
        Step(Routine (LevelScript::*routine)(), int);
    };

    // The scene's one registry, conductor or line of its kind, found by type and found again once it is gone.
    template <class Registry>
    Ref<Registry> _instance() const {
        return world().instance<Registry>();
    }

    // The scene.
    ReferenceManager& refs() const;
    ObjectReferences& props() const;
    mainMenuAudio& sounds() const;
    GamePlayManager& conductor() const;
    ChatController& chat() const;
    Preferences& prefs() const;
    Object& rig() const { return refs().thirdPerson; }
    Object& followCamera() const { return refs().thirdPersonCam; }
    Object& controls() const { return refs().fpsCanvas; }
    Object& posedMother() const { return refs().momBlend; }
    Object& husband() const { return refs().husbandCharacter; }
    IKControl& hands() const { return refs()._IK; }

    // Telling the player.
    void instruct(const std::string& text) const;
    void finishInstructions() const;

    // Waiting for the player. The arming helpers light the object; all of these add `next` to its listeners.
    void listen(Event& event, const Step& next);
    void armPick(Object& thing, const Step& next);
    void disarmPick(Object& thing) const { refs().UnpickableFunc(thing); }
    void armEngage(Object& target, const Step& next);
    void disarmEngage(Object& target) const { refs().UnEngageFunc(target); }
    void armOpen(Object& door, const Step& next);  // a drawer or an appliance's door
    void armClose(Object& door, const Step& next);
    void light(Object& thing, const std::string& tag) const;  // arming by hand: the tag and the glow alone
    void unlight(Object& thing) const;
    void walkTo(Object& checkpoint, const Step& next);
    void talk(Object& conversation, const Step& afterwards);
    void onLine(Object& conversation, int line, const Step& step);

    // The mother and the view.
    enum class Turn { marker, herOwn };             // where she sets off: in the marker's turn, or keeping her own
    void playFrom(const Object& marker) const;      // placeRig, then resumePlay
    void playFromSpot(const Object& marker) const;  // standAt, the camera turned to the marker, then resumePlay
    void playFrom(const Object& marker, Turn turn) const;
    void placeRig(const Object& marker) const;       // with the camera behind her
    void standAt(const Object& marker) const;        // her position only: she and the camera keep their own turn
    void resumePlay() const;                         // follow camera, controls and minimap on; the posed mother off
    void cutTo(Object& camera) const;                // follow camera and controls off
    void cutBack(Object& camera) const;              // that camera off, then resumePlay
    void playAsHusband(const Object& marker) const;  // at the marker's place, his view turned to it
    Routine glide(Ref<Object> camera, Ref<Object> marker, float duration);
    // The same, counting on in `*elapsed`, which it keeps: once a glide has had its time, running it again moves
    // nothing. Each of its frames writes `frameLog` to the debug log when there is one.
    Routine glide(Ref<Object> camera, Ref<Object> marker, float duration, float* elapsed,
                  const char* frameLog = nullptr);
    void poseUnderParent() const;  // for the poses that MomParent carries
    static void showAt(Object& person, const Object& marker);
    static void setFlag(const Object& person, std::string_view flag, bool raised = true);
    void carry(Object& copyInHand, Object& rightGrip, Object* leftGrip = nullptr) const;
    // Once picked, `thing` shows as `copyInHand` in her hands, held at these grips.
    void holdOnPick(Object& thing, Object& copyInHand, Object& rightGrip,
                    const OptionalRef<Object>& leftGrip = {}) const;
    void freeHands() const { hands().release(); }
    // The tablets shaken out of a bottle look like the one she takes: the first material on `tablet` colours every
    // particle effect on `pour`. Returns that material, or none when the tablet has no mesh.
    static SharedMaterial pourLike(const Object& tablet, Object& pour);

    // Other people.
    static void sendTo(Object& walker, const Object& marker);
    static void stopWalking(Object& walker);
    void husbandFollows() const;  // call every frame: he keeps up with her while his agent is enabled

    // Endings.
    void drank() const;  // each raises its need by a tenth
    void ate() const;
    void succeed();
    void succeedAfter(float delay);

private:
    Routine waitAndSucceed(float delay);
};

}  // namespace bloom
