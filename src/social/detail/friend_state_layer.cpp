/*
 * Draws the info pane of another player's detail and carries out its buttons. showData() redraws
 * header, figures and titles in values_, while updataxialvinfo() redraws partner_, so the two
 * answers can come at different times without wiping each other. The copy in player_ serves the
 * callbacks. The add and delete buttons share one place: showData() shows the one that fits, a tap
 * hides it, and changeAddBtn() brings one back.
 */
#include "social/detail/friend_state_layer.h"

#include <set>

#include "character/player_attribute.h"
#include "character/titles.h"
#include "engine/log.h"
#include "net/player_session.h"
#include "protocol/display/union_data.h"
#include "protocol/requests.h"
#include "social/detail/friendship.h"
#include "social/player_list/row_contents.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// The columns start at x 21, 332 and 643; 311 - 296 leaves 15 units between them.
constexpr float FirstColumn = 21, ColumnPitch = 311, ColumnWidth = 296;
constexpr float TextLeft = 50, TextWidth = 240;
constexpr float Widened = 1.4f;  // the three buttons of the middle column
constexpr int TitlesInALine = 3;
constexpr Size TitleIcon{56, 56};

const char* sexText(int32_t sex) {
    return sex == 0 ? "性别:尚未鉴定" : sex == 1 ? "性别:男" : "性别:女";
}

const char* postText(int32_t post) {
    // Whatever is neither member nor vice leader counts as the leader.
    return post == UnionPost::Member ? "普通成员" : post == UnionPost::ViceLeader ? "副会长" : "会长";
}

void keepDetailOnLeaving() {
    // Must run before the switch: the detail screen's onExit() reads the flag, and would otherwise
    // hide its content.
    if (Screen* detail = screens().built(ScreenId::FriendInfo)) detail->setDeleteData(false);
}

}  // namespace

FriendStateLayer::FriendStateLayer(View& screen) : screen_(screen) {}

void FriendStateLayer::init() {
    addPicture("PlayerInfo/playerInfoBg2.png", {6, 27}, {.anchor = Anchor::BottomLeft});
    const std::pair<const char*, float> columns[] = {{"信息", 170}, {"属性", 480}, {"成就", 790}};
    float left = FirstColumn;
    for (const auto& [heading, middle] : columns) {
        addPicture("PlayerInfo/playerInfoBg.png", {left, 36}, {.anchor = Anchor::BottomLeft});
        addLabel(heading, {middle, 502}, {.size = 32});
        left += ColumnPitch;
    }
    const auto widen = [](const std::shared_ptr<Button>& button) {
        button->setScale(Widened, 1);
        return button;
    };
    widen(addButton("Friend/talk_btn.png", {480, 380}, [this] { menuTaklCallBack(); }));
    addButton_ = widen(addButton("Friend/f_add_btn.png", FriendButton, [this] { menuAddFriendCallBack(); }));
    deleteButton_ = widen(addButton("Friend/f_del_btn.png", FriendButton, [this] { menuDeleteFriendCallBack(); }));
    widen(addButton("Friend/tongji_btn.png", {480, 260}, [this] { menuTongJiCallBack(); }));
    values_ = addGroup();
    partner_ = addGroup();
}

void FriendStateLayer::showData(const PlayerDetailData& detail) {
    // Only the PlayerSimpleData part is kept, enough for the id, name, level and school that the
    // callbacks pass on.
    player_ = detail;
    // A player who is already a friend fulfils the guide's step with no request.
    if (detail.isFriend) finishMakeFriendStep();
    addButton_->setVisible(!detail.isFriend);
    deleteButton_->setVisible(detail.isFriend);
    values_->removeAllChildren();
    drawHeader(detail);
    drawFigures(detail);
    drawTitles(detail);
}

void FriendStateLayer::drawHeader(const PlayerDetailData& detail) {
    std::string who = fmt::format("{} ID:{} {}", detail.name, detail.roleId, sexText(detail.sex));
    std::string standing = levelAndSchoolText(detail);
    if (detail.unionId != 0) {
        // For a player A with id 12 and sex 1 in a union U, this makes "(U)A ID:12 性别:男".
        who = fmt::format("({}){}", detail.unionName, who);
        standing += fmt::format("(公会贡献值:{} 职位:{})", detail.unionContribution, postText(detail.unionPost));
    }
    // Two boxes of 460 from x 30 and 460 would overlap: the first ends where the second begins.
    TextStyle header{.face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::Left, .maxWidth = 430};
    values_->addLabel(who, {30, 562}, header);
    header.maxWidth = 460;
    values_->addLabel(standing, {460, 562}, header);
}

