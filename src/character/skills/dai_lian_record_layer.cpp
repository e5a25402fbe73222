/*
 * Lists the session's training records, one row each with the trainer's name, the skill and a
 * number. Touching a name requests that player's details and changes the screen. The list starts
 * empty and is filled by initData, which reads whatever records the session holds at that moment.
 */
#include "character/skills/dai_lian_record_layer.h"

#include "character/head_icons.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// From under the title, whose box is 50 high around y 620, down to 60.
constexpr Rect ListArea{0, 60, 960, 620 - 25 - 60};
constexpr float RowHeight = 60;

std::string skillName(int32_t skillId) {
    const auto& table = session().skillTable;
    // An id that is missing from the skill table gives an empty label, and the rest of the row
    // still appears.
    const auto row = std::ranges::find(table, skillId, &SkillData_NET::skillId);
    return row == table.end() ? "" : row->name;
}

}  // namespace

void RecordListLayer::initData() {
    const auto& records = session().trainingRecords;
    // The function captures its own copy of the records, so a row built later still matches the
    // count given here, even if the session's list has been replaced since.
    setRows(records.size(), RowHeight, [records](View& row, size_t index) { addItem(row, records[index]); });
    constexpr float Margin = 20;  // above the first row's line
    // Five records give 20 + 5 * 60 = 320; without records only the margin remains.
    SetTotalHeight(Margin + RowHeight * static_cast<float>(records.size()));
}

void RecordListLayer::addItem(View& row, const RoleSkillRecordData_NET& record) {
    // The row's line stands 20 below the top of its 60-unit slot.
    constexpr float middle = RowHeight - 20;
    const auto name = makeLabel(record.text2, {}, {.size = 24, .face = "Verdana-Bold", .color = Colors::Red});
    // Captures the id by value, because the touch comes long after the record reference has ended.
    row.addAt<engine::LabelItem>({110, middle}, name, [id = record.value1] { menuCallback(id); })
        ->setAnchor(Anchor::Left);
    row.addChild(LayerManage::createLabel(skillName(record.value4), {250, middle}, Anchor::Left, 24));
    row.addChild(LayerManage::createLabel(std::to_string(record.value5), {430, middle}, Anchor::Left, 24));
    // With middle at 60 - 20 = 40, the dividing line lies at 10, just above the bottom of the
    // slot.
    row.addPicture("Common/line.png", {ScreenCenter.x, middle - 30});
}

void RecordListLayer::menuCallback(int32_t trainerId) {
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = trainerId});
    // Does not wait for the answer to the request, and passes the default head instead of one
    // taken from the record.
    screens().DaiLianRecordToDetail(DefaultHead);
}

void DaiLianRecordLayer::init() {
    addBackdrop("Common/bg.png");
    addLabel(
        "功夫代练记录", {ScreenCenter.x, 620},
        {.size = 22, .color = Parchment, .box = {420, 50}, .align = Align::Center, .vAlign = VAlign::Center, .z = 3});
    list_ = add<RecordListLayer>(ListArea);
    LayerManage::backBtn(*this, [] { screens().DaiLianRecordToScene(); });
}

}  // namespace bxxl
