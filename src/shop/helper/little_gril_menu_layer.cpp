/*
 * Fills the menu with rows and turns presses on them into pages. An init method builds its entries
 * and hands them to fill, which clears the old rows, adds the new ones, shows the first page
 * through showPage_ and marks row 0. A press goes through choose, which marks the row and then
 * updates a gift page in place or calls showPage_.
 */
#include "shop/helper/little_gril_menu_layer.h"

#include "net/player_session.h"
#include "shop/helper/activity_kind.h"
#include "shop/helper/li_bao_huo_dong_layer.h"
#include "ui/helper_page.h"

namespace bxxl {
namespace {

constexpr float RowPitch = 70;
constexpr float FirstRowDrop = 60;  // the first row stands this far below the top, the others a pitch apart
const LittleGrilMenuSimpleData RoutineTasks{"日常任务", HelperPage::RoutineTasks, 0};
const LittleGrilMenuSimpleData SceneMissions{"场景任务", HelperPage::SceneMissions, 1};

}  // namespace

LittleGrilMenuLayer::LittleGrilMenuLayer(Rect viewport, std::function<void(int)> showPage)
    : MyRectLayer(viewport), showPage_(std::move(showPage)) {}

// clang-format off
void LittleGrilMenuLayer::RichangTaskInit() { fill({RoutineTasks}, HelperPage::RoutineTasks); }
void LittleGrilMenuLayer::YingchangTaskInit() { fill({SceneMissions}, HelperPage::SceneMissions); }
void LittleGrilMenuLayer::DailyTaskinit() { fill({RoutineTasks, SceneMissions}, HelperPage::RoutineTasks); }
void LittleGrilMenuLayer::GameSetinit() { fill({}, HelperPage::Settings); }
// clang-format on

void LittleGrilMenuLayer::TimeLimitinit() {
    std::vector<LittleGrilMenuSimpleData> entries;
    for (int index = 0; index < std::ssize(session().activities); ++index) {
        entries.push_back({fmt::sprintf("活动%d", index + 1), HelperPage::TimeLimited, index});
    }
    fill(std::move(entries), HelperPage::TimeLimited);
}

void LittleGrilMenuLayer::Permanentinit() {
    std::vector<LittleGrilMenuSimpleData> entries{{"充值活动", HelperPage::RechargeActivities, 0}};
    // Indexes count the rows kept, not the records read: with A, a recharge activity and B, A gets
    // 1 and B gets 2, because row 0 is the fixed recharge entry.
    for (const ActDetailVOData& activity : session().activityDetails) {
        if (activity.value3 == ActivityKind::Recharge) continue;
        entries.push_back({activity.name, HelperPage::GiftPack, static_cast<int>(entries.size())});
    }
    fill(std::move(entries), HelperPage::RechargeActivities);
}

void LittleGrilMenuLayer::fill(std::vector<LittleGrilMenuSimpleData> entries, int page) {
    clearAllShowListData();
    for (LittleGrilMenuSimpleData& entry : entries) setData(std::move(entry));
    showPage_(page);
    // Does nothing for an empty list, as on the settings page, so markedIndex() stays -1.
    SetSelectBtn(0);
}

void LittleGrilMenuLayer::setData(LittleGrilMenuSimpleData entry) {
    const int index = entry.index;
    if (entries_.contains(index)) return;
    // The right side is evaluated before entries_[index] inserts its slot, so empty() is still
    // true for the first row.
    entries_[index] =
        addRow<LittleGrilMenuItemLayer>(entries_.empty() ? FirstRowDrop : RowPitch, std::move(entry),
                                        [this](const LittleGrilMenuSimpleData& pressed) { choose(pressed); });
    SetTotalHeight(RowPitch * static_cast<float>(entries_.size()));
}

void LittleGrilMenuLayer::SetSelectBtn(int index) {
    if (!entries_.contains(index)) return;
    marked_ = index;
    for (const auto& [own, row] : entries_) row->setSelected(own == index);
}

void LittleGrilMenuLayer::clearAllShowListData() {
    entries_.clear();
    marked_ = -1;
    clear();
}

void LittleGrilMenuLayer::choose(const LittleGrilMenuSimpleData& entry) {
    SetSelectBtn(entry.index);
    LiBaoHuoDongLayer* giftPack = entry.page == HelperPage::GiftPack ? LiBaoHuoDongLayer::getInstance() : nullptr;
    // Takes off the fixed row 0, so index 1 becomes 0. With no instance, the page is opened
    // through showPage_ instead.
    if (giftPack) return giftPack->updateInfo(entry.index - 1);
    showPage_(entry.page);
}

}  // namespace bxxl
