// The mother's hand and the feeding bottle, as the store shows them.
#include "bake/people/figure.h"
#include "bake/store/finish.h"

namespace bake {
using namespace palette;

// A jeweller's display hand in her skin tone, wearing all three kinds of jewellery at once.
MODEL("store/hand") {
    const float size = womanBuild.handSize;
    const quat raised = engine::euler(0, -90, 0) * engine::euler(180, 0, 0);
    Mesh skin = handShape(3000).scale(size).turn(raised);
    skin.add(lathe({{0.0245F, -0.1F}, {0.0228F, -0.05F}, {0.0212F, -0.01F}, {0.0205F, 0.004F}}, 20));
    Model hand;
    dress(hand, {asSkin(skin, mother()), ring(0.025F, 0.007F, 0.007F, 24, 10).paint(brass).at(0, -0.09F, 0),
                 cushion(0.13F, 0.042F, 0.11F, 24).paint(lilac).at(0, -0.128F, 0)});
    hand.spot("WatchAnchor", {0, -0.018F, 0});
    hand.spot("BraceletAnchor", {0, -0.058F, 0});
    hand.spot("RingAnchor", raised * ringFingerBase(Fingers::atEase) * size);
    hand.occlude({.voxel = 0.002F, .reach = 0.02F, .blurPasses = 2, .strength = 0.6F});
    return hand;
}

MODEL("store/podium") {
    Model podium(puck(0.8F, 0.09F, 0.03F, 40).paint(cream.glowing(0.3F)).at(0, -0.09F, 0));
    return podium.add(ring(0.8F, 0.022F, 0, 40).paint(coral).at(0, -0.06F, 0));
}

// Its top is at y = 0.
MODEL("store/pillow") {
    Model pillow(cushion(0.48F, 0.09F, 0.68F, 28)
                     .paint(blush.glowing(0.25F))
                     .at(0, -0.08F, -0.02F)
                     .pattern("cloth/stars", 0.2F));
    return pillow;
}

// 0.2 high. Levels that feed the baby use this one, so that it has the colour the player chose.
MODEL("store/feeder") {
    Model bottle;
    Mesh body =
        lathe({{0, 0}, {0.034F, 0.004F}, {0.04F, 0.025F}, {0.036F, 0.07F}, {0.039F, 0.11F}, {0.028F, 0.132F}}, 20);
    body.each([](Vertex& vertex) { vertex.uv = {vertex.uv.x * 4, -vertex.position.y * 17}; });
    bottle.add(body.paint(0xffffff, 0.5F).named("feeder"));
    Mesh trim = puck(0.034F, 0.024F, 0.007F, 20).at(0, 0.126F, 0).add(ring(0.034F, 0.007F, 0, 20).at(0, 0.008F, 0));
    trim.add(tube({{0.03F, 0.137F, 0}, {0.062F, 0.128F, 0}, {0.07F, 0.095F, 0}, {0.056F, 0.068F, 0}}, {0.007F, 0.006F})
                 .add(ball(0.0075F, 8).at(0.056F, 0.068F, 0))
                 .pairX());
    bottle.add(finished(trim, "feederTrim", sky, 0.4F));
    bottle.add(lathe({{0.025F, 0.148F}, {0.02F, 0.164F}, {0.008F, 0.177F}, {0.009F, 0.192F}, {0, 0.2F}}, 14)
                   .paint(0xffd0a0, 0.4F));
    bottle.spot("Teat", {0, 0.2F, 0});
    bottle.spot("Grip", {0, 0.07F, 0});
    return bottle;
}

}  // namespace bake
