#pragma once

#include "social/player_list/os_verticality_layer.h"

namespace bxxl {

class FightButton;
class FriendListLayer;
class HeadPicture;

// One widget of the friend list: a head that opens the detail, three lines, and the fight button.
class FriendShowHandler : public OSVerticalityHandler {
public:
    static constexpr Size RowSize{520, 100};

    explicit FriendShowHandler(FriendListLayer& list);

    void init() override;
    void updateWidget(const FriendShowData& row) override;
    void insertId(int32_t roleId) override;

private:
    void showSummary(const PlayerSimpleData& summary);
    void showHead(const PlayerSimpleData& summary);
    void openDetail();
    void fight();

    FriendListLayer& list_;
    FriendShowData shown_;
    std::shared_ptr<HeadPicture> head_;
    std::shared_ptr<engine::MenuItem> headTap_;
    std::shared_ptr<View> texts_;
    std::shared_ptr<Label> name_;
    std::shared_ptr<Label> line1_;
    std::shared_ptr<Label> line2_;
    std::shared_ptr<FightButton> fightButton_;
};

}  // namespace bxxl
