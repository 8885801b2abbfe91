#include <algorithm>
#include <map>
#include <set>

#include "blocks/minigames/book_arranging.h"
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
// colour's row, or, when every such row is full, a stranger leaves one for a free place elsewhere.
class ArrangingBooks : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        for (const Ref<NewBookArrange> shelf : world.findAll<NewBookArrange>())
            if (shelf && !shelf->finished() && move(*shelf)) return true;
        return false;
    }

private:
    using Row = std::vector<Ref<Object>>;

    static Object* bookIn(const Object& slot) { return slot.get<CheckObjectFlagNew>().holdingObject.get(); }
    static bool free(const Object& slot) { return slot.get<CheckObjectFlagNew>().free(); }

    bool move(NewBookArrange& shelf) {
        // Chosen once for each shelf, so that the plan does not change halfway; a level played again brings a new one.
        if (rows.empty() || plannedFor != &shelf) {
            rows = rowsOfColours(shelf);
            plannedFor = shelf;
        }
        const auto rowOf = [&](const Object& slot) -> const Row* {
            for (const auto& [colour, row] : rows)
                if (std::ranges::find(*row, &slot, &Ref<Object>::get) != row->end()) return row;
            return nullptr;
        };
        for (const auto& slot : shelf.allEmptyObjects) {
            Object* book = bookIn(slot);
            if (!book || !rows.contains(book->tag) || rowOf(slot) == rows.at(book->tag)) continue;
            const Row& home = *rows.at(book->tag);
            if (const auto place = std::ranges::find_if(home, [](const Object& s) { return free(s); });
                place != home.end())
                return carryTo(*book, **place);
        }
        for (const auto& slot : shelf.allEmptyObjects) {
            Object* book = bookIn(slot);
            const Row* row = rowOf(slot);
            if (!book || !row || (rows.contains(book->tag) && rows.at(book->tag) == row)) continue;
            for (const auto& place : shelf.allEmptyObjects)
                if (free(place) && !rowOf(place)) return carryTo(*book, place);
        }
        return false;
    }

    // Most books of a colour first; a row goes to one colour only.
    static std::map<std::string, const Row*> rowsOfColours(const NewBookArrange& shelf) {
        std::map<std::string, int> books;
        for (const auto& slot : shelf.allEmptyObjects)
            if (const Object* book = bookIn(slot)) ++books[book->tag];
        std::map<std::string, const Row*> chosen;
        while (chosen.size() < books.size()) {
            int best = -1;
            std::string colour;
            const Row* bestRow = nullptr;
            for (const auto& [tag, count] : books) {
                if (chosen.contains(tag)) continue;
                for (const auto& row : shelf.emptyRows) {
                    if (std::ranges::any_of(chosen, [&](const auto& pair) { return pair.second == &row.emptyObjects; }))
                        continue;
                    const int here = int(std::ranges::count_if(row.emptyObjects, [&, &tag = tag](const Object& slot) {
                        const Object* book = bookIn(slot);
                        return book && book->tag == tag;
                    }));
                    if (here > best) std::tie(best, colour, bestRow) = std::tuple(here, tag, &row.emptyObjects);
                }
            }
            if (!bestRow) break;
            chosen[colour] = bestRow;
        }
        return chosen;
    }

    bool carryTo(Object& book, Object& place) {
        const Ref<Object> target = place;
        return carry(session, book, [target](const Glance&) -> std::optional<Place> {
            if (!target) return std::nullopt;
            return Place{seenAt(*target)};
        });
    }

    std::map<std::string, const Row*> rows;
    Ref<NewBookArrange> plannedFor;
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
        for (const ShownWidget& item : session.canvases().shown()) {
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
