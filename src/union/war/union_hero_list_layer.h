#pragma once

#include "ui/layer_manage.h"

namespace bxxl {

class FriendItemListLayer;
class UnionFightLayer;

enum class WarPeriod { Current, Previous };

// The union war's home. It shows one of three things: the own union with the sign-up button, a ranking, or the arena.
class UnionHeroListLayer : public Screen {
public:
    explicit UnionHeroListLayer(WarPeriod period) : period_(period) {}

    void init() override;
    // Null until the player first enters the war.
    UnionFightLayer* arena() const { return arena_.get(); }

    void updateUnionWarBut(WarEntry entry);
    // Adds rows for the stored ranking's ids.
    void updataList(size_t start, size_t count, WarRanking ranking);
    void setPlayerSimpleData(PlayerSimpleData summary, WarRanking ranking);
    void setPlayerSimpleData(const PlayerSimpleData& summary) override;
    void setPlayerHeadPath(int32_t roleId, const std::string& path) override;

    // The four tabs: the unions' or the players' ranking, of this period or the last.
    void menuBangpaipaimingCallBack() { showRanking(WarRanking::Unions, WarPeriod::Current); }
    void menuLijieguanjunCallBack() { showRanking(WarRanking::Unions, WarPeriod::Previous); }
    void menuGerenpaiweiCallBack() { showRanking(WarRanking::Members, WarPeriod::Current); }
    void menuBenjiepaiweiCallBack() { showRanking(WarRanking::Members, WarPeriod::Previous); }
    // These change the list and keep the period; no control of the screen calls them.
    void menuGroupCallBack() { switchRanking(WarRanking::Unions); }
    void menuPersonalCallBack() { switchRanking(WarRanking::Members); }
    void menuRefreshCallBack();
    void menuReturnCallBack();
    void initSaishi8();
    void clearLastinfor();

protected:
    void onEnter() override;

private:
    FriendItemListLayer& listOf(WarRanking ranking) const;
    void addTabs();
    void clearStage();
    void initBanghui();
    void showRanking(WarRanking ranking, WarPeriod period);
    void switchRanking(WarRanking ranking);
    void setListTypes();
    void buildSwitches();
    void getListinfor();
    void menuRegisterCallBack();

    WarRanking ranking_ = WarRanking::Unions;
    WarPeriod period_;
    WarEntry entry_ = WarEntry::NotSignedUp;

    std::shared_ptr<View> tabs_;
    std::shared_ptr<View> stage_;  // holds what is shown
    std::shared_ptr<View> panel_;  // about the player's own union
    std::shared_ptr<Button> signUpButton_;
    // Made but never put on the screen.
    std::shared_ptr<Button> groupButton_;
    std::shared_ptr<Button> personalButton_;
    std::shared_ptr<Button> registerButton_;
    std::shared_ptr<Sprite> warPicture_;
    std::shared_ptr<FriendItemListLayer> unionList_;
    std::shared_ptr<FriendItemListLayer> memberList_;
    std::shared_ptr<UnionFightLayer> arena_;
};

}  // namespace bxxl
