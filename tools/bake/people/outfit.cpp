// Cuts an outfit on the tailor's form. Every change of colour is its own mesh, and each join hides under a trim.
#include <cmath>

#include "bake/people/figure.h"
#include "bake/people/tailor.h"

namespace bake {
namespace {

constexpr float waist = 1.015F;  // where a dress's skirt starts: high, to leave room for the bump

// How far down the arm a sleeve reaches, as a share of its length from the shoulder. Full sleeves
// stop at 0.96 to leave the wrist showing.
float sleeveLength(Sleeves sleeves) {
    switch (sleeves) {
        case Sleeves::none: return 0;
        case Sleeves::puff: return 0.22F;
        case Sleeves::brief: return 0.3F;
        case Sleeves::threeQuarter: return 0.76F;
        case Sleeves::full: break;
    }
    return 0.96F;
}

// The bare arm's radius at a share of its length, from shoulder to wrist. It grows with handSize,
// so that arm and hand match.
float armRadius(const Person& person, float along) {
    return spline<float>({0.036F, 0.032F, 0.028F, 0.027F, 0.0195F}, along) * person.build.handSize * 0.98F;
}

// Takes the same share of the arm as armRadius(), but is looser: halfway down it is 0.036, where a
// bare arm with a handSize of 1 is about 0.027.
float sleeveRadius(const Person& person, float along) {
    return spline<float>({0.042F, 0.036F, 0.032F}, along) * (person.broad() ? 1.24F : 1);
}

// The cuffs, and what shows of the arms beyond them.
void addArms(std::vector<Mesh>& meshes, const Person& person, const Outfit& outfit) {
    // The skin starts a little before the sleeve ends, so its open end is hidden by the cuff. A
    // puff sleeve ends at 0.22 and its arm starts at 0.17.
    const float end = sleeveLength(outfit.sleeves), from = std::max(end - 0.05F, 0.F);
    // Without sleeves the bare arms are already modelled, by top() or sleeveMeshes(), so there is
    // nothing to add.
    if (outfit.sleeves == Sleeves::none) return;
    std::vector<float> radii;
    // Samples the stretch that is left, not the whole arm: for a puff sleeve the middle radius is
    // taken at 0.585.
    for (const float t : {0.F, 0.25F, 0.5F, 0.75F, 1.F}) radii.push_back(armRadius(person, glm::mix(from, 1.F, t)));
    for (const float side : bothSides) {
        const int arm = onSide(RightArm, side);
        meshes.push_back(cuff(person, arm, end, sleeveRadius(person, end) - 0.007F, 0.009F, 0.015F).paint(outfit.trim));
        meshes.push_back(asSkin(limb(person, arm, radii, from, 1), person));
    }
}

// Cuts one outfit for one person. Each step appends painted meshes to meshes_, placing them
// through tailor_ in degrees round the body (0 is the front, 180 the back) and height. It keeps
// references to both arguments, so they must outlive it.
class Cutter {
public:
    Cutter(const Person& person, const Outfit& outfit)
        : person_(person), outfit_(outfit), tailor_(person, outfit), yoke_(tailor_.yoke()) {}

    // The order matters. The trunk's pieces are weighed together and then shaped over the belly;
    // arms and legs come afterwards, because they bring their own bones and weighing would replace
    // that binding.
    std::vector<Mesh> cut() {
        top();
        neckline();
        if (outfit_.front != Front::closed) openFront();
        if (hasSkirt()) skirt();
        for (const Extra extra : outfit_.extras) add(extra);
        for (Mesh& mesh : meshes_) tailor_.weigh(mesh);
        if (person_.expecting)
            for (Mesh& mesh : meshes_) tailor_.addBelly(mesh);
        addArms(meshes_, person_, outfit_);
        legs();
        return meshes_;
    }

private:
    bool hasSkirt() const { return outfit_.skirt.colour != 0; }
    void sew(Mesh mesh, Paint paint) { meshes_.push_back(mesh.paint(paint)); }
    // A curve with the same value everywhere, for edges, lifts and widths that do not vary. The
    // value is captured by copy, so the curve can outlive the call.
    static Tailor::Curve level(float value) {
        return [value](float) { return value; };
    }

