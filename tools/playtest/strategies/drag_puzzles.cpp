#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "playtest/dragging.h"
#include "playtest/steering.h"
#include "playtest/strategy.h"

namespace bloom {
namespace {

// The things whose glow shows.
std::set<const Object*> glowingIn(const Glance& glance) {
    std::set<const Object*> glowing;
    for (const MeshRenderer* renderer : glance.seen())
        if (renderer->glow()) glowing.insert(&renderer->object());
    return glowing;
}

// A thing to pick up is small on the screen; the room around it is large.
std::vector<Object*> smallestFirst(const Glance& glance, std::vector<Object*> things) {
    constexpr int fewest = 3;
    std::erase_if(things, [&](const Object* thing) { return glance.pixelsOf(*thing) < fewest; });
    std::ranges::stable_sort(things, {}, [&](const Object* thing) { return glance.pixelsOf(*thing); });
    return things;
}

}  // namespace

// Takes up each thing that shows, smallest first, and drops it where a pale glowing copy of it shows up once it is
// held. A thing that lights nothing is not a piece, and is left alone.
class SortingIntoSlots : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        // Which puzzle this is, as the instruction line puts it; with the stick on the screen, she walks instead.
        if (!asked({"Put ", "put ", "arrange"}) || Steering(session).hasControls()) return false;
        if (newView()) {
            litNothing.clear();
            tries.clear();
            rounds = 0;
        }
        const Glance glance(world);
        if (!glance.valid()) return false;
        const std::set<const Object*> glowingBefore = glowingIn(glance);
        for (Object* thing : smallestFirst(glance, thingsShown(glance))) {
            const std::string path = thing->path();
            if (litNothing.contains(path) || tries[path] >= mostTries || !pointToTouch(session, glance, *thing))
                continue;
            const bool lit = carry(session, *thing, [&](const Glance& held) -> std::optional<Place> {
                for (const Object* copy : glowingIn(held))
                    if (!glowingBefore.contains(copy) && !copy->isWithin(*thing))
                        if (const auto at = held.seenAt(*copy)) return Place{*at};
                return std::nullopt;
            });
            if (lit) {
                ++tries[path];
                log::info("playtest: held it, and a glowing copy showed where it goes: {}", path);
            } else {
                litNothing.insert(path);
            }
            return true;
        }
        // The puzzle may not have been ready for the first tries: everything that showed is tried again, a few times.
        if (litNothing.empty() || ++rounds > mostRounds) return false;
        litNothing.clear();
        session.run(1);
        return true;
    }

private:
    static constexpr int mostTries = 4, mostRounds = 3;
    int rounds = 0;
    std::set<std::string> litNothing;
    std::map<std::string, int> tries;
};
REGISTER_STRATEGY(SortingIntoSlots, puzzle)

// Gives each colour of book the row that holds most of it, and fills that row: a book goes to a free place in its
// colour's row, or, when every such row is full, a stranger leaves one for a free place elsewhere. All of it as the
// shelf shows it: books of a colour look alike, a free place glows, and a row is a run of places on one shelf.
class ArrangingBooks : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (!asked({"colour of book"}) || Steering(session).hasControls()) return false;
        if (newView()) colourRows.clear();
        const Glance glance(world);
        if (!glance.valid()) return false;
        const std::vector<Row> rows = rowsShown(glance);
        if (rows.empty()) return false;
        // Chosen once, so that the plan does not change halfway; rows are known by where they stand.
        if (colourRows.empty()) colourRows = rowsOfColours(rows);
        const auto rowOf = [&](const Mesh* look) -> const Row* {
            const auto chosen = colourRows.find(look);
            return chosen == colourRows.end() || chosen->second >= rows.size() ? nullptr : &rows[chosen->second];
        };
        const auto freeIn = [](const Row& row) -> const Spot* {
            const auto place = std::ranges::find(row.spots, nullptr, &Spot::look);
            return place == row.spots.end() ? nullptr : &*place;
        };
        for (std::size_t index = 0; index < rows.size(); ++index)
            for (const Spot& book : rows[index].spots) {
                const Row* home = book.look ? rowOf(book.look) : nullptr;
                if (home && home != &rows[index])
                    if (const Spot* place = freeIn(*home)) return carryTo(book, *place, "to a free place in its row");
            }
        for (std::size_t index = 0; index < rows.size(); ++index)
            for (const Spot& book : rows[index].spots) {
                if (!book.look || rowOf(book.look) == &rows[index] ||
                    std::ranges::none_of(colourRows, [&](const auto& chosen) { return chosen.second == index; }))
                    continue;
                for (std::size_t other = 0; other < rows.size(); ++other)
                    if (std::ranges::none_of(colourRows, [&](const auto& chosen) { return chosen.second == other; }))
                        if (const Spot* place = freeIn(rows[other]))
                            return carryTo(book, *place, "out of another colour's row");
            }
        return false;
    }

