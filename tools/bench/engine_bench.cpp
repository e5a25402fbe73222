/*
 * Measures the engine drawing the busy scene against the same scene drawn by bare SDL. The scene
 * is rebuilt as engine nodes, shown by a headless director, and handed with the bare one to the
 * shared measuring loop.
 */
#include "engine/director.h"
#include "engine/menu.h"
#include "tools/bench/against_bare.h"

namespace bxxl::bench {
namespace {

using namespace engine;

std::shared_ptr<Node> buildScene(const BusyScene& busy) {
    auto scene = make<Node>();
    const auto place = [&](const std::shared_ptr<Node>& node, Point center) {
        node->setPosition(center);
        scene->addChild(node);
    };
    // Nodes are added in the order in which BareScene adds its copies, so both sides paint the
    // same layers.
    for (const auto& picture : {busy.backdrop, busy.panel}) place(make<Sprite>(picture.content), picture.center);
    for (const auto& button : busy.buttons) {
        place(make<PictureItem>(ButtonPictures{button.content}, Callback()), button.center);
    }
    for (const auto& label : busy.labels) place(make<Label>(label.content, BusyScene::FontSize), label.center);
    return scene;
}

// The engine should take at most 1.5 times as long as bare SDL.
void busySceneFrame(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const auto height = static_cast<int>(state.range(1));
    // Made before the director opens, since its folder is the director's assets, and destroyed
    // only after the director has closed.
    const BusyScene busy;
    const std::string error =
        director().open({.width = width, .height = height, .headless = true, .assets = busy.assets});
    // An empty string means success. On failure the benchmark returns before its loop starts.
    if (!error.empty()) return state.SkipWithError(error.c_str());

    director().runScene(buildScene(busy));
    BareScene bare(busy, width, height);
    measureAgainstBare(state, bare, [] { director().frame(director().animationInterval()); });
    director().close();
}
// The second size has another aspect ratio, so pictures are also measured when stretched unevenly.
BENCHMARK(busySceneFrame)->Args({960, 640})->Args({1280, 720})->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bxxl::bench
