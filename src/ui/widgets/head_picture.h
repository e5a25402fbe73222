#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/platform_listener.h"
#include "ui/default_head.h"
#include "ui/view.h"

namespace bxxl {

// The size that head pictures are painted at: the stand-in's. What a screen places from a head's size (its corner, a
// text column beside it, its tap area) is worked out from this.
Size headPictureSize();
// The area of a head drawn at `scale` round `center`.
Rect headArea(Point center, float scale);

// Another player's head, drawn at its picture's own size times the screen's scale for it. It shows the picture that its
// owner hands it, or a stand-in; each screen fetches its heads at its own pace and hands them on.
class HeadPicture : public Sprite {
public:
    explicit HeadPicture(float scale);
    HeadPicture(float scale, int32_t roleId, std::string_view headKey, HeadTarget target = HeadTarget::PlayerRow);

    // An empty path, or one without a file, shows the stand-in.
    void showPath(const std::string& path);
    // For a row that draws a downloaded picture at another scale than the stand-in.
    void setHeadScale(float scale);
    // Whether it shows a picture of the player's own, not the stand-in.
    bool showsOwnPicture() const;
    // The picture's path once it is known, else empty.
    const std::string& path() const { return path_; }

    // For the screens that leave a head to find its own picture: it shows what the session knows, and otherwise asks
    // for the picture while in sight, a tenth of a second apart for all of them and once per role in 30 s. The key
    // "0" means that the player has no picture, and nothing is asked for.
    void fetchRole(int32_t roleId, std::string_view headKey, const std::string& standIn = DefaultHead);

protected:
    void onEnter() override;

private:
    void show(const std::string& path);
    void look();

    float scale_;
    HeadTarget target_ = HeadTarget::PlayerRow;
    int32_t wanted_ = 0;
    std::string path_;
};

// Heads as drawn, by the role they show. A head whose row is gone leaves its entry behind.
using HeadsByRole = std::multimap<int32_t, std::weak_ptr<HeadPicture>>;
// Shows the picture on every head of the role that is still drawn.
void showHeadsOf(const HeadsByRole& heads, int32_t roleId, const std::string& path);

}  // namespace bxxl
