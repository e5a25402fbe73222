#include "character/info/player_info.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using Line = PlayerInfo::Line;

constexpr float LinePitch = 28;
constexpr float ColumnWidth = 296;
constexpr TextStyle LineStyle{.color = Parchment, .anchor = Anchor::Left, .maxWidth = 250};

std::string figure(const char* caption, int64_t value) {
    return fmt::sprintf("%s: %lld", caption, value);
}

std::string percentage(const char* caption, double value) {
    return fmt::sprintf("%s: %.0f%%", caption, value);
}

std::string nameLine() {
    const char* sex = g_Player.sex == 0 ? "性别:尚未鉴定" : g_Player.sex == 1 ? "性别:男" : "性别:女";
    const std::string line = fmt::sprintf("%s ID:%d %s", g_Player.nickname, g_Player.roleId, sex);
    return g_Player.unionId == 0 ? line : fmt::sprintf("(%s)%s", g_Player.unionName, line);
}

std::string levelLine() {
    const std::string line = fmt::sprintf("%d%s %s", g_Player.level, "级", g_Player.factionTitle);
    if (g_Player.unionId == 0) return line + " ";
    const char* post = g_Player.unionPost == 0 ? "普通成员" : g_Player.unionPost == 1 ? "副会长" : "会长";
    return fmt::sprintf("%s(%s:%d %s:%s)", line, "公会贡献值", g_Player.unionContribution, "职位", post);
}

std::string pointsLine() {
    return figure("升级点数", g_Player.upgradePoints);
}

constexpr Line Resources[] = {
    [] { return fmt::sprintf("%s: %s", "银两", LayerManage::subStringMoney(g_Player.silver)); },
    [] { return figure("钱包", g_Player.wallet); },
    [] { return figure("能量", g_Player.energy); },
    [] { return figure("血", g_Player.blood); },
    [] { return figure("气", g_Player.gas); },
    [] { return figure("战斗力", g_Player.sword); },
};

constexpr Line Holdings[] = {
    [] { return figure("积分袋容量", g_Player.bagCapacity); },
    [] { return figure("生意总收入", g_Player.income); },
};

constexpr Line Standing[] = {
    [] { return figure("侠友", g_Player.friendNum); },
    [] { return figure("赢", g_Player.win); },
    [] { return figure("输", g_Player.lost); },
    [] { return figure("龙虎榜", g_Player.ladderRank); },
};

constexpr Line Strength[] = {
    [] { return figure("攻击", g_Player.attack); },
    [] { return figure("防御", g_Player.defend); },
    // The nudge rounds up a half per cent that the float holds as slightly less.
    [] { return percentage("公会加成", (g_Player.sociatyAdd + 0.00001) * 100); },
    [] { return percentage("功夫加成", g_Player.gongFuAdd); },
};

constexpr Line Chances[] = {
    [] { return percentage("忽视防守", g_Player.ignoreDefend); },
    [] { return percentage("忽视进攻", g_Player.ignoreAttack); },
    [] { return percentage("强攻", g_Player.storm); },
    [] { return percentage("闪避", g_Player.dodge); },
};

}  // namespace

void PlayerInfo::init() {
    addPicture("Common/shop_bg_2.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    addPicture("PlayerInfo/playerInfoBg2.png", {6, 27}, {.anchor = Anchor::BottomLeft});
    addLine(nameLine, {30, 556}, {.color = Parchment, .anchor = Anchor::Left, .maxWidth = 420});
    addLine(levelLine, {460, 556}, {.color = Parchment, .anchor = Anchor::Left, .maxWidth = 470});

    addColumn("信息", 21);
    addLines(Resources, {45, 460});
    addLine(pointsLine, {45, 284}, {.anchor = Anchor::Left, .maxWidth = 150});
    pointsButton_ = addButton({"Common/btn_ts_1.png", "Common/btn_ts_2.png"}, {200, 284},
                              [] { screens().popupPoints(); }, {.anchor = Anchor::Left});
    addLines(Holdings, {45, 248});
    addLines(Standing, {45, 164});

    addColumn("属性", 332);
    addLines(Strength, {356, 460});
    addLines(Chances, {356, 328});
    partner_ = addGroup();

    addColumn("成就", 643);
    addTitles();
    updata();
}

void PlayerInfo::addColumn(const char* heading, float left) {
    addPanel("PlayerInfo/playerInfoBg.png", {left, 36, ColumnWidth, 490});
    addLabel(heading, {left + ColumnWidth / 2, 500}, {.size = 32});
}

void PlayerInfo::addLine(Line line, Point position, const TextStyle& style) {
    lines_.emplace_back(line, addLabel({}, position, style));
}

void PlayerInfo::addLines(std::span<const Line> lines, Point first) {
    for (size_t index = 0; index < lines.size(); ++index) {
        addLine(lines[index], first - Point{0, LinePitch * static_cast<double>(index)}, LineStyle);
    }
}

void PlayerInfo::addTitles() {
    constexpr int perLine = 3;
    for (int kind = 0; kind < TitleKinds; ++kind) {
        const int line = kind / perLine;
        const Point center{703 + 88.0 * (kind % perLine), 428 - 124.0 * line};
        titles_[kind] = {
            addButton(titleIcon(kind, 0), center, [kind] { screens().popupInfo(kind); }),
            addLabel({}, center - Point{0, 48}, {.size = 24, .color = Parchment}),
        };
    }
}

void PlayerInfo::onEnter() {
    send(pt_ROLE_GetRoleTitle_REQ{.roleId = g_Player.roleId});
    updata();
    send(pt_ROLE_GetRoleGrabMatch_REQ{.roleId = g_Player.roleId});
    send(pt_ROLE_FereGet_REQ{.roleId = g_Player.roleId});
}

void PlayerInfo::updata() {
    for (const auto& [line, label] : lines_) label->setText(line());
    pointsButton_->setVisible(g_Player.upgradePoints > 0);
    updataTitle();
}

void PlayerInfo::updataTitle() {
    for (int kind = 0; kind < TitleKinds; ++kind) {
        const int32_t level = g_Player.titleLevel[kind];
        titles_[kind].icon->setPictures(Pictures(titleIcon(kind, level)));
        titles_[kind].name->setText(level > 0 ? titleName(kind, level) : "");
    }
}

void PlayerInfo::updataxialvinfo() {
    if (session().spouses.empty()) return;
    const ROLE_FereGet_Data_NET& record = session().spouses.front();
    g_Player.fereId = record.roleId;
    g_Player.fereName = record.name;
    g_Player.loveValue = record.value4;
    g_Player.bagCapacity = record.value6;
    updata();

    partner_->removeAllChildren();
    if (g_Player.fereName.empty()) return;
    constexpr TextStyle style{.size = 26, .color = Parchment, .anchor = Anchor::Left, .maxWidth = 250};
    partner_->addPanel("Common/line.png", {350, 200, 260, 4});
    partner_->addLabel(fmt::sprintf("%s:%s", "侠侣", g_Player.fereName), {356, 164}, style);
    partner_->addLabel(fmt::sprintf("%s:%d", "爱情值", g_Player.loveValue), {356, 122}, style);
}

void PlayerInfo::menuDaiLianRecordCallBack() {
    screens().sceneToDaiLianRecord();
    send(pt_ROLE_SkillGetStudyRecordForme_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
