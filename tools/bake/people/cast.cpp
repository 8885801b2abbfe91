// Everyone but the baby.
#include "bake/people/faces.h"
#include "bake/people/person.h"

namespace bake {
namespace {

// Shared by the husband and the orderly; a change here alters both. The other men bring their own
// numbers. Fields must be named in the order in which the struct declares them, and those left out
// keep its defaults.
constexpr SkullLook mansSkull{.cheeks = 0.76F, .chin = 0.38F, .jawDrop = 0.12F, .nose = 0.105F, .noseBridge = true};

// The drawing that the men have in common, so that a caller gives only the colours and the
// wrinkles. The heavy brow comes from browWeight: in roundTheEye() 5.5 puts the lower edge of the
// brow at 0.15 and 3.5, where a weight of 2.4 would put it at -3.88 and 0.4. Without lashes,
// lidLine() picks the outline that has no flick at the outer corner.
constexpr FaceLook mansFace(unsigned iris, unsigned brow, bool wrinkles = false) {
    return {.iris = iris,
            .brow = brow,
            .lip = 0xb85c5c,
            .eyeSize = 0.84F,
            .eyeX = 37,
            .eyeY = 9,
            .browWeight = 5.5F,
            .mouthY = 58,
            .lashes = false,
            .wrinkles = wrinkles};
}

// clang-format off
Outfit whiteCoat(unsigned scrubs) {
    // The one colour goes to two places, the top under the coat and the legs, so that the scrubs
    // match above and below. The coat and its skirt part likewise share a white; change both
    // together or a seam of colour will show at the waist.
    return {.top = 0xfbfcff, .trim = 0xf0f6ff, .neckline = Neckline::vee, .front = Front::coat, .under = scrubs,
            .skirt = {.colour = 0xfbfcff, .hem = 0.56F, .flare = 1.08F, .folds = 0}, .legColour = scrubs,
            .extras = {Extra::pockets, Extra::badge}};
}

// Builds a fresh list on each call, so a caller may change or drop it freely. These people keep
// the default detail, unlike the visitors. A name must not occur twice among all people, because
// it becomes part of the recipe names, and Oven::allOrders() refuses two orders of the same name.
std::vector<Person> staff() {
    Outfit obstetrics = whiteCoat(0x5cbfb4);
    // The list of extras is extended on a copy, which leaves the coat of the radiologist, made by
    // a call of its own, without a stethoscope.
    obstetrics.extras.push_back(Extra::stethoscope);
    return {
        {.name = "receptionist", .girth = 1.1F, .skin = 0xe8b088,
         .head = {.skull = {.cheeks = 0.83F, .chin = 0.33F, .nose = 0.095F},
                  .face = {.iris = 0x7a5a2a, .brow = 0x4a2c28, .lip = 0xe04f62, .eyeSize = 1.02F, .mouthSize = 1.1F},
                  .hair = HairStyle::curls, .hairColour = 0x6a3c34, .ribbon = 0xff8f9c, .earrings = 0xf0c060},
         .shoes = 0xe0707c,
         .outfits = {{.top = 0xb79ce6, .trim = 0xfffdf8, .sleeves = Sleeves::puff, .neckline = Neckline::roundCollar,
                      .skirt = {.colour = 0x6c76a8, .hem = 0.46F, .flare = 0.96F, .folds = 0, .sash = 0x565e90},
                      .legs = Legs::bare, .extras = {Extra::neckerchief, Extra::badge}, .accent = 0xffd466}}},
        {.name = "gynaecologist", .skin = 0xc58a62,
         .head = {.skull = {.cheeks = 0.77F, .jawDrop = 0.03F, .nose = 0.105F},
                  .face = {.iris = 0x7a4526, .brow = 0x38242c, .lip = 0xc4505e, .eyeSize = 0.96F, .mouthY = 56, .mouthSize = 1.05F},
                  .hair = HairStyle::bun, .hairColour = 0x43303a, .ribbon = 0x5cbfb4, .glasses = 0xf3c969},
         .shoes = 0xfbfcff, .soles = 0xa9c8dc, .outfits = {obstetrics}},
        {.name = "radiologist", .skin = 0xfad4b0,
         .head = {.skull = {.cheeks = 0.8F, .chin = 0.24F, .nose = 0.075F},
                  .face = {.iris = 0x5e3c2c, .brow = 0x383044, .lip = 0xe8787c, .eyeSize = 0.93F, .eyeX = 40, .eyeTilt = 5,
                           .browWeight = 2.4F, .mouthSize = 0.88F},
                  .hair = HairStyle::bob, .hairColour = 0x403850, .ribbon = 0xffa0b0},
         .shoes = 0xfbfcff, .soles = 0xc4b4e4, .outfits = {whiteCoat(0x9a8cdc)}},
        {.name = "nurse", .skin = 0xffdcc8,
         .head = {.skull = {.cheeks = 0.75F, .chin = 0.26F, .nose = 0.08F},
                  .face = {.iris = 0x4a86c0, .brow = 0xb06a34, .lip = 0xee7c78, .eyeSize = 1.04F, .freckles = true},
                  .hair = HairStyle::ponytail, .hairColour = 0xe0964c, .ribbon = 0xf5818a, .nurseCap = true},
         .shoes = 0xfbfcff, .soles = 0xffc4c0,
         .outfits = {{.top = 0xf79cb4, .trim = 0xfffdf8, .sleeves = Sleeves::brief, .neckline = Neckline::vee,
                      .legColour = 0xf08ca8, .extras = {Extra::pockets, Extra::badge}, .accent = 0xfffdf8}}},
    };
}

// Everyone in this list is registered at half detail, and that includes the orderly, who stands
// here and not with the staff. The men name manBuild themselves; whoever leaves out the build, the
// girth or the hair gets the default of the struct. Here visitor_6 and the orderly rely on the
// default hair style and give only its colour.
std::vector<Person> visitors() {
    return {
        {.name = "visitor_1", .girth = 1.15F, .skin = 0xf8d0bc,
         .head = {.skull = {.cheeks = 0.84F}, .face = {.iris = 0x5a84a8, .brow = 0xa89cac, .eyeSize = 0.88F, .wrinkles = true},
                  .hair = HairStyle::lowBun, .hairColour = 0xd8d0e0, .ribbon = 0xb078ec, .glasses = 0xe0707c},
         .outfits = {{.top = 0xc08cc8, .sleeves = Sleeves::full, .neckline = Neckline::roundCollar,
                      .skirt = {.colour = 0x7cb8a4, .pattern = "daisies", .sash = 0xa070b0},
                      .legs = Legs::tights, .legColour = 0xd8b4a4}}},
        {.name = "visitor_2", .build = manBuild, .girth = 1.15F, .skin = 0xeebc9c,
         .head = {.skull = {.cheeks = 0.82F, .chin = 0.4F, .jawDrop = 0.1F, .nose = 0.13F, .noseBridge = true},
                  .face = mansFace(0x6a7c58, 0xe4dce4, true), .hair = HairStyle::balding, .hairColour = 0xe0d8e0,
                  .whiskers = Whiskers::moustache},
         .shoes = 0xa06a48,
         .outfits = {{.top = 0x7cb08c, .trim = 0xfff4e4, .neckline = Neckline::shirtCollar, .legColour = 0xb08c68}}},
        {.name = "visitor_3", .skin = 0xdca478,
         .head = {.skull = {.cheeks = 0.76F, .chin = 0.26F}, .face = {.iris = 0x6a4028, .brow = 0x40282c, .lip = 0xcc5c68, .eyeTilt = 3},
                  .hair = HairStyle::headscarf, .ribbon = 0xf29ab0},
         .shoes = 0xfff4e4, .soles = 0xd9906a,
         .outfits = {{.top = 0x6cbcc4, .skirt = {.colour = 0x6cbcc4, .pattern = "dots", .hem = 0.5F, .sash = 0xfff4e4},
                      .legColour = 0x6c76a8}}},
        {.name = "visitor_4", .build = manBuild, .girth = 0.96F, .skin = 0xa86e4c,
         .head = {.skull = {.cheeks = 0.75F, .chin = 0.34F, .jawDrop = 0.11F, .nose = 0.125F}, .face = mansFace(0x5e3820, 0x30202a),
                  .hair = HairStyle::shortCurls, .hairColour = 0x3c2c34},
         .shoes = 0xfffdf8, .soles = 0xf5818a,
         .outfits = {{.top = 0xf0847c, .trim = 0xfffdf8, .sleeves = Sleeves::brief}}},
        {.name = "visitor_5", .girth = 0.96F, .skin = 0xffdcc4,
         .head = {.skull = {.cheeks = 0.74F, .chin = 0.25F}, .face = {.iris = 0x4a94b0, .brow = 0xb88c48, .eyeSize = 1.05F},
                  .hair = HairStyle::ponytail, .hairColour = 0xecc470, .ribbon = 0x5cbfb4},
         .shoes = 0xf5818a,
         .outfits = {{.top = 0x8cd0a8, .trim = 0xfffdf8, .sleeves = Sleeves::threeQuarter, .neckline = Neckline::scoop}}},
        {.name = "visitor_6", .build = manBuild, .skin = 0xf6cca8,
         .head = {.skull = {.cheeks = 0.78F, .chin = 0.3F, .jawDrop = 0.08F, .nose = 0.09F, .noseBridge = true},
                  .face = mansFace(0x54382c, 0x383044), .hairColour = 0x443c54, .glasses = 0x5f83b3},
         .shoes = 0x8a5c48,
         .outfits = {{.top = 0xb4d4f4, .trim = 0xfffdf8, .neckline = Neckline::shirtCollar, .legColour = 0x66608e,
                      .extras = {Extra::tie}, .accent = 0xf2b84f}}},
        {.name = "visitor_7", .girth = 1.08F, .skin = 0xb87c56,
         .head = {.skull = {.cheeks = 0.82F, .nose = 0.11F}, .face = {.iris = 0x6a3c22, .brow = 0x34222a, .lip = 0xb84858},
                  .hair = HairStyle::curls, .hairColour = 0x40303a, .ribbon = 0xfffdf8},
         .shoes = 0xf2b84f,
         .outfits = {{.top = 0xffb864, .sleeves = Sleeves::puff, .neckline = Neckline::scoop,
                      .skirt = {.colour = 0xffb864, .pattern = "gingham", .sash = 0xfff4e4}, .legs = Legs::bare}}},
        {.name = "orderly", .build = manBuild, .skin = 0xe4ac84,
         .head = {.skull = mansSkull, .face = mansFace(0x5a7c48, 0x8a4c2c), .hairColour = 0xa85c34},
         .shoes = 0xfbfcff, .soles = 0xa9c8dc,
         .outfits = {{.top = 0x6cb4e0, .trim = 0xfffdf8, .sleeves = Sleeves::brief, .neckline = Neckline::vee,
                      .legColour = 0x5ca4d4, .extras = {Extra::badge}, .accent = 0xfffdf8}}},
    };
}
// clang-format on

void addPerson(const Person& person) {
    // The recipe runs long after this call, so it holds its own copy of the person. A reference
    // would dangle, since the lists of staff and visitors are gone once registering ends.
    addModel("people/" + person.name, [person] { return personModel(person); });
    // The face pictures are a job apart from the model, so each has its own order and receipt:
    // "people/nurse" and "faces/nurse" can be found ready or baked independently.
    addJob("faces/" + person.name, [person](Job& job) { saveFaces(job, person); });
}

}  // namespace

// A static inside a function is built at the first call, so it is ready no matter which file asks
// first, and the reference holds to the end of the program. Build, skin, skull and shoes are not
// given here and come from the defaults.
const Person& mother() {
    static const Person person{.name = "mother",
                               .head = {.face = {.iris = 0x4c9460}, .hair = HairStyle::halfUp, .hairColour = 0x9a583c},
                               .outfits = mothersOutfits(),
                               .expecting = true};
    return person;
}

// Kept for the whole run like the mother, which the pointers in the recipes below depend on. Skull
// and face start from the shared values for men, so changes to those reach him too.
const Person& husband() {
    static const Person person{.name = "husband",
                               .build = manBuild,
                               .skin = 0xf2bf9b,
                               .head = {.skull = mansSkull,
                                        .face = mansFace(0x8a5230, 0x4e3228),
                                        .hair = HairStyle::quiff,
                                        .whiskers = Whiskers::beard},
                               .shoes = 0xfff6ea,
                               .soles = 0xd9906a,
                               .outfits = husbandsOutfits()};
    return person;
}

// The two parents get three recipes each, as in "people/mother", "faces/mother" and
// "people/mother_arms". Staff and visitors get the first two only.
RECIPES {
    for (const Person* person : {&mother(), &husband()}) {
        addPerson(*person);
        // Capturing the pointer is enough here, because it leads to a static person that outlives
        // the recipe. It must be captured by value all the same, as the loop variable itself does
        // not last.
        addModel("people/" + person->name + "_arms", [person] { return armsModel(*person); });
    }
    for (const Person& person : staff()) addPerson(person);
    for (Person person : visitors()) {
        // The loop takes each visitor by value in order to change it, and the change must come
        // before addPerson(), which copies the person into its recipes. With 0.5, saveFaces()
        // draws 1 pixel per unit where a detail of 1 gives 2, so a face picture has half the width
        // and height and a quarter of the pixels.
        person.detail = 0.5F;
        addPerson(person);
    }
}

}  // namespace bake
