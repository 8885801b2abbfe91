#include <algorithm>
#include <map>

#include "blocks/minigames/book_arranging.h"
#include "blocks/minigames/egg_crate.h"
#include "blocks/minigames/slot_sorting.h"
#include "core/interaction/glow.h"
#include "playtest/dragging.h"
#include "playtest/strategy.h"

namespace bloom {

// Takes a loose thing, and drops it on a slot that shows up for it.
class SortingIntoSlots : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        const auto shownSlot = [this]() -> Object* {
            const auto slots = world.findAll<CheckObjectStatus>();
            return slots.empty() ? nullptr : &slots.front()->object();
        };
        for (const Ref<DragObject> piece : world.findAll<DragObject>())
            if (piece && carry(session, piece->object(), shownSlot)) return true;
        return false;
    }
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
        return carry(session, book, [target] { return target.get(); });
    }

    std::map<std::string, const Row*> rows;
    Ref<NewBookArrange> plannedFor;
};
REGISTER_STRATEGY(ArrangingBooks, puzzle)

// Takes a glowing thing beside a crate, and drops it on the place in the crate that lights up for it; when none does,
// on the bin.
class FillingCrates : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        const auto litPlace = [this]() -> Object* {
            for (const CheckObjectFlag* place : world.findAll<CheckObjectFlag>())
                if (const auto* glow = place->tryGet<GlowMaterialNew>(); glow && glow->running() && glow->glowing())
                    return &place->object();
            const auto bins = world.findAll<BrokenEggScript>();
            return bins.empty() ? nullptr : &bins.front()->object();
        };
        for (const Ref<DragPiece>& piece : cratePieces()) {
            const auto* glow = piece ? piece->tryGet<GlowMaterialNew>() : nullptr;
            if (glow && glow->glowing() && carry(session, piece->object(), litPlace)) return true;
        }
        return false;
    }

private:
    std::vector<Ref<DragPiece>> cratePieces() const {
        std::vector<Ref<DragPiece>> pieces;
        for (DragPiece* piece : world.findAll<DragEggs>()) pieces.emplace_back(*piece);
        for (DragPiece* piece : world.findAll<DragEggBroken>()) pieces.emplace_back(*piece);
        for (DragPiece* piece : world.findAll<DragVegetabl>()) pieces.emplace_back(*piece);
        return pieces;
    }
};
REGISTER_STRATEGY(FillingCrates, puzzle)

}  // namespace bloom
