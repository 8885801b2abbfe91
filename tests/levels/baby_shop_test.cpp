/*
 * Plays the shop level and the parcel level, and checks that what is bought is what gets
 * delivered. Purchases travel between the two as preferences named BabyItem plus the product
 * index, where 1 means bought; stored() reads them, and unpack() reports what stands in the
 * nursery at the end. The products table turns an index into object names, so its order must match
 * those keys. The shop test carries its purchases over in one Session, while the parcel test
 * writes the keys itself and takes a new Session for each case.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/flow/level_conductor.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles.h"
#include "engine/ui/text.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// By product index, as the shop lists them and the parcel holds them.
const std::vector<std::string> products{"",        "TeddyBear",      "ToyBlocks", "Rattle",   "BabyClothes",
                                        "Bootees", "FeedingBottles", "CotQuilt",  "NightLamp"};

// Index 0 is included though it names no product, so a stray BabyItem0 would show up in a
// comparison.
std::set<int> stored(Session& session) {
    std::set<int> items;
    for (int product = 0; product < std::ssize(products); ++product)
        if (session.saved().getInt("BabyItem" + std::to_string(product)) == 1) items.insert(product);
    return items;
}

// The shop on the tablet, played through its buttons once she sits with it.
class TabletShop {
public:
    explicit TabletShop(Session& session) : session(session) {
        session.game().openLevel(55);
        Tester(session).playUntil([&] {
            const Object* panel = session.world().top().find("ShoppingForTheBaby/Shop");
            return panel && panel->activeInHierarchy();
        });
    }

    Object& at(const std::string& path) { return session.at("ShoppingForTheBaby/" + path); }
    std::string credit() { return at("Top/Credit/Label").get<Text>().text; }
    void open(int product) { session.press("ShoppingForTheBaby/Shelf/" + products[std::size_t(product)]); }
    void buy(int product) {
        open(product);
        session.press("ShoppingForTheBaby/Page/Buy");
    }
    // Leaving counts as success even with credit left, so successCalls is the sign that the visit
    // is over.
    void close() {
        session.press("ShoppingForTheBaby/Frame/Home");
        session.runUntil([&] { return session.world().instance<GamePlayManager>()->successCalls > 0; }, 5);
    }
    bool marked(int product) { return at("Shelf/" + products[std::size_t(product)] + "/Bought").activeSelf(); }

    Session& session;
};

// Plays the parcel level to its end, and says which things stand in their places in the nursery, and which places
// twinkled on the way.
std::set<int> unpack(Session& session, std::set<int>* twinkled = nullptr) {
    session.game().openLevel(56);
    Tester(session).playUntil([&] {
        // Without a set to fill, the null pointer ends the loop before its first round. With one,
        // each check during play looks for running sparkles, so a twinkle is caught while it
        // lasts.
        for (int product = 1; twinkled && product < std::ssize(products); ++product) {
            const Object* sparkle =
                session.world().top().find("TheBabysParcel/" + products[std::size_t(product)] + "Place/Twinkle");
            if (sparkle && sparkle->get<Particles>().playing()) twinkled->insert(product);
        }
        return session.world().instance<GamePlayManager>()->successCalls > 0;
    });
    std::set<int> placed;
    for (int product = 1; product < std::ssize(products); ++product) {
        const Object& place = session.at("TheBabysParcel/" + products[std::size_t(product)] + "Place");
        // A place with its renderer off is still an active object, so both are checked before the
        // thing counts as standing there.
        if (place.activeInHierarchy() && place.get<MeshRenderer>().enabled()) placed.insert(product);
    }
    return placed;
}

TEST(BabyShop, EveryPurchaseIsKeptAndThoseThingsComeInTheParcel) {
    Session session;
    {
        // A first visit, closed with credit left: what was bought still counts.
        TabletShop shop(session);
        EXPECT_EQ(shop.credit(), "20");
        shop.buy(2);
        EXPECT_EQ(stored(session), std::set<int>{2});
        shop.buy(5);
        EXPECT_EQ(shop.credit(), "10");
        shop.close();
        EXPECT_EQ(stored(session), (std::set<int>{2, 5}));
    }

    TabletShop shop(session);
    shop.open(7);
    const Object& buyButton = shop.at("Page/Buy");
    // Found once while the page is open and kept, so that later taps land on the same spot whether
    // or not the button still takes presses.
    const auto buyPoint = session.canvases().pointToPress(buyButton);
    ASSERT_TRUE(buyPoint);
    session.tap(*buyPoint);
    EXPECT_EQ(stored(session), std::set<int>{7}) << "a new visit starts a new basket";
    session.tap(*buyPoint);
    EXPECT_EQ(shop.credit(), "15") << "a second press on buy paid again";

    session.run(2.5F);
    session.press("ShoppingForTheBaby/Shelf/CotQuilt");
    EXPECT_TRUE(shop.at("Warning").activeSelf());
    EXPECT_FALSE(shop.at("Page").activeSelf()) << "a bought thing's page opened again";

    // With 15 left after the quilt, these three bring the credit to exactly 0, and the AllSpent
    // page has to be closed before going on.
    for (const int product : {8, 1, 4}) shop.buy(product);
    EXPECT_EQ(shop.credit(), "0");
    session.press("ShoppingForTheBaby/AllSpent/Close");
    shop.open(3);
    session.tap(*buyPoint);
    EXPECT_EQ(shop.credit(), "0");
    EXPECT_FALSE(shop.marked(3)) << "bought with no credit";
    session.press("ShoppingForTheBaby/Page/Back");
    shop.close();
    const std::set<int> bought{1, 4, 7, 8};
    EXPECT_EQ(stored(session), bought);
    for (const int product : bought) EXPECT_TRUE(shop.marked(product));

    EXPECT_EQ(unpack(session), bought);
}

TEST(BabyParcel, DeliversWhatFitsAndEndsEvenWhenEmpty) {
    // In the last case six things are bought and four delivered, those with the lowest indexes, so
    // 7 and 8 stay out.
    const struct {
        std::map<int, int> keys;
        std::set<int> delivered;
    } cases[] = {
        {{}, {}},
        {{{0, 1}, {3, 0}, {6, 2}}, {}},  // index 0 is nobody's, and only 1 means bought
        {{{8, 1}, {2, 1}}, {2, 8}},
        {{{1, 1}, {2, 1}, {3, 1}, {5, 1}, {7, 1}, {8, 1}}, {1, 2, 3, 5}},  // more than the parcel holds
    };
    for (const auto& each : cases) {
        Session session;
        for (const auto& [product, value] : each.keys)
            session.saved().setInt("BabyItem" + std::to_string(product), value);
        std::set<int> twinkled;
        EXPECT_EQ(unpack(session, &twinkled), each.delivered);
        EXPECT_EQ(twinkled, each.delivered) << "each thing twinkles as it is put in its place, and only then";
    }
}

}  // namespace
}  // namespace bloom
