#pragma once

#include <map>

#include "engine/navigation/navigation_mesh.h"
#include "engine/render/rooms.h"
#include "playtest/session.h"

namespace engine {
class Collider;
}

namespace bloom {

class ThirdPersonCamera;

// The words of the instruction line as they show on the screen; empty while it is away.
std::string shownInstruction(Session& session);
// The dot in the middle of the view that the look ray goes through, where it shows; else the middle of the view.
std::optional<vec2> centreDot(Session& session);
// The name that shows just under the centre dot while it is on something that has one; empty if none shows.
std::string shownLabel(Session& session);
// What is drawn at the point of the screen in front of the thing, hiding it there, if anything is: the thing shows
// there once that is out of the way. What is at or below `leftOut` is not looked at.
const Object* drawnBefore(World& world, const Object& thing, vec2 point, const Object* leftOut = nullptr);
// Whether `words` holds `name` as whole words, whatever the letters' case: "Go to the Kitchen" holds "kitchen".
bool names(std::string_view words, std::string_view name);

// Gets about with the stick, the look area and the action button, as the mother or as the husband.
class Steering {
public:
    explicit Steering(Session& session) : session_(session), world_(session.world()) {}

    bool hasControls() const;

    // Each is false if it could not be done, or if the controls went away before it was.
    bool walkTo(vec3 place, const std::function<bool()>& arrived = {});
    // Walks up to it, aims at it, and presses the action button once the button shows and the centre dot is on it.
    // Gives up as soon as `stillWanted` no longer holds.
    bool use(Object& thing, const std::function<bool()>& stillWanted = {});
    // Turns the view round in steps, as a player looks about a room, until `found` holds. False if it never did.
    bool lookAround(const std::function<bool()>& found);

    // Where she may stand near a point, and how far she walks from here to there: the map of the house or hospital
    // that she knows from walking it.
    std::optional<vec3> floorNear(vec3 point, float reach);
    float wayTo(vec3 place);  // infinite if there is no way
    vec3 standing() const { return feet(); }
    const Object* body() const;  // whoever is being played, with what they hold

    // A name that showed on something when she looked at it, and where that was.
    struct Label {
        std::string words;
        vec3 at{0};
    };
    const std::map<std::string, Label>& labelsRead() const { return labelsRead_; }

    std::string trouble;    // why the last one failed
    double pressedAt = -1;  // when the action button was last pressed, by the session's clock

private:
    template <class Handler>
    std::optional<Pressable> control() const;
    ThirdPersonCamera& camera() const;
    vec3 feet() const;
    const NavigationMesh& floor();  // round the doors that stand open, as well as the walls
    Path pathTo(vec3 place);        // over the floor, and wider of the walls while she carries something
    void forgetFloor();             // something may have been moved since it was made
    std::vector<const Collider*> leafSolids() const;
    bool lookAtDoors();

    bool follow(vec3 corner, bool last, const std::function<bool()>& arrived);
    void stepAside(const Pressable& stick, vec3 ahead);
    void pushStick(const Pressable& stick, vec3 direction, float strength);
    void dragView(vec2 degrees);
    void letGo();
    bool aimAndPress(Object& thing);
    void aimAt(vec3 point);
    std::optional<vec2> dotOnScreen() const;
    bool dotOn(const Object& thing) const;  // whether the centre dot shows on it
    bool openDoorAhead(vec3 direction);
    const Doorway* doorwayAt(vec3 point) const;
    bool readsAsDoor(const std::string& label) const;
    Ref<Object> actionButton() const;
    bool calledFor(const Object& cupboard) const;  // whether a player would open it: it glows, or is named
    void readLabel();                              // remembers the name that shows on what the dot is on
    std::vector<vec3> standingPlaces(Object& thing);
    std::optional<vec3> visiblePoint(Object& thing, vec3 from) const;

    Session& session_;
    World& world_;
    std::unique_ptr<NavigationMesh> floor_, wideFloor_, throughLeaves_;
    // The door leaves that she has seen standing open, as they stood: the floors are made round them.
    struct SeenLeaf {
        Ref<Object> leaf;
        mat4 placed{1};
    };
    std::vector<SeenLeaf> openLeaves_;
    bool replan_ = false;  // a leaf seen on the way changes it
    bool onStick_ = false;
    bool reopening_ = false;  // using a cupboard to reach what is in it
    float asideAngle_ = 80;
    std::optional<vec2> lookFinger_;
    std::map<std::string, Label> labelsRead_;  // by the path of what showed under the dot
};

}  // namespace bloom