    // Sculpted in one piece with its sleeves and meshed evenly: simplifying would take the rings that it bends with.
    void top() {
        const bool bare = outfit_.sleeves == Sleeves::none;
        // With a skirt the top ends where the skirt begins; otherwise it ends just below the hips'
        // top, 0.02 above hipY.
        const float hem = hasSkirt() ? waist : person_.build.hipY + 0.02F,
                    end = bare ? 1 : sleeveLength(outfit_.sleeves);
        const auto radius = [&](float t) { return bare ? armRadius(person_, t) : sleeveRadius(person_, t); };
        // Starts from the form for an empty outfit, whereas armpit() measures against tailor_, the
        // form for the outfit being cut.
        Sculpt clay = Tailor(person_, Outfit{}).form();
        for (const float side : bothSides) {
            const vec3 shoulder = person_.build.joint(onSide(RightArm, side));
            const vec3 way = armDirection(side) * person_.build.armLength;
            // A sleeve stops 0.055 short of its nominal end, where the cuff takes over. The arm is
            // modelled in two parts so that its taper can change halfway: a full sleeve runs to
            // 0.5 and then to 0.905, but a puff ends at 0.165 and needs just the first.
            const float tip = bare ? 0.99F : end - 0.055F, middle = std::min(tip, 0.5F);
            clay.limb(shoulder, shoulder + way * middle, radius(0), radius(middle), 0.018F);
            if (tip > middle)
                clay.limb(shoulder + way * middle, shoulder + way * tip, radius(middle), radius(tip), 0.002F);
            if (outfit_.sleeves == Sleeves::puff)
                clay.egg(shoulder + way * 0.09F + vec3(side * 0.006F, 0.004F, 0), vec3(0.053F));
        }
        // Distances are negative inside the clay. Near the trunk, smoothMax() cuts away what is
        // below the hem, and min() then puts back the sleeve wherever armpit() finds a point more
        // than 0.025 from the trunk. Its other answer, 1, counts as far outside and changes
        // nothing. Beyond 0.19 to the side there is just sleeve, which is left whole.
        clay.trim = [&](vec3 p, float distance) {
            return std::abs(p.x) > 0.19F
                       ? distance
                       : std::min(smoothMax(distance, hem - 0.004F - p.y, 0.01F), armpit(p, distance));
        };
        // Coarse for low detail whatever the build; otherwise a broad person gets slightly larger
        // cells.
        const float cell = person_.detail < 1 ? 0.029F : (person_.broad() ? 0.0235F : 0.02F);
        Mesh mesh = clay.mesh(cell);
        // Without sleeves the whole piece is skin, trunk included, and a strapless bodice is then
        // wrapped over it by neckline().
        meshes_.push_back(bare ? asSkin(mesh, person_) : mesh.paint(outfit_.top));
        if (!hasSkirt()) sew(tailor_.band(hem - 0.025F, hem + 0.025F, 0.01F), Paint(outfit_.top).darker(0.1F));
    }

    // The hem cuts the trunk only, not the sleeve that passes it.
    float armpit(vec3 p, float distance) const { return tailor_.form().distance(p) > 0.025F ? distance : 1; }

    // The height of the neck's edge at an angle from the front, the same on both sides. The vee
    // climbs in a straight line, so at 27.5 degrees it is halfway, at yoke_ + 0.084, and it is
    // level beyond 55. The strapless edge starts at yoke_ + 0.028, dips to yoke_ - 0.03 under the
    // arms and comes back up behind.
    float neckEdge(float degrees) const {
        const float aside = std::abs(degrees);
        switch (outfit_.neckline) {
            case Neckline::scoop: return yoke_ + mixClamped(0.062F, 0.112F, smoothStep(0, 80, aside));
            case Neckline::vee: return yoke_ + mixClamped(0.05F, 0.118F, aside / 55);
            case Neckline::strapless: return yoke_ + 0.028F - 0.058F * std::pow(std::sin(glm::radians(aside)), 6.F);
            default: return yoke_ + mixClamped(0.102F, 0.122F, smoothStep(0, 90, aside));
        }
    }

