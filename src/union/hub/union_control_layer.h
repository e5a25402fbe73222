#pragma once

#include <array>
#include <optional>

#include "protocol/display/union_data.h"
#include "ui/screen.h"
#include "union/hub/union_btn_popup.h"

namespace bxxl {

class KeyedList;
class ManageUnionLayer;
class mUnionDynamicListLayer;
class mUnionGoodsListLayer;
class mUnionMemberListLayer;
class mUnionMissionListLayer;
class mUnionStudySkillListLayer;
class NewUnSkillListLayer;
class TabBar;
class UnionFigures;
class unionManageLayer;
class UnionMemberListLayer;

enum class UnionRoster { Applications, Members };

// The union's hub: its figures beside a work area that shows the members, the management page or a tab. The overview
// page covers the figures and the work area, under the hub's controls. The hub keeps the records of the union that it
// shows.
class unionControlLayer : public Screen {
public:
    enum class Tab { Members, Storage, News, Missions, Formations };

    void init() override;

    // Both are null until the union's detail has arrived.
    const UnionDetailData* getUnionData() const { return detail_ ? &*detail_ : nullptr; }
    const UnionMemberData* getUnionMemberData() const { return detail_ ? &own_ : nullptr; }

    UnionMemberListLayer& memberPage() const { return *memberPage_; }
    mUnionGoodsListLayer& goodsList() const { return *goodsList_; }
    mUnionDynamicListLayer& newsList() const { return *newsList_; }
    mUnionMissionListLayer& missionList() const { return *missionList_; }
    mUnionStudySkillListLayer& studySkillList() const { return *studySkillList_; }
    NewUnSkillListLayer* formationPanel() const { return formationPanel_.get(); }

    // What the answers tell it.
    void manageNetData(UnionDetailData detail, UnionMemberData own);
    void updataData();
    void netMemberData(UnionRoster roster);
    void netApplyDealData(int32_t applicationKey, const std::optional<UnionMemberData>& newMember);
    // With a record the member's post has changed; without one the member is gone.
    void netMemberDealData(bool recount, int32_t roleId, const std::optional<UnionMemberData>& member);
    void netMemberDetailData(const UnionMemberData& member);
    void setPlayerSimpleData(const PlayerSimpleData& applicant) override;
    // Downloaded heads: an applicant's by application key, a member's, and the shown union's leader's.
    void netApplyHeadPath(int32_t applicationKey, const std::string& path);
    void netMemberHeadPath(int32_t roleId, const std::string& path);
    void manageNetHead(int32_t roleId, const std::string& path);
    // The leader's picture that the overview found in the session.
    void setLeaderHeadPath(const std::string& path);
    void manageNetError(const std::string& text);
    void netOfferLimitDealData(int32_t limit);
    void netUnionNameDealData(const std::string& name);
    void netUnionGetRewardsDealData();
    void netUnionGetWeekRewardsDealData();
    // These take the union's figures from the session; the last two also take the player's own.
    void updataUnionDetail();
    void netMissionDeal();
    void netSkillDeal();
    void changeUnionFightMsg(bool signedUp);
    void exitUnion();
    // Takes the overview page off and empties the hub, for as long as it lives.
    void dissolveUnion();

    // Pages.
    void enterUnionManage(bool founding, const Callback& enter, Callback back);
    void exitManage();
    void memberListToManage();
    void enterApplyList();
    void enterMemberList();
    void enterUnionManageLayer();
    // Shows a tab and asks for its content.
    void openTab(Tab tab);
    void enterSkill();
    void enterMission();

    void enterBtnPopup(std::vector<UnionBtnItem> items, int32_t unionId, int32_t subject);
    void exitBtnPopup();
    void confirmTransfer(int32_t unionId, int32_t memberId);
    // Asks whether to leave the union or, for its leader, to dissolve it.
    void menuTuichugonghuiCallBack();
    void menuJoinCallBack();

protected:
    void onEnter() override;

private:
    enum class Page { Overview, Members, Management };
    static constexpr size_t TabCount = 5;

    void buildFrame();
    void buildControls();
    void buildTabContents();
    void chooseMenu(Tab tab);
    void enterRoster(UnionRoster roster);
    void showOverview();
    void offerWayBack();
    std::array<KeyedList*, 3> tabLists() const;
    // The list of a tab's own, or null.
    KeyedList* tabList(Tab tab) const;

    Tab tab_ = Tab::Members;
    Page page_ = Page::Overview;
    bool emptied_ = false;  // by the union's dissolution: only the overview page comes back
    bool wayBackWanted_ = false;
    std::optional<UnionDetailData> detail_;
    UnionMemberData own_;

    std::shared_ptr<View> frame_;  // all but the popups
    std::shared_ptr<UnionFigures> figures_;
    std::shared_ptr<TabBar> tabs_;
    std::array<std::shared_ptr<View>, TabCount> tabContents_;
    std::shared_ptr<unionManageLayer> overview_;
    std::shared_ptr<UnionMemberListLayer> memberPage_;
    std::shared_ptr<ManageUnionLayer> managementPage_;
    std::shared_ptr<mUnionMemberListLayer> memberTable_;
    std::shared_ptr<mUnionGoodsListLayer> goodsList_;
    std::shared_ptr<mUnionDynamicListLayer> newsList_;
    std::shared_ptr<mUnionMissionListLayer> missionList_;
    std::shared_ptr<mUnionStudySkillListLayer> studySkillList_;
    std::shared_ptr<NewUnSkillListLayer> formationPanel_;  // null until its tab is first opened
};

}  // namespace bxxl
