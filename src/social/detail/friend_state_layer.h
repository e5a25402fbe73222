#pragma once

#include "protocol/display/player_data.h"
#include "ui/view.h"

namespace bxxl {

// The info pane of another player's detail: figures, partner, titles, and what can be done with the player.
class FriendStateLayer : public View {
public:
    static constexpr Point FriendButton{480, 320};

    // Popups that the pane opens become children of `screen`.
    explicit FriendStateLayer(View& screen);

    void init() override;
    void showData(const PlayerDetailData& detail);
    // An empty name shows no partner.
    void updataxialvinfo(const std::string& partnerName, int32_t loveValue);
    void setHeadPath(const std::string& path);
    // Offers to add or to delete the friend, unless one of the two is on offer.
    void changeAddBtn(bool add);

    void menuTaklCallBack();
    void menuAddFriendCallBack();
    void menuDeleteFriendCallBack();
    void menuTongJiCallBack();
    void menuGiveCallBack();
    void menuDaiLianCallBack();

private:
    void drawHeader(const PlayerDetailData& detail);
    void drawFigures(const PlayerDetailData& detail);
    void drawTitles(const PlayerDetailData& detail);

    View& screen_;
    PlayerSimpleData player_;
    std::string headPath_;
    std::shared_ptr<View> values_;
    std::shared_ptr<View> partner_;
    std::shared_ptr<Button> addButton_;
    std::shared_ptr<Button> deleteButton_;
};

}  // namespace bxxl
