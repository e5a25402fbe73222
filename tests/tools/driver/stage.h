/*
 * Opens the engine without a window on a temporary folder, which serves for both assets and saved
 * files, and runs one blank layer as its scene. Tests put nodes on that layer through the add
 * functions and act on them through the player.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/director.h"
#include "engine/menu.h"
#include "tests/support/temporary_folder.h"
#include "tools/driver/player.h"

namespace bxxl::driver {

// A bare scene for the driver to play on, whose buttons note when they are pressed.
class Stage : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(engine::director().open({.headless = true, .assets = folder.path(), .writable = folder.path()}), "");
        engine::director().runScene(screen);
    }
    void TearDown() override { engine::director().close(); }

    template <class T, class... Args>
    static std::shared_ptr<T> add(engine::Node& parent, engine::Point at, Args&&... args) {
        // Placed before it joins the parent, so the node is never in the tree at a default
        // position.
        auto node = engine::make<T>(std::forward<Args>(args)...);
        node->setPosition(at);
        parent.addChild(node);
        return node;
    }

    static auto addLabel(engine::Node& parent, const std::string& text, engine::Point at) {
        return add<engine::Label>(parent, at, text, 24.f);
    }

    auto addButton(engine::Node& parent, const std::string& text, engine::Point at, const std::string& note) {
        return add<engine::LabelItem>(parent, at, engine::make<engine::Label>(text, 24.f), noting(note));
    }

    // The callback keeps its own copy of the note but points back to this fixture, so it must not
    // run after the test.
    engine::Callback noting(const std::string& note) {
        return [this, note] { pressed.push_back(note); };
    }

    TemporaryFolder folder;
    std::shared_ptr<engine::Layer> screen = engine::make<engine::Layer>();
    std::vector<std::string> pressed;
    // Declared before the player, which takes it in its constructor.
    Frames frames;
    Player player{frames};
};

}  // namespace bxxl::driver
