#pragma once

#include "social/player_list/bounce_back.h"
#include "social/player_list/friend_item_list_layer.h"

namespace bxxl {

// Where the tournament's lists rest after a drag. Pushed up, a list comes back only once its top has passed the
// content's height above the screen's bottom, and then to that height; pulled down, it comes back to the viewport's
// top.
float tournamentRest(const Touch& touch, Rect viewport, float offset, float contentHeight);

// The players of the running edition, asked for anew whenever the list is shown.
class ArenaRankingLayer : public BouncesBack<FriendItemListLayer> {
public:
    ArenaRankingLayer();

    // Adds rows for these of the session's ids.
    void updataList(size_t start, size_t count);
    // The past champions of that role get it too.
    void setPlayerItemHead(int32_t roleId, const std::string& path) override;

protected:
    void onEnter() override;
    float restingAfter(const Touch& touch) const override;
};

}  // namespace bxxl
