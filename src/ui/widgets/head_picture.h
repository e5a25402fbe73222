#pragma once

#include <cstdint>

#include "platform/platform_listener.h"
#include "ui/default_head.h"
#include "ui/view.h"

namespace bxxl {

// Another player's head, fitted into a square. It shows a stand-in, asks for the picture once it is in sight, and
// changes when the session knows it. All heads together send one request a tick, and one per role.
class HeadPicture : public Sprite {
public:
    explicit HeadPicture(float side, HeadTarget target = HeadTarget::PlayerRow);
    HeadPicture(float side, int32_t roleId, std::string_view headKey, HeadTarget target = HeadTarget::PlayerRow);

    // The key "0" means that the player has no picture, and nothing is asked for.
    void showRole(int32_t roleId, std::string_view headKey, const std::string& standIn = DefaultHead);
    void showPath(const std::string& path);
    // The picture's path once it is known, else empty.
    const std::string& path() const { return path_; }

protected:
    void onEnter() override;

private:
    void show(const std::string& path);
    void look();

    float side_;
    HeadTarget target_;
    int32_t wanted_ = 0;
    std::string path_;
};

}  // namespace bxxl