    void neckline() {
        // The cloth or skin and the piping below take their height from this one curve, so the
        // piping covers the join.
        const Tailor::Curve edge = [&](float degrees) { return neckEdge(degrees); };
        // A strapless top needs cloth from the waist up to the edge. The other necklines are the
        // reverse: the cloth is there already, and skin is laid from the edge upwards.
        if (outfit_.neckline == Neckline::strapless)
            sew(tailor_.wrap(level(waist), edge, 6, level(0.006F)), outfit_.top);
        else
            meshes_.push_back(
                asSkin(tailor_.wrap(edge, level(yoke_ + 0.15F), person_.steps(4), level(0.006F)), person_));
        // Half of the neckline, from front to back, for pairX() to mirror. The points are closer
        // together at the front, where the edge changes most.
        std::vector<vec2> places;
        for (const float degrees : {0.F, 14.F, 30.F, 50.F, 75.F, 105.F, 140.F, 180.F})
            places.emplace_back(degrees, neckEdge(degrees));
        // On an open front this line belongs to the garment beneath, so it is thinner and takes
        // the under colour; openFront() adds the outer edge.
        const bool open = outfit_.front != Front::closed;
        sew(tailor_.piping(places, open ? vec2(0.004F) : vec2(0.008F, 0.006F), 0.006F).pairX(),
            open ? outfit_.under : outfit_.trim);
        if (outfit_.neckline == Neckline::roundCollar) {
            sew(tailor_.patch({34, yoke_ + 0.083F}, {32, 0.026F}, 0.009F, 1.2F, 6).pairX(), outfit_.trim);
            sew(tailor_.patch({140, yoke_ + 0.098F}, {44, 0.024F}, 0.009F, 1.4F).pairX(), outfit_.trim);
        }
        if (outfit_.neckline == Neckline::shirtCollar)
            sew(tailor_.patch({34, yoke_ + 0.092F}, {29, 0.024F}, 0.012F, 1.8F, -10).pairX(), outfit_.trim);
    }

    void openFront() {
        const bool coat = outfit_.front == Front::coat;
        const float bottom = hasSkirt() ? waist : person_.build.hipY + 0.04F;
        // Half the width of the opening, in degrees, at a height. The panel, the edge, the lapels
        // and the buttons all read it, so they stay in line if it changes. A coat is shut below
        // yoke_ - 0.16 and opens to 46 at the neck; any other front is 30 at the yoke and widens
        // to 40 at the waist.
        const Tailor::Curve gap = [&](float y) {
            const float rising = 36 * smoothStep(yoke_ + 0.02F, yoke_ + 0.14F, y);
            return coat ? 46 * smoothStep(yoke_ - 0.16F, yoke_ + 0.15F, y)
                        : 30 + rising + 10 * smoothStep(yoke_, waist, y);
        };
        sew(tailor_.panel(0, bottom, yoke_ + 0.115F, gap, 0.0035F, 10), outfit_.under);
        // One side of the edge as a single line: from the back of the neck round to the front,
        // then down along the opening. pairX() supplies the other side.
        std::vector<vec2> edge{{180, yoke_ + 0.124F}, {140, yoke_ + 0.124F}, {100, yoke_ + 0.122F}};
        for (const float t : {0.F, 0.12F, 0.26F, 0.42F, 0.6F, 0.8F, 1.F}) {
            const float y = glm::mix(yoke_ + 0.112F, bottom + 0.012F, t);
            edge.emplace_back(gap(y), y);
        }
        // A short garment over a dress carries its edge on round the waist to the back.
        if (!coat && hasSkirt())
            for (const float degrees : {58.F, 88.F, 118.F, 148.F, 180.F}) edge.emplace_back(degrees, waist - 0.006F);
        sew(tailor_.piping(edge, {0.011F, 0.008F}, 0.008F).pairX(), outfit_.trim);
        if (coat) {
            sew(grid(2, person_.steps(10),
                     [&](float u, float v) {
                         const float y = glm::mix(yoke_ - 0.08F, yoke_ + 0.11F, v);
                         // The notch of the lapel. The width grows to about 30 degrees at v = 0.7,
                         // drops at once to 22 and grows again to 34 at the top.
                         const float width = v < 0.7F ? 1 + 42 * v : 22 + 40 * (v - 0.7F);
                         // The lift rises from 0.007 at the fold to 0.013 at the outer edge, so
                         // the lapel stands off the coat.
                         return tailor_.point({gap(y) + u * width, y}, 0.007F + 0.006F * u);
                     })
                    .pairX(),
                outfit_.trim);
            return;
        }
        for (const float y : {yoke_ + 0.025F, yoke_ - 0.02F, yoke_ - 0.065F})
            sew(tailor_.pinned(ball(0.007F, 6), {gap(y), y}, 0.015F), {0xd9a066, 0.3F});
    }

