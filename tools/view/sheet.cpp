/*
 * Lays tiles out in a grid, row by row from the top left, on a white sheet that shows through
 * between them. It needs at least one tile, and the first sets the cell size.
 */
#include "view/sheet.h"

#include <algorithm>

namespace view {

engine::Bitmap contactSheet(const std::vector<engine::Bitmap>& tiles, int columns) {
    constexpr int gap = 2;
    const int count = int(tiles.size());
    columns = std::clamp(columns, 1, count);
    // Rounds up: 7 tiles in 3 columns need 3 rows.
    const int rows = (count + columns - 1) / columns;
    const int across = tiles.front().width + gap, down = tiles.front().height + gap;
    engine::Bitmap sheet(columns * across - gap, rows * down - gap, {255, 255, 255, 255});
    for (int index = 0; index < count; ++index) {
        const engine::Bitmap& tile = tiles[std::size_t(index)];
        for (int y = 0; y < tile.height; ++y)
            std::copy_n(&tile.at(0, y), tile.width, &sheet.at(index % columns * across, index / columns * down + y));
    }
    return sheet;
}

}  // namespace view
