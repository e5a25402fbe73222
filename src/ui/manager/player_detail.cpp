#include "ui/layer_manage.h"

namespace bxxl {

// The detail takes the place of its caller, and from the friend list, the challenge list and the hero list also of the
// status bars; detailBack() restores them.
void ScreenManager::showDetail(ScreenId caller, const std::string* headPath, bool takesBars) {
    if (!obtain(ScreenId::FriendInfo)) return;
    detailCaller_ = caller;
    detailTakesBars_ = takesBars;
    detailOpenedBySwitch_ = false;
    if (takesBars) hideStatusBars();
    Screen* detail = replace(detailCaller_, ScreenId::FriendInfo);
    if (headPath) detail->setHeadPath(*headPath);
}

// clang-format off
void LayerManage::frinedToDetail(const std::string& headPath) { showDetail(ScreenId::FriendList, &headPath, true); }
void LayerManage::challengeToDetail(const std::string& headPath) {
    showDetail(ScreenId::Challenge, &headPath, built(ScreenId::Challenge) != nullptr);
}
void LayerManage::messageToDetail() { showDetail(ScreenId::Message); }
void LayerManage::hitToDetail() { showDetail(ScreenId::Hit); }
void LayerManage::groupMessageToDetail() { showDetail(ScreenId::UnionNews); }
void LayerManage::groupChatToDetail() { showDetail(ScreenId::UnionChat); }
void LayerManage::unionManageToDetail(const std::string& headPath) { showDetail(ScreenId::UnionHub, &headPath); }
void LayerManage::HeroListToDetail(const std::string& headPath) { showDetail(ScreenId::HeroList, &headPath, true); }
void LayerManage::UnionHeroListToDetail(const std::string& headPath) { showDetail(ScreenId::UnionHeroList, &headPath); }
void LayerManage::DaiLianRecordToDetail(const std::string& headPath) { showDetail(ScreenId::DaiLianRecord, &headPath); }
void LayerManage::LocalRingListToDetail() { showDetail(ScreenId::LocalRingList); }
void LayerManage::SpouseJoustToDetail(const std::string& headPath) { showDetail(ScreenId::SpouseJoust, &headPath); }
// clang-format on

// The points bag's recharge asks for this return also where no detail is shown, as over the business screen, which
// would then be left on the scene beneath the main menu's id.
void LayerManage::detailBack() {
    if (currentScreen() != ScreenId::FriendInfo) return;
    if (detailOpenedBySwitch_) return SwitchLayerGoBack();
    detach(ScreenId::FriendInfo);
    if (detailTakesBars_ && !isAttached(ScreenId::StatusBars)) attach(ScreenId::StatusBars);
    returnTo(detailCaller_);
    attach(detailCaller_);
}

void LayerManage::detailToChallenge() {
    replace(ScreenId::FriendInfo, ScreenId::Challenge);
    showStatusBars();
}

}  // namespace bxxl
