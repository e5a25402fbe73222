#pragma once

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/director.h"

namespace engine {

// A headless director with an empty scene, and asset and data folders of its own.
class EngineFixture : public testing::Test {
protected:
    static constexpr float FrameSeconds = 1.f / 60;

    EngineFixture();
    ~EngineFixture() override;

    Surface surface(int width = 960, int height = 640) const;
    void reopen(int width = 960, int height = 640);
    Node& scene() const { return *director().scene(); }

    template <class T, class... Args>
    std::shared_ptr<T> add(Node& parent, Args&&... args) {
        auto node = make<T>(std::forward<Args>(args)...);
        parent.addChild(node);
        return node;
    }

    static void runFor(float seconds);
    static void tap(Point location);
    static void drag(Point from, Point to);
    // What the surface shows at a point in design units.
    static Color colorAt(Point location);

    static void writeFile(const std::filesystem::path& file, std::string_view contents);
    static std::string readFile(const std::filesystem::path& file);
    // An asset whose left half has one colour and whose right half has another.
    void paint(const std::string& path, Size size, Color left, Color right) const;
    void paint(const std::string& path, Size size, Color color) const { paint(path, size, color, color); }

    std::filesystem::path root;
    std::filesystem::path assets;
    std::filesystem::path data;
    std::vector<std::string> logged;
};

}  // namespace engine