    // The skirt, petticoat, edging and frill are all laid through here, so they share the same
    // nine folds and do not cut through each other. The folds are nothing above a height of 0.82
    // and full below 0.4. At low detail they are left out, as 16 columns could not carry nine
    // waves.
    vec3 onSkirt(float u, float y, float lift) const {
        const float folds = smoothStep(0.82F, 0.4F, y) * std::sin(u * 2 * pi * 9) * outfit_.skirt.folds *
                            (person_.detail < 1 ? 0.F : 1.F);
        // u starts at 180, which puts the seam at the back and the front at u = 0.5.
        return tailor_.point({u * 360 + 180, y}, folds + lift);
    }

    void skirt() {
        const Skirt& cloth = outfit_.skirt;
        // 45 columns give each of the nine folds five.
        const int columns = person_.detail < 1 ? 16 : (cloth.folds > 0 ? 45 : 28);
        // The rows are closer together near the waist: v = 0.5 is already 0.625 of the way up. The
        // top row goes 0.012 past the waist, so that it overlaps the bodice.
        Mesh mesh = grid(columns, person_.steps(person_.expecting ? 16 : 12), [&](float u, float v) {
            return onSkirt(u, glm::mix(cloth.hem, waist + 0.012F, v * (1.5F - 0.5F * v)), 0);
        });
        // The pattern goes round nine times, and upwards it repeats for each ninth of a unit of
        // height, so a longer skirt shows more of it instead of stretching it.
        mesh.each([](Vertex& vertex) { vertex.uv = {vertex.uv.x * 9, -vertex.position.y * 9}; });
        sew(cloth.pattern.empty() ? mesh : mesh.picture("cloth/" + cloth.pattern), cloth.colour);
        // A petticoat closes the skirt just above its hem.
        sew(grid(columns, 1,
                 [&](float u, float v) {
                     return glm::mix(vec3(0, cloth.hem + 0.07F, 0), onSkirt(u, cloth.hem, -0.002F), v);
                 }),
            Paint(cloth.colour).darker(0.2F));
        // A strip of 0.016 to either side of the hem, raised in the middle and flush at its edges.
        if (cloth.edging != 0)
            sew(grid(columns, 2,
                     [&](float u, float v) { return onSkirt(u, cloth.hem + 0.032F * v - 0.016F, 0.006F * bulge(v)); }),
                cloth.edging);
        // A cardigan covers the waist at the sides and back, so the sash is a front panel. Its 42
        // degrees just pass the opening's 40, which hides its ends under the edge.
        if (outfit_.front == Front::cardigan)
            sew(tailor_.panel(0, waist - 0.006F, waist + 0.024F, level(42), 0.008F, 12), cloth.sash);
        else if (cloth.sash != 0)
            sew(tailor_.band(waist - 0.01F, waist + 0.026F, 0.009F), cloth.sash);
        // The coat's skirt parts below the waist: the gap is shut at 0.9 and reaches 12 degrees to
        // either side at a height of 0.5. What shows in it takes the colour of the legs.
        if (outfit_.front == Front::coat)
            sew(tailor_.panel(
                    0, cloth.hem, 0.86F, [](float y) { return 12 * smoothStep(0.9F, 0.5F, y); }, 0.003F, 2),
                outfit_.legColour);
    }

    static float bulge(float v) { return std::sin(v * pi); }

