// What the couple own. Outfit0 and up hang in their wardrobes, in that order.
#include "bake/people/person.h"

namespace bake {

// clang-format off
std::vector<Outfit> mothersOutfits() {
    // The first entry leaves out .name and so keeps the default "Everyday"; it must stay first,
    // because the first outfit is the one worn. Designated initialisers have to follow the order
    // of the fields in Outfit and Skirt or they don't compile, and a field left out takes its
    // default: Outfit1 gives no accent and gets 0xf5818a. Tailor multiplies its skirt form by
    // flare, so Outfit2 at 1.08 is 0.227 to each side and 0.175 to the front, while BathWrap at
    // 0.94 is 0.197 and 0.152.
    return {
        {.top = 0x9dbcee, .sleeves = Sleeves::threeQuarter, .neckline = Neckline::scoop, .front = Front::cardigan,
         .under = 0xf5818a, .skirt = {.colour = 0xf5818a, .pattern = "daisies", .edging = 0xfff4e4, .sash = 0xffe07c},
         .legs = Legs::tights, .legColour = 0x6c76a8},
        {.name = "Outfit0", .top = 0xffcf5c, .trim = 0xfffdf8, .sleeves = Sleeves::puff, .neckline = Neckline::roundCollar,
         .skirt = {.colour = 0xffcf5c, .pattern = "dots", .flare = 1.06F, .edging = 0xfffdf8, .sash = 0x5cbfb4},
         .legs = Legs::bare, .extras = {Extra::buttons, Extra::backBow}, .accent = 0x5cbfb4},
        {.name = "Outfit1", .top = 0xfffdf8, .trim = 0xf5818a, .sleeves = Sleeves::threeQuarter,
         .skirt = {.colour = 0x4fb5ab, .pattern = "gingham", .hem = 0.46F, .folds = 0, .edging = 0x3f9d96, .sash = 0x3f9d96},
         .legs = Legs::tights, .legColour = 0xf0a0a4, .extras = {Extra::bib}},
        {.name = "Outfit2", .top = 0xb79ce6, .trim = 0xf3e8ff, .sleeves = Sleeves::puff, .neckline = Neckline::scoop,
         .skirt = {.colour = 0xb79ce6, .pattern = "hearts", .hem = 0.4F, .flare = 1.08F, .edging = 0xf3e8ff, .sash = 0xff9db4},
         .legs = Legs::tights, .legColour = 0xf6f0ff, .extras = {Extra::frill, Extra::backBow}, .accent = 0xff9db4},
        {.name = "Outfit3", .top = 0x5373b0, .trim = 0xfffdf8, .sleeves = Sleeves::brief, .neckline = Neckline::vee,
         .skirt = {.colour = 0x5373b0, .pattern = "stripes", .hem = 0.55F, .folds = 0, .edging = 0xf5717a, .sash = 0xf5717a},
         .legs = Legs::trousers, .legColour = 0xf4f6ff, .extras = {Extra::neckerchief}, .accent = 0xf5717a},
        {.name = "BathWrap", .top = 0x9fdccb, .trim = 0xfffdf8, .sleeves = Sleeves::none, .neckline = Neckline::strapless,
         .skirt = {.colour = 0x9fdccb, .pattern = "dots", .hem = 0.46F, .flare = 0.94F, .folds = 0, .edging = 0xfffdf8,
                   .sash = 0xfffdf8},
         .legs = Legs::bare},
        {.name = "Gown", .top = 0xa9d3ee, .trim = 0xfffdf8, .sleeves = Sleeves::brief,
         .skirt = {.colour = 0xa9d3ee, .pattern = "hearts", .folds = 0.006F, .edging = 0xfffdf8, .sash = 0xa9d3ee},
         .legs = Legs::bare, .extras = {Extra::backBow}, .accent = 0xfffdf8},
    };
}

// No entry gives a skirt, so skirt.colour stays 0 and Tailor cuts the cloth on the bare trunk,
// without the skirt's egg. Legs stay at the default trousers, and only legColour varies.
std::vector<Outfit> husbandsOutfits() {
    // As in her list, the nameless first entry is "Everyday". An open front needs its own under,
    // as Outfit1's cardigan has, since the default is 0. Outfit0 gives no accent, so that stays
    // 0xf5818a.
    return {
        {.top = 0xf2b84f, .trim = 0xfffdf8, .neckline = Neckline::shirtCollar, .extras = {Extra::chestBand}, .accent = 0xfff6ea},
        {.name = "Outfit0", .top = 0xa9d3ee, .trim = 0xfffdf8, .neckline = Neckline::shirtCollar, .legColour = 0x66608e,
         .extras = {Extra::tie}},
        {.name = "Outfit1", .top = 0x5cb68c, .trim = 0x489c78, .front = Front::cardigan, .under = 0xfff6ea, .legColour = 0xb98a62},
        {.name = "Outfit2", .top = 0xf0847c, .trim = 0xfffdf8, .sleeves = Sleeves::brief, .neckline = Neckline::shirtCollar,
         .legColour = 0xe6d2ae, .extras = {Extra::buttons}, .accent = 0xfffdf8},
    };
}
// What the maternity boutique on her tablet sells, each named for its model (clothes/<name>) and picture (shop/<name>).
std::vector<Outfit> mothersShopOutfits() {
    // The names here are keys to files, so renaming an entry means renaming its model and picture
    // too; an entry without a name would become "Everyday". The robe is the one outfit in these
    // lists that has both Front::coat and a skirt colour, which together switch on coatTails_ in
    // Tailor: its sides and back then follow both thighs equally. Take away the skirt colour and
    // that weighting goes as well. The cardigan and the blouse have no skirt, so they are cut on
    // the trunk alone.
    return {
        {.name = "wrap_dress", .top = 0xe9857b, .trim = 0xfff4e4, .sleeves = Sleeves::threeQuarter, .neckline = Neckline::vee,
         .skirt = {.colour = 0xe9857b, .pattern = "dots", .hem = 0.4F, .edging = 0xfff4e4, .sash = 0xfff4e4}},
        {.name = "cosy_cardigan", .top = 0xd9c6a5, .trim = 0xfffdf8, .front = Front::cardigan, .under = 0xfffdf8,
         .extras = {Extra::buttons, Extra::pockets}, .accent = 0x8a6a4c},
        {.name = "nursing_nightie", .top = 0xcfe3f7, .trim = 0xfffdf8, .sleeves = Sleeves::brief, .neckline = Neckline::scoop,
         .skirt = {.colour = 0xcfe3f7, .pattern = "stars", .hem = 0.3F, .folds = 0.006F, .edging = 0xfffdf8, .sash = 0xf5a3b8}},
        {.name = "garden_tunic", .top = 0x7fc6a4, .trim = 0xfffdf8, .sleeves = Sleeves::puff, .neckline = Neckline::roundCollar,
         .skirt = {.colour = 0x7fc6a4, .pattern = "gingham", .hem = 0.5F, .edging = 0x5aa886, .sash = 0x5aa886},
         .extras = {Extra::buttons}, .accent = 0xfffdf8},
        {.name = "snuggly_robe", .top = 0xf3b6c8, .trim = 0xfffdf8, .front = Front::coat, .under = 0xfffdf8,
         .skirt = {.colour = 0xf3b6c8, .pattern = "hearts", .hem = 0.3F, .edging = 0xfffdf8, .sash = 0xfffdf8},
         .extras = {Extra::pockets}, .accent = 0xfffdf8},
        {.name = "lemon_blouse", .top = 0xffe07c, .trim = 0xfffdf8, .sleeves = Sleeves::puff, .neckline = Neckline::roundCollar,
         .extras = {Extra::buttons, Extra::frill}, .accent = 0xfffdf8},
    };
}
// clang-format on

}  // namespace bake
