#pragma once

#include "ui/widgets/drag_view.h"

namespace bxxl {

class HeadPicture;

// The ladder's opponents, as cards in a strip that is dragged sideways.
class LocalRingListDataLayer : public DragView {
public:
    LocalRingListDataLayer();

    // Rebuilds the cards from the session.
    void initData();
    void clearLocalRingListData();
    // Keeps a downloaded head for the first card of that role; the screen's beat shows it.
    void setPlayerHeadPath(int32_t roleId, const std::string& path);
    // At most one card a tick, in order: shows the first head that has arrived, or asks for the first one missing.
    void showNextHead();

protected:
    void onExit() override { clearLocalRingListData(); }
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch&) override {}

private:
    // One card of the strip.
    struct LocalRingListItemData {
        int32_t roleId = 0;
        std::shared_ptr<std::string> path;  // shared with the card's head tap
        bool headShown = false;
        std::shared_ptr<HeadPicture> head;
    };

    void getPlayerHead(int32_t roleId);

    float scrollWidth_ = 0;
    std::vector<LocalRingListItemData> cards_;
};

}  // namespace bxxl
