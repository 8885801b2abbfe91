#include <gtest/gtest.h>

#include <set>

#include "core/flow/level_conductor.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// By item index, as her boutique lists them and her parcel holds them.
const std::vector<std::string> clothes{
    "", "WrapDress", "CosyCardigan", "NursingNightie", "GardenTunic", "SnugglyRobe", "LemonBlouse"};

void playToSuccess(Session& session, int level) {
    session.game().openLevel(level);
    Tester(session).playUntil([&] { return session.world().instance<GamePlayManager>()->successCalls > 0; });
}

// What she buys for herself on the tablet is what comes in her parcel and ends up on her rail.
TEST(MotherShop, WhatSheBuysHangsInHerWardrobe) {
    Session session;
    playToSuccess(session, 36);
    std::set<int> bought;
    for (int item = 0; item < std::ssize(clothes); ++item)
        if (session.saved().getInt("MotherItem" + std::to_string(item)) == 1) bought.insert(item);
    EXPECT_EQ(bought.size(), 4U) << "her credit buys four things";
    EXPECT_FALSE(bought.contains(0));

    playToSuccess(session, 37);
    std::set<int> hanging;
    for (int item = 1; item < std::ssize(clothes); ++item) {
        const Object& place = session.at("HerParcel/" + clothes[std::size_t(item)] + "Place");
        if (place.activeInHierarchy() && place.get<MeshRenderer>().enabled()) hanging.insert(item);
    }
    EXPECT_EQ(hanging, bought);
}

}  // namespace
}  // namespace bloom
