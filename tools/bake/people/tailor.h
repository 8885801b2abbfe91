#pragma once

#include "bake/people/figure.h"

namespace bake {

// A dress form to cut cloth on. A place on it is (degrees round from the front, height). Above the yoke the rays fan
// upwards, so that heights go on over the shoulders and reach the neck at about yoke + 0.12.
class Tailor {
public:
    using Curve = std::function<float(float)>;

    Tailor(const Person& person, const Outfit& outfit);

    float yoke() const { return yoke_; }
    const Sculpt& form() const { return form_; }
    vec3 point(vec2 place, float lift = 0) const { return pointOn(form_, place, lift); }

    // Cloth right round the body between two curves of the angle; `lift` is by the way up it.
    Mesh wrap(const Curve& bottom, const Curve& top, int rows, const Curve& lift) const;
    Mesh band(float bottom, float top, float lift) const;  // plump, like a sash or a rib
    // Cloth either side of `degrees`, as wide as `halfWidth` says for each height.
    Mesh panel(float degrees, float bottom, float top, const Curve& halfWidth, float lift, int columns = 8) const;
    // A padded patch with a rounded outline: a collar, a pocket, a badge.
    Mesh patch(vec2 centre, vec2 halfSize, float lift, float squareness = 1, float shear = 0) const;
    Mesh piping(const std::vector<vec2>& places, vec2 radii, float lift) const;
    Mesh pinned(Mesh trinket, vec2 place, float lift) const;  // its +z turned outwards

    // Both depend on nothing but the position, so layers of cloth never part from each other.
    void weigh(Mesh& mesh) const;
    void addBelly(Mesh& mesh) const;

private:
    vec3 pointOn(const Sculpt& form, vec2 place, float lift) const;
    float armShare(vec3 p) const;

    const Person& person_;
    float yoke_;
    bool coatTails_;  // a skirt that is open at the front
    Sculpt form_, fullForm_;
};

}  // namespace bake
