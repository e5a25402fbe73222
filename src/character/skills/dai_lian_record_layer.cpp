#include "character/skills/dai_lian_record_layer.h"

#include "character/head_icons.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{240, 104, 480, 456};
constexpr float RowHeight = 60;

std::string skillName(int32_t skillId) {
    const auto& table = session().skillTable;
    const auto row = std::ranges::find(table, skillId, &SkillData_NET::skillId);
    return row == table.end() ? "" : row->name;
}

}  // namespace

void RecordListLayer::initData() {
    const auto& records = session().trainingRecords;
    setRows(records.size(), RowHeight, [records](View& row, size_t index) { addItem(row, records[index]); });
}

void RecordListLayer::addItem(View& row, const RoleSkillRecordData_NET& record) {
    constexpr float middle = RowHeight / 2;
    const auto name = makeLabel(record.text2, {}, {.size = 24, .color = Colors::Red});
    row.addAt<engine::LabelItem>({30, middle}, name, [id = record.value1] { menuCallback(id); })
        ->setAnchor(Anchor::Left);
    row.addChild(LayerManage::createLabel(skillName(record.value4), {220, middle}, Anchor::Left, 24));
    row.addChild(LayerManage::createLabel(std::to_string(record.value5), {400, middle}, Anchor::Left, 24));
    row.addPicture("Common/line.png", {ListArea.width / 2, 2});
}

void RecordListLayer::menuCallback(int32_t trainerId) {
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = trainerId});
    screens().DaiLianRecordToDetail(DefaultHead);
}

void DaiLianRecordLayer::init() {
    addBackdrop("Common/bg.png");
    addPanel("Common/popup_bg_b.png", {220, 84, 520, 546});
    addLabel("功夫代练记录", {ScreenCenter.x, 590}, {.size = 26, .color = Parchment});
    list_ = add<RecordListLayer>(ListArea);
    LayerManage::backBtn(*this, [] { screens().DaiLianRecordToScene(); });
}

}  // namespace bxxl
