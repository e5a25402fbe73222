/*
 * Lays out the crowded screen and paints its pictures as plain coloured PNG files in a fresh
 * temporary folder, which goes when the object does. Items name their pictures relative to that
 * folder.
 */
#include "tools/bench/busy_scene.h"

#include <fmt/format.h>

#include "engine/sdl/picture_file.h"

namespace bxxl::bench {
namespace {

constexpr int ButtonCount = 30;
constexpr int LabelCount = 40;
constexpr int Columns = 5;

void paint(const std::filesystem::path& file, int width, int height, uint32_t argb) {
    engine::Bitmap bitmap(width, height);
    std::ranges::fill(bitmap.pixels, argb);
    if (!engine::sdl::savePng(std::move(bitmap), file)) throw std::runtime_error("cannot write " + file.string());
}

// Fills five columns from the top left: index 7 is row 1, column 2, at (480, 470).
engine::Point cell(int index) {
    const int row = index / Columns;
    return engine::Point(180 + index % Columns * 150, 530 - row * 60);
}

}  // namespace

BusyScene::BusyScene()
    : backdrop{"backdrop.png", engine::DesignSize.center()}, panel{"panel.png", engine::DesignSize.center()} {
    std::string folder = std::filesystem::temp_directory_path() / "bxxl-bench-XXXXXX";
    // mkdtemp writes the real name over the X's, so folder is usable as a path only after this
    // call.
    if (!::mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    assets = folder;
    paint(assets / backdrop.content, 960, 640, 0xFF8C9A94);
    paint(assets / panel.content, 800, 520, 0xE0261E1C);
    paint(assets / "button.png", 136, 50, 0xF07A2C22);

    for (int i = 0; i < ButtonCount; ++i) buttons.push_back({"button.png", cell(i)});
    // Labels share the cells of the buttons; the last ten stand on the panel alone.
    for (int i = 0; i < LabelCount; ++i) labels.push_back({fmt::format("金创药 x{}", i + 1), cell(i)});
}

BusyScene::~BusyScene() {
    std::error_code error;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(assets, error);
}

}  // namespace bxxl::bench
