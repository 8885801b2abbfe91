// What a person looks like. The descriptions are in cast.cpp and wardrobe.cpp; see docs/people.md.
#pragma once

#include <string>
#include <vector>

#include "bake/kit/model.h"
#include "bake/people/skeleton.h"

namespace bake {

// Sizes are in hundredths of the head's radius, measured from its centre, with y down.
struct FaceLook {
    unsigned iris = 0x8a5230, brow = 0x6a3a26, lip = 0xe0666c;
    float eyeSize = 1, eyeX = 39, eyeY = 13, eyeTilt = 0;
    float browWeight = 3, mouthY = 54, mouthSize = 1;
    bool lashes = true, teeth = true, freckles = false, wrinkles = false;
};

struct SkullLook {
    float cheeks = 0.78F;  // half the width of the lower face
    float chin = 0.30F;    // half its width; none for a baby
    float jawDrop = 0;
    float nose = 0.085F;
    bool noseBridge = false;
};

enum class HairStyle { halfUp, quiff, bun, lowBun, bob, curls, shortCurls, ponytail, crop, balding, headscarf, wisp };
enum class Whiskers { none, beard, moustache };

struct HeadLook {
    SkullLook skull;
    FaceLook face;
    HairStyle hair = HairStyle::crop;
    unsigned hairColour = 0x604234;
    unsigned ribbon = 0xffd466;
    Whiskers whiskers = Whiskers::none;
    unsigned glasses = 0, earrings = 0;  // their colours; 0 for none
    bool nurseCap = false;
};

enum class Sleeves { none, puff, brief, threeQuarter, full };
enum class Neckline { crew, scoop, vee, roundCollar, shirtCollar, strapless };
enum class Front { closed, cardigan, coat };
enum class Legs { bare, tights, trousers };
enum class Extra { buttons, chestBand, bib, backBow, frill, pockets, badge, stethoscope, neckerchief, tie };

struct Skirt {
    unsigned colour = 0;  // 0 for no skirt
    std::string pattern;  // a picture in cloth/
    float hem = 0.42F;
    float flare = 1;
    float folds = 0.012F;
    unsigned edging = 0, sash = 0;
};

struct Outfit {
    std::string name = "Everyday";
    unsigned top = 0xffffff;
    unsigned trim = 0xfff4e4;
    Sleeves sleeves = Sleeves::full;
    Neckline neckline = Neckline::crew;
    Front front = Front::closed;
    unsigned under = 0;  // what an open front shows
    Skirt skirt;
    Legs legs = Legs::trousers;
    unsigned legColour = 0x5f83b3;
    std::vector<Extra> extras;
    unsigned accent = 0xf5818a;  // the colour of most extras
};

struct Person {
    std::string name;
    Build build = womanBuild;
    float girth = 1;
    unsigned skin = 0xffd6bc;
    HeadLook head;
    unsigned shoes = 0xc9744e, soles = 0xfff4e4;
    std::vector<Outfit> outfits;  // the first is worn; the others are hidden nodes
    bool expecting = false;       // has the belly, bare feet in her shoes and anchors for jewellery
    float detail = 1;             // 0.5 for people in the background

    bool broad() const { return build.shoulderX > womanBuild.shoulderX; }
    int steps(int atFullDetail) const;
};

Model personModel(const Person& person);
// Only the arms, on the whole skeleton, for a camera at the person's eyes.
Model armsModel(const Person& person);

const Person& mother();
const Person& husband();
std::vector<Outfit> mothersOutfits();
std::vector<Outfit> husbandsOutfits();
std::vector<Outfit> mothersShopOutfits();

}  // namespace bake
