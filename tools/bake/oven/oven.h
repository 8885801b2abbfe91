#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bake/oven/cookbook.h"
#include "bake/oven/fingerprints.h"
#include "bake/oven/receipt.h"
#include "engine/base/files.h"

namespace bake {

struct Order {
    std::string name;
    std::string subject;
    const Recipe* recipe = nullptr;

    // Filled in by baking.
    Receipt receipt;
    bool baked = false;  // rather than found ready
    float seconds = 0;
    std::string error;
};

// Brings the assets folder up to date, doing as little as it can.
class Oven {
public:
    // `cache` is a folder of finished jobs that several copies of the project may share, or empty.
    Oven(engine::Folders folders, std::filesystem::path cache);

    std::vector<Order> allOrders() const;
    void bake(std::vector<Order>& orders);
    void removeLeftovers(const std::vector<Order>& all) const;

private:
    void bake(Order& order);
    std::optional<Receipt> fetch(const std::filesystem::path& shelf);
    void share(const std::filesystem::path& shelf, const Receipt& receipt) const;

    engine::Folders folders_;
    std::filesystem::path assets_, receipts_, cache_;
    Fingerprints fingerprints_;
};

}  // namespace bake