    // Makes one extra at a time, on top of what is already sewn. The lifts keep each piece clear
    // of the cloth below it.
    void add(Extra extra) {
        const Paint accent = outfit_.accent;
        switch (extra) {
            case Extra::buttons:
                // Runs down the front and stops before the waist or hem. With a skirt and a yoke
                // at 1.2 the buttons are at 1.24, 1.2, 1.16, 1.12 and 1.08; the next, at 1.04,
                // would be under the limit of 1.045.
                for (float y = yoke_ + 0.04F; y > (hasSkirt() ? waist + 0.03F : 0.88F);
                     y -= hasSkirt() ? 0.04F : 0.075F)
                    sew(tailor_.pinned(ball({0.008F, 0.008F, 0.005F}, 6), {0, y}, 0.006F), accent.glossy(0.3F));
                break;
            case Extra::chestBand:
                sew(tailor_.wrap(level(yoke_ - 0.15F), level(yoke_ - 0.05F), 4, level(0.004F))
                        .picture("cloth/zigzag")
                        .tile(16, 1),
                    accent);
                break;
            case Extra::bib: bib(); break;
            case Extra::backBow:
                sew(tailor_.pinned(bow(accent).scale(0.15F), {180, waist + 0.005F}, 0.02F), accent);
                break;
            case Extra::frill:
                // 72 columns give each of the 18 ruffles four, enough for a crest and a trough.
                // The factor 1 - v flares the lower edge and leaves the upper one lying on the
                // skirt.
                sew(grid(72, 2,
                         [&](float u, float v) {
                             const float flounce = (1 - v) * (0.02F + 0.009F * std::sin(u * 2 * pi * 18));
                             return onSkirt(u, outfit_.skirt.hem + 0.1F + 0.07F * v, flounce + 0.002F);
                         }),
                    outfit_.trim);
                break;
            case Extra::pockets:
                sew(tailor_.patch({hasSkirt() ? 48 : 40, hasSkirt() ? 0.75F : 0.9F}, {17, 0.04F}, 0.006F, 3.5F).pairX(),
                    Paint(hasSkirt() ? outfit_.skirt.colour : outfit_.top).mixed(0xb8d0f0, 0.25F));
                break;
            case Extra::badge: sew(tailor_.patch({-50, yoke_ - 0.03F}, {12, 0.015F}, 0.012F, 3.5F), accent); break;
            case Extra::stethoscope: stethoscope(); break;
            case Extra::neckerchief:
                sew(tailor_.pinned(bow(accent).scale(0.1F), {0, yoke_ + 0.078F}, 0.02F), accent);
                break;
            case Extra::tie:
                sew(tailor_.patch({0, yoke_ - 0.03F}, {10, 0.11F}, 0.008F, 1.3F), accent);
                sew(tailor_.pinned(ball(0.015F, 6), {0, yoke_ + 0.085F}, 0.012F), accent);
                break;
        }
    }

    // A pinafore's bib, with straps that cross the shoulders and run down the back.
    void bib() {
        const Paint cloth = outfit_.skirt.colour;
        sew(tailor_.panel(0, waist, yoke_ + 0.03F, level(40), 0.005F), cloth);
        // The last point is at 186 degrees, past the middle of the back, so each strap and its
        // mirror image cross just above the waist.
        sew(tailor_
                .piping({{32, yoke_ + 0.02F},
                         {44, yoke_ + 0.06F},
                         {72, yoke_ + 0.085F},
                         {108, yoke_ + 0.085F},
                         {138, yoke_ + 0.06F},
                         {154, yoke_},
                         {168, waist + 0.05F},
                         {186, waist}},
                        {0.014F, 0.004F}, 0.007F)
                .pairX(),
            cloth);
        sew(tailor_.pinned(ball({0.01F, 0.01F, 0.006F}, 6), {31, yoke_ + 0.016F}, 0.012F).pairX(), palette::brass);
    }

    void stethoscope() {
        // Runs once round the neck, from one side of the front past 180 to the other, so unlike
        // most trims it is not mirrored. The chest piece hangs from its first point and the
        // earpieces from its last; move those points and they follow.
        const std::vector<vec2> hose{{27, yoke_ - 0.06F},   {33, yoke_ + 0.025F},  {54, yoke_ + 0.085F},
                                     {82, yoke_ + 0.108F},  {125, yoke_ + 0.108F}, {180, yoke_ + 0.104F},
                                     {235, yoke_ + 0.108F}, {278, yoke_ + 0.108F}, {306, yoke_ + 0.085F},
                                     {330, yoke_ + 0.035F}, {338, yoke_ - 0.02F}};
        sew(tailor_.piping(hose, vec2(0.0062F), 0.021F), {0x5b6c94, 0.3F});
        sew(tailor_.pinned(puck(0.02F, 0.012F, 0.004F, 10).turnX(90), hose.front() - vec2(0, 0.012F), 0.014F),
            palette::steel);
        const Mesh earpieces =
            tube({{-0.018F, -0.06F, 0}, {-0.017F, -0.02F, 0}, {0, 0, 0}, {0.017F, -0.02F, 0}, {0.018F, -0.06F, 0}},
                 {0.004F}, 5, 10);
        sew(tailor_.pinned(earpieces, hose.back(), 0.021F), palette::steel);
    }

