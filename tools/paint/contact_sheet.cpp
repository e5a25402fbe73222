/*
 * Paints an overview page of the pictures whose paths share a prefix. paintContactSheet() paints
 * each picture, sorts them by height, has arrange() give each a box, and then makes a page of the
 * resulting size and draws names and pictures on it. The boxes have to be known first, because
 * they decide how large the page is.
 */
#include "tools/paint/contact_sheet.h"

#include "tools/paint/lettering.h"
#include "tools/paint/picture.h"

namespace paint {
namespace {

constexpr double pageWidth = 1960;
constexpr double gap = 10;
constexpr double nameHeight = 16;
constexpr double narrowestCell = 96;
constexpr double widestPicture = 640;  // wider ones are reduced to this, unless there are only a few
constexpr size_t few = 4;
constexpr Color background = rgb(0x4c555a);

struct Cell {
    std::string name;
    Image picture;
    Box box;
};

Image pictureOf(const Asset& asset) try {
    return asset.format == Format::Sheet ? paintSheet(asset).picture : paintPicture(asset);
} catch (const std::exception& error) {
    throw std::runtime_error(asset.origin + ": " + error.what());
}

// Fills the page line by line, and returns the size that this takes.
Point arrange(std::vector<Cell>& cells) {
    // Up to four pictures may take the whole line, 1960 - 2 * 10 = 1940; with more, the limit is
    // 640.
    const double widest = cells.size() > few ? widestPicture : pageWidth - 2 * gap;
    Point pen{gap, gap};
    Point extent;
    for (Cell& cell : cells) {
        const double width = std::min<double>(cell.picture.width(), widest);
        // A narrow picture still gets 96 for its name, so one 20 wide takes up 106 with the gap.
        const double room = std::max(width, narrowestCell) + gap;
        // extent.y never shrinks, so a new line starts below the tallest cell placed so far.
        if (pen.x + room > pageWidth) pen = {gap, extent.y};
        // The height follows the reduced width: 1280 by 300 becomes 640 by 150. Smaller pictures
        // keep their size.
        cell.box = {pen.x, pen.y, width, std::ceil(cell.picture.height() * width / cell.picture.width())};
        pen.x += room;
        extent = {std::max(extent.x, pen.x), std::max(extent.y, cell.box.bottom() + nameHeight + gap)};
    }
    return extent;
}

}  // namespace

Image paintContactSheet(std::span<const Asset> assets, std::string_view prefix) {
    std::vector<Cell> cells;
    for (const Asset& asset : assets) {
        if (asset.format == Format::Sound || !asset.path.starts_with(prefix)) continue;
        cells.push_back({std::filesystem::path(asset.path).stem().string(), pictureOf(asset)});
    }
    if (cells.empty()) throw std::runtime_error("no picture's path starts with '" + std::string(prefix) + "'");
    // Neighbours of similar height waste little room in a line. The sort is stable, so pictures of
    // equal height stay in the order of the assets.
    std::ranges::stable_sort(cells, {}, [](const Cell& cell) { return cell.picture.height(); });

    const Point size = arrange(cells);
    Image page(static_cast<int>(size.x), static_cast<int>(size.y));
    Canvas canvas(page);
    canvas.rect({0, 0, size.x, size.y}).fill(background);
    for (const auto& [name, picture, box] : cells) {
        write(canvas, name, {box.x, box.bottom(), std::max(box.w, narrowestCell), nameHeight},
              {.size = 13, .outline = noOutline, .align = 0});
        // Ends with each round, so the next name is written at the page's own scale.
        const Canvas::Scope scope(canvas);
        const double factor = box.w / picture.width();
        canvas.translate(box.at(0, 0)).scale(factor, factor).draw(picture, {});
    }
    return page;
}

}  // namespace paint