void FriendStateLayer::drawFigures(const PlayerDetailData& detail) {
    const std::pair<const char*, int32_t> figures[] = {
        {"能量", detail.energyMax},    {"血", detail.bloodMax},      {"气", detail.qiMax},
        {"战斗力", detail.fightPower}, {"侠友", detail.friendCount}, {"赢", detail.wins},
        {"输", detail.losses},         {"攻击", detail.attack},      {"防御", detail.defence},
    };
    // Silver, energy, fighting power and friends stand 10 units further left than the others.
    const std::set<std::string_view> outdented{"银两", "能量", "战斗力", "侠友"};
    float y = 460;
    const auto addLine = [&](const char* name, const auto& value) {
        const float x = outdented.contains(name) ? 40 : 50;
        values_->addLabel(fmt::format("{}: {}", name, value), {x, y}, {.anchor = Anchor::Left, .maxWidth = TextWidth});
        y -= 28;
    };
    // Silver is a formatted text and so stands outside the table of int32_t figures, but first in
    // the column. Ten lines run from y 460 down to 460 - 9 * 28 = 208, above the partner's line at
    // 168.
    addLine("银两", LayerManage::subStringMoney(detail.silver));
    for (const auto& [name, value] : figures) addLine(name, value);
}

void FriendStateLayer::drawTitles(const PlayerDetailData& detail) {
    for (int kind = 0; kind < std::ssize(detail.titleLevel); ++kind) {
        const Point place{680 + (TitleIcon.width + 32) * static_cast<float>(kind % TitlesInALine),
                          460 - (TitleIcon.height + 40) * static_cast<float>(kind / TitlesInALine)};
        values_->addPicture(titleIcon(kind, detail.titleLevel[kind]), place);
        values_->addLabel(titleName(kind, detail.titleLevel[kind]), place + Point{0, -42}, {.size = 24});
    }
}

void FriendStateLayer::updataxialvinfo(const std::string& partnerName, int32_t loveValue) {
    partner_->removeAllChildren();
    // The detail screen's setData() clears the last partner this way.
    if (partnerName.empty()) return;
    const TextStyle style{
        .size = 26, .face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::Left, .maxWidth = TextWidth};
    partner_->addPanel("Common/line.png", {FirstColumn + 16, 168, ColumnWidth - 32, 4});
    partner_->addLabel("侠侣:" + partnerName, {TextLeft, 136}, style);
    partner_->addLabel(fmt::format("爱情值:{}", loveValue), {TextLeft, 98}, style);
}

void FriendStateLayer::setHeadPath(const std::string& path) {
    engine::log("FriendStateLayer::setHeadPath [%s]", path);
    // Nothing is drawn from the path here; it goes along when menuTongJiCallBack() opens its
    // layer.
    headPath_ = path;
}

void FriendStateLayer::changeAddBtn(bool add) {
    // Both are hidden after a tap on the one on offer. With one visible the call changes nothing,
    // so it cannot put one over the other.
    if (!addButton_->isVisible() && !deleteButton_->isVisible()) (add ? addButton_ : deleteButton_)->setVisible(true);
}

void FriendStateLayer::menuTaklCallBack() {
    screens().sceneToWhisper(player_.roleId);
}

void FriendStateLayer::menuAddFriendCallBack() {
    // Hidden at once, so that a second tap cannot send the request again.
    addButton_->setVisible(false);
    requestFriendship(player_.roleId);
}

void FriendStateLayer::menuDeleteFriendCallBack() {
    deleteButton_->setVisible(false);
    send(pt_ROLE_FriendsDel_REQ{.roleId = g_Player.roleId, .friendId = player_.roleId});
}

void FriendStateLayer::menuTongJiCallBack() {
    screens().openHitPlayerLayer(screen_, player_.roleId, player_.level, headPath_);
}

void FriendStateLayer::menuGiveCallBack() {
    keepDetailOnLeaving();
    screens().sceneToGiveWeapon(player_.name, player_.roleId);
}

void FriendStateLayer::menuDaiLianCallBack() {
    keepDetailOnLeaving();
    screens().sceneToDaiLian(player_.roleId, player_.school);
    send(pt_ROLE_SkillGetStudyRecord_REQ{.roleId = g_Player.roleId, .targetRoleId = player_.roleId});
}

}  // namespace bxxl