    void legs() {
        const Build& build = person_.build;
        const Paint cloth = outfit_.legColour;
        // The share of the leg hidden by the skirt, taking the leg's top as 0.73. A hem at 0.5
        // gives about 0.32, so the leg starts level with the hem and nothing is built above it.
        const float size = person_.broad() ? 1.12F : 1, from = hasSkirt() ? (0.73F - outfit_.skirt.hem) / 0.73F : 0;
        // Trousers or bare legs with no skirt need something to join them to the trunk; this ball
        // fills the hips.
        if (!hasSkirt())
            sew(ball({build.hipX + 0.066F * size, 0.088F, 0.094F * size}, person_.steps(16))
                    .at(build.joint(Hips))
                    .bind(Hips),
                cloth);
        for (const float side : bothSides) {
            const int thigh = onSide(RightThigh, side);
            if (outfit_.legs != Legs::trousers) {
                // Sampled from the hem down, so that the leg has its proper thickness where it
                // comes into sight, not a thigh's squeezed into what is left.
                std::vector<float> radii;
                for (const float t : {0.F, 0.2F, 0.4F, 0.6F, 0.8F, 1.F})
                    radii.push_back(
                        spline<float>({0.06F, 0.054F, 0.047F, 0.047F, 0.035F, 0.028F}, glm::mix(from, 1.F, t)));
                Mesh leg = limb(person_, thigh, radii, from, 1.03F);
                meshes_.push_back(outfit_.legs == Legs::bare ? asSkin(leg, person_) : leg.paint(cloth));
                continue;
            }
            // Stops at 0.96, inside the cuff that is set at 0.95, so the open end does not show.
            sew(limb(person_, thigh, {0.065F * size, 0.061F * size, 0.055F * size, 0.052F * size, 0.045F * size}, from,
                     0.96F),
                cloth);
            // Rounds off the top of the leg, so that no gap opens when the thigh bends away from
            // the hips.
            if (!hasSkirt()) sew(ball(0.065F * size, person_.steps(12)).at(build.joint(thigh)).bind(thigh), cloth);
            sew(cuff(person_, thigh, 0.95F, 0.041F * size, 0.011F, 0.022F), cloth.lighter(0.35F));
        }
    }

    const Person& person_;
    const Outfit& outfit_;
    // Must stay above yoke_. Members are initialised in the order they are declared, and yoke_ is
    // read from the tailor.
    Tailor tailor_;
    float yoke_;
    std::vector<Mesh> meshes_;
};

}  // namespace

std::vector<Mesh> outfitMeshes(const Person& person, const Outfit& outfit) { return Cutter(person, outfit).cut(); }

// The sleeves without the trunk, built as plain limbs instead of sculpted. A ball closes each at
// the shoulder, and addArms() then supplies cuffs and forearms unless the arms are bare.
std::vector<Mesh> sleeveMeshes(const Person& person, const Outfit& outfit) {
    const bool bare = outfit.sleeves == Sleeves::none;
    const float end = bare ? 1 : sleeveLength(outfit.sleeves);
    std::vector<float> radii;
    // Radii are taken at shares of the whole arm, so a short sleeve keeps the width it has near
    // the shoulder: for a puff the last is at 0.22, not at the wrist.
    for (const float t : {0.F, 0.25F, 0.5F, 0.75F, 1.F})
        radii.push_back(bare ? armRadius(person, t) : sleeveRadius(person, t * end));
    std::vector<Mesh> meshes;
    for (const float side : bothSides) {
        const int arm = onSide(RightArm, side);
        Mesh sleeve = limb(person, arm, radii, 0, end).add(ball(radii.front()).at(person.build.joint(arm)).bind(arm));
        meshes.push_back(bare ? asSkin(sleeve, person) : sleeve.paint(outfit.top));
    }
    addArms(meshes, person, outfit);
    return meshes;
}

}  // namespace bake