private:
    // A book, or a free place where there is none.
    struct Spot {
        Object* thing;
        vec2 at;
        const Mesh* look;  // null for a free place
    };
    struct Row {
        std::vector<Spot> spots;  // from the left
    };

    // The books and free places, in rows from the top of the screen, left before right. What stands on the shelf
    // between the rows, a plant or a bear, is one of a kind and no book.
    std::vector<Row> rowsShown(const Glance& glance) const {
        std::map<const Mesh*, int> looks;
        std::vector<Spot> spots;
        for (const MeshRenderer* renderer : glance.seen()) {
            Object* thing = &const_cast<Object&>(renderer->object());
            const auto at = glance.seenAt(*thing);
            if (!renderer->bones().empty() || !renderer->mesh() || !at || glance.pixelsOf(*thing) < 3) continue;
            if (std::ranges::find(spots, thing, &Spot::thing) != spots.end()) continue;
            const Mesh* look = renderer->glow() ? nullptr : renderer->mesh();
            if (look) ++looks[look];
            spots.push_back({thing, *at, look});
        }
        std::erase_if(spots, [&](const Spot& spot) { return spot.look && looks[spot.look] < 2; });
        std::ranges::sort(spots, [](const Spot& a, const Spot& b) { return a.at.y < b.at.y; });
        // A shelf is what stands at one height; its rows are apart by more than the books in a row.
        const float shelfGap = session.input().screenSize().y * 0.06F;
        std::vector<std::vector<Spot>> shelves;
        for (const Spot& spot : spots) {
            if (shelves.empty() || spot.at.y - shelves.back().back().at.y > shelfGap) shelves.emplace_back();
            shelves.back().push_back(spot);
        }
        std::vector<Row> rows;
        for (std::vector<Spot>& shelf : shelves) {
            std::ranges::sort(shelf, {}, [](const Spot& spot) { return spot.at.x; });
            std::vector<float> gaps;
            for (std::size_t next = 1; next < shelf.size(); ++next)
                gaps.push_back(shelf[next].at.x - shelf[next - 1].at.x);
            std::vector<float> sorted = gaps;
            std::ranges::sort(sorted);
            const float usual = sorted.empty() ? 0 : sorted[sorted.size() / 2];
            rows.emplace_back();
            for (std::size_t index = 0; index < shelf.size(); ++index) {
                if (index > 0 && gaps[index - 1] > usual * 1.6F) rows.emplace_back();
                rows.back().spots.push_back(shelf[index]);
            }
        }
        return rows;
    }

    // Most books of a colour first; a row goes to one colour only.
    static std::map<const Mesh*, std::size_t> rowsOfColours(const std::vector<Row>& rows) {
        std::map<const Mesh*, int> books;
        for (const Row& row : rows)
            for (const Spot& spot : row.spots)
                if (spot.look) ++books[spot.look];
        std::map<const Mesh*, std::size_t> chosen;
        while (chosen.size() < books.size()) {
            int best = -1;
            const Mesh* colour = nullptr;
            std::size_t bestRow = 0;
            for (const auto& [look, count] : books) {
                if (chosen.contains(look)) continue;
                for (std::size_t index = 0; index < rows.size(); ++index) {
                    if (std::ranges::any_of(chosen, [&](const auto& pair) { return pair.second == index; })) continue;
                    const int here = int(std::ranges::count(rows[index].spots, look, &Spot::look));
                    if (here > best) std::tie(best, colour, bestRow) = std::tuple(here, look, index);
                }
            }
            if (best < 0) break;
            chosen[colour] = bestRow;
        }
        return chosen;
    }

    bool carryTo(const Spot& book, const Spot& place, const char* how) {
        const vec2 placeAt = place.at;
        const std::string path = book.thing->path();  // it may be gone once the level is over
        const bool carried = carry(session, *book.thing, [&](const Glance& held) -> std::optional<Place> {
            // The free place still glows where it was seen.
            for (const MeshRenderer* renderer : held.seen())
                if (renderer->glow())
                    if (const auto at = held.seenAt(renderer->object()); at && glm::distance(*at, placeAt) < 20)
                        return Place{*at};
            return std::nullopt;
        });
        if (carried) log::info("playtest: took a book {}: {}", how, path);
        return carried;
    }

    std::map<const Mesh*, std::size_t> colourRows;
};
REGISTER_STRATEGY(ArrangingBooks, puzzle)

// Takes a glowing thing, and drops it on the place that lights up for it once it is held; when none does, on the bin
// that shows on the screen.
class FillingCrates : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (!asked({"Put the", "in the bin"}) || Steering(session).hasControls()) return false;
        if (newView()) tries.clear();
        const Glance glance(world);
        if (!glance.valid()) return false;
        const std::set<const Object*> glowingBefore = glowingIn(glance);
        std::vector<Object*> glowing;
        for (Object* thing : thingsShown(glance))
            if (glowingBefore.contains(thing) && tries[thing->path()] < mostTries &&
                pointToTouch(session, glance, *thing))
                glowing.push_back(thing);
        std::ranges::stable_sort(glowing, {}, [this](const Object* thing) { return tries[thing->path()]; });
        for (Object* piece : glowing) {
            ++tries[piece->path()];
            std::string how;
            const bool carried = carry(session, *piece, [&](const Glance& held) -> std::optional<Place> {
                for (const Object* place : glowingIn(held))
                    if (!glowingBefore.contains(place) && !place->isWithin(*piece))
                        if (const auto at = held.seenAt(*place)) {
                            how = "saw its place light up";
                            return Place{*at};
                        }
                if (const auto bin = binShown()) {
                    how = "no place lit up for it, and took it to the bin";
                    return Place{*bin, true};
                }
                return std::nullopt;
            });
            if (carried) log::info("playtest: held {}: {}", piece->path(), how);
            if (carried) return true;
        }
        return false;
    }

private:
    static constexpr int mostTries = 6;

    // The round button with a bin on it, where it shows.
    std::optional<vec2> binShown() {
        for (const ShownWidget& item : session.shown()) {
            const auto* image = dynamic_cast<const Image*>(item.widget);
            if (image && image->picture.name() == "ui/icons/bin" && item.alpha > 0.5F)
                return item.placement.onScreen().centre();
        }
        return std::nullopt;
    }

    std::map<std::string, int> tries;
};
REGISTER_STRATEGY(FillingCrates, puzzle)

}  // namespace bloom
