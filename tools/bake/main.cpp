// bake            brings build/assets up to date
// bake NAME...    bakes only the jobs whose names contain one of these, and prints what they cost
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "bake/oven/oven.h"
#include "engine/base/errors.h"

namespace {

using bake::Order;

// Every part is checked against the full list before anything is erased, so one mistyped name
// stops the run and the error can draw on all the names.
void keepOnly(std::vector<Order>& orders, const std::vector<std::string>& wanted) {
    std::vector<std::string> names;
    names.reserve(orders.size());
    for (const Order& order : orders) names.push_back(order.name);
    const auto matches = [](const std::string& name, const std::string& part) { return name.find(part) != name.npos; };
    for (const std::string& part : wanted)
        if (std::ranges::none_of(names, [&](const auto& name) { return matches(name, part); }))
            throw engine::ContentError(engine::unknownName("recipe", part, names));
    // An order stays if any one of the wanted parts occurs anywhere in its name.
    std::erase_if(orders, [&](const Order& order) {
        return std::ranges::none_of(wanted, [&](const auto& part) { return matches(order.name, part); });
    });
}

bool run(const std::vector<std::string>& wanted) {
    const char* cache = std::getenv("BAKE_CACHE");
    bake::Oven oven(engine::Folders::besideProgram(), cache ? cache : "");
    std::vector<Order> orders = oven.allOrders();
    if (!wanted.empty()) keepOnly(orders, wanted);
    oven.bake(orders);

    bool sound = true;
    for (const Order& order : orders) {
        // One failure doesn't end the loop, so each failed order gets its error printed.
        sound = sound && order.error.empty();
        if (!order.error.empty())
            fmt::print(stderr, "{}\n", order.error);
        else if (!wanted.empty())
            fmt::print("{:<44}{:>8} triangles{:>7.2f} s\n", order.name, order.receipt.triangles, order.seconds);
    }
    // Leftovers are removed only after a full run without errors. When names were given, `orders`
    // holds just the chosen few and can't tell what else is still in use.
    if (!sound || !wanted.empty()) return sound;
    oven.removeLeftovers(orders);
    if (const auto baked = std::ranges::count(orders, true, &Order::baked))
        fmt::print("baked {} of {} recipes\n", baked, orders.size());
    return true;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // The program's own name is skipped; failed orders and exceptions both end in exit code 1.
        return run({arguments + 1, arguments + count}) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
