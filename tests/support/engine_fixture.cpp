#include "tests/support/engine_fixture.h"

#include <fstream>

#include "engine/log.h"
#include "engine/sdl/picture_file.h"

namespace engine {

EngineFixture::EngineFixture() {
    std::string folder = std::filesystem::temp_directory_path() / "bxxl-engine-XXXXXX";
    if (!::mkdtemp(folder.data())) throw std::runtime_error("no temporary folder");
    root = folder;
    assets = root / "assets";
    data = root / "data";
    redirectLog([this](std::string_view line) { logged.emplace_back(line); });
    reopen();
}

EngineFixture::~EngineFixture() {
    director().close();
    redirectLog({});
    std::filesystem::remove_all(root);
}

Surface EngineFixture::surface(int width, int height) const {
    return {.width = width, .height = height, .headless = true, .assets = assets, .writable = data};
}

void EngineFixture::reopen(int width, int height) {
    director().close();
    EXPECT_EQ(director().open(surface(width, height)), "");
    director().runScene(make<Node>());
}

void EngineFixture::runFor(float seconds) {
    for (long frames = std::lround(seconds / FrameSeconds); frames > 0; --frames) director().update(FrameSeconds);
}

void EngineFixture::tap(Point location) {
    director().touchBegan(location);
    director().touchEnded(location);
}

void EngineFixture::drag(Point from, Point to) {
    director().touchBegan(from);
    director().touchMoved(to);
    director().touchEnded(to);
}

Color EngineFixture::colorAt(Point location) {
    const Bitmap shot = director().capture();
    return shot.colorAt(static_cast<int>(location.x / DesignSize.width * static_cast<float>(shot.width)),
                        static_cast<int>((1 - location.y / DesignSize.height) * static_cast<float>(shot.height)));
}

void EngineFixture::writeFile(const std::filesystem::path& file, std::string_view contents) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
}

std::string EngineFixture::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void EngineFixture::paint(const std::string& path, Size size, Color left, Color right) const {
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    int pixel = 0;
    std::ranges::generate(bitmap.pixels, [&] {
        const Color color = pixel++ % bitmap.width < bitmap.width / 2 ? left : right;
        return 0xFF000000 | color.r << 16 | color.g << 8 | color.b;
    });
    std::filesystem::create_directories((assets / path).parent_path());
    EXPECT_TRUE(sdl::savePng(bitmap, assets / path));
}

}  // namespace engine
