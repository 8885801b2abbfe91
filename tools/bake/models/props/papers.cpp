// The paperwork of a pregnancy. Each lies flat, with the top of its page towards +z.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;
namespace {

// The half turn about y comes first, so that the quarter turn about x lays the sheet down with its
// print upwards and its top towards +z. Callers give a height just above what lies beneath, as
// 0.0075 over the slip's 0.006 slab, so that the two faces do not share a plane.
Mesh page(float width, float length, float height, const char* print) {
    return panel(width, length).turnY(180).turnX(90).at(0, height, 0).paint(white).picture(print);
}

// A slab is centred on its own thickness, so raising it by half puts the underside at y = 0: one
// of 0.012 fills 0 to 0.012.
Mesh flatSlab(const std::vector<vec2>& outline, float thickness, float rounding = 0.002F) {
    return slab(outline, thickness, rounding).turnX(90).at(0, thickness / 2, 0);
}

Model clipboard(Paint board, const char* print) {
    Model report;
    report.add(flatSlab(roundedRectangle(0.25F, 0.33F, 0.025F), 0.012F, 0.004F).paint(board.glossy(0.2F)));
    report.add(page(0.21F, 0.27F, 0.0135F, print).at(0, 0, -0.01F));
    report.add(box(0.1F, 0.016F, 0.04F, 0.007F).paint(brass).at(0, 0.011F, 0.135F));
    // This heart is for the back of the board. It spans y = -0.002 to 0.001, so it shows 2 mm
    // below the underside and is rooted in the board by the rest.
    report.add(flatSlab(heartOutline(0.1F), 0.003F).paint(white).at(0, -0.002F, 0));
    return report;
}

}  // namespace

MODEL("props/slip") {
    Model slip;
    slip.add(flatSlab(roundedRectangle(0.15F, 0.21F, 0.016F), 0.006F).paint(coral));
    slip.add(page(0.128F, 0.188F, 0.0075F, "papers/slip"));
    return slip;
}

// The shop's thank-you card, which comes in a parcel when nothing was in the basket.
MODEL("props/shop_card") {
    Model card;
    card.add(flatSlab(roundedRectangle(0.17F, 0.12F, 0.01F), 0.004F).paint(blush));
    card.add(page(0.152F, 0.102F, 0.0045F, "papers/shop_card"));
    return card;
}

MODEL("props/report") { return clipboard(teal, "papers/report"); }
MODEL("props/scan_report") { return clipboard(lilac, "papers/scan"); }

MODEL("props/reports") {
    Model file;
    const Mesh cover = flatSlab(roundedRectangle(0.25F, 0.32F, 0.018F), 0.006F).paint(coral);
    file.add(cover);
    file.add(box(0.235F, 0.016F, 0.3F, 0.002F).paint(white).turnY(3).at(0.016F, 0.005F, 0.006F));
    // Moving a copy leaves `cover` as it is. The sheets fill y = 0.005 to 0.021, which reaches 1
    // mm into each cover and leaves no gap.
    file.add(Mesh(cover).at(0, 0.02F, 0));
    file.add(rod({-0.122F, 0.013F, -0.155F}, {-0.122F, 0.013F, 0.155F}, 0.0145F).paint(coral.darker()));
    file.add(box(0.03F, 0.004F, 0.06F, 0.002F).paint(butter).at(0.138F, 0.012F, 0.08F));
    file.add(box(0.03F, 0.004F, 0.06F, 0.002F).paint(mint).at(0.138F, 0.008F, 0));
    file.add(page(0.16F, 0.12F, 0.0275F, "papers/label").at(0.005F, 0, 0.04F));
    return file;
}

MODEL("markers/footprint") {
    Model print;
    print.add(disc(1, 12).scale(0.045F, 1, 0.07F).at(0, 0, 0.03F).paint(coral.glowing()));
    print.add(disc(0.033F, 10).at(0, 0, -0.08F).paint(coral.glowing()));
    print.occluded = true;
    return print;
}

}  // namespace bake
