/*
 * Builds the panel of the player's values and redraws it from the player record. Each text line is
 * a function kept in lines_ beside its label, so updata() only has to call them all again. init()
 * must have run before any update, because the updates write to labels and buttons made there. The
 * partner block is rebuilt separately from the session's spouse list, and its height feeds into
 * how far the panel can be lifted.
 */
#include "character/info/player_info.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using Line = PlayerInfo::Line;

constexpr float LinePitch = 28;
constexpr float SeparatorGap = 15;  // the room that the separator under the partner block takes
constexpr TextStyle LineStyle{.color = Parchment, .anchor = Anchor::Left, .maxWidth = 250};

std::string figure(const char* caption, int64_t value) {
    return fmt::sprintf("%s: %lld", caption, value);
}

// Expects a value already in per cent. The union bonus is held as a fraction, so its line
// multiplies by 100 first: 0.2 shows as 20%.
std::string percentage(const char* caption, double value) {
    return fmt::sprintf("%s: %.0f%%", caption, value);
}

std::string nameLine() {
    // Any value other than 0 and 1 ends in the last text; levelLine() treats the union post in the
    // same way.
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

// Lambdas without captures convert to the plain function pointer that Line is, so they read
// g_Player directly. These six fill slots 0 to 5 of the column; a seventh would run into the
// points line, which init() places in slot 6.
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
    constexpr TextStyle header{
        .face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::Left, .box = {460, 40}, .vAlign = VAlign::Center};
    addLine(nameLine, {30, 562}, header);
    const auto level = addLine(levelLine, {460, 562}, header);

    // The points line sits 8 below the rhythm of its column, which goes on undisturbed after it.
    headerAndColumn_ = header.box.height + addColumn("信息", 21, 170);
    // The height without a partner block. updataxialvinfo() later adds the block's height to it
    // and takes it off again.
    contentHeight_ = headerAndColumn_;
    addLines(Resources, {45, 460});
    // 460 - 168 - 8 puts this line at 284. The block after it is back on the grid in slot 7, at
    // 460 - 196 = 264.
    constexpr Point pointsAt{45, 460 - 6 * LinePitch - 8};
    addLine(pointsLine, pointsAt, {.anchor = Anchor::Left, .maxWidth = 150});
    pointsButton_ = addButton({"Common/btn_ts_1.png", "Common/btn_ts_2.png"}, pointsAt + Point{150, -18},
                              [] { screens().popupPoints(); }, {.anchor = Anchor::BottomLeft});
    addLines(Holdings, {45, 460 - 7 * LinePitch});
    addLines(Standing, {45, 460 - 10 * LinePitch});  // after the blank upkeep slot

    addColumn("属性", 332, 480);
    addLines(Strength, {356, 460});
    // The four lines above end in slot 3, so this block starts 112 + 20 lower, at 328.
    addLines(Chances, {356, 460 - 4 * LinePitch - 20});
    // Stays empty until a partner is known. Having its own group lets the block be cleared without
    // touching the rest of the panel.
    partner_ = addGroup();

    addColumn("成就", 643, 790);
    addTitles();
    // Gives the labels their first texts. It has to follow addTitles(), as it also writes to the
    // title icons and names.
    updata();
    // Only the first build writes the level line with a leading space.
    level->setText(" " + levelLine());
}

float PlayerInfo::addColumn(const char* heading, float left, float middle) {
    const auto column = addPicture("PlayerInfo/playerInfoBg.png", {left, 36}, {.anchor = Anchor::BottomLeft});
    addLabel(heading, {middle, 502}, {.size = 32});
    return column->size().height;
}

// The label starts empty and is filled by the next updata(), which finds it through lines_.
std::shared_ptr<Label> PlayerInfo::addLine(Line line, Point position, const TextStyle& style) {
    return lines_.emplace_back(line, addLabel({}, position, style)).second;
}

void PlayerInfo::addLines(std::span<const Line> lines, Point first) {
    for (size_t index = 0; index < lines.size(); ++index) {
        addLine(lines[index], first - Point{0, LinePitch * static_cast<double>(index)}, LineStyle);
    }
}

void PlayerInfo::addTitles() {
    // Three to a line from the top-left corner (680, 460), 32 between icons. A name hangs 42 below its icon's middle,
    // which with 18 between lines would run into the icon below it: the lines are 16 further apart.
    constexpr int perLine = 3;
    constexpr Point corner{680, 460};
    constexpr float lineGap = 18 + 16;
    for (int kind = 0; kind < TitleKinds; ++kind) {
        // The icon is made first and placed afterwards, because its place depends on the picture's
        // size. With a 60 by 60 icon, kind 4 falls in column 1 of row 1, and its middle is at (680
        // + 92 + 30, 460 - 94 - 30) = (802, 336).
        const auto icon = addButton(titleIcon(kind, 0), {}, [kind] { screens().popupInfo(kind); });
        const Size size = icon->bounds().size();
        const Point center = corner + Point{(size.width + 32) * (kind % perLine) + size.width / 2,
                                            -(size.height + lineGap) * (kind / perLine) - size.height / 2};
        icon->setPosition(center);
        const bool last = kind == TitleKinds - 1;
        const TextStyle style{.size = 24, .color = Parchment, .box = {last ? 48.0f : 0, 0}, .align = Align::Center};
        titles_[kind] = {icon, addLabel({}, center - Point{0, last ? 20.0f : 42}, style)};
    }
}

// What the record already holds is drawn at once, as the answers to the three requests come later.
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
        // Level 0 has no name, and the label is emptied so that an earlier name does not stay.
        titles_[kind].name->setText(level > 0 ? titleName(kind, level) : "");
    }
}

void PlayerInfo::updataxialvinfo() {
    // An empty list changes nothing, so a block already shown remains. The block is cleared by a
    // first record whose name is empty.
    if (session().spouses.empty()) return;
    const ROLE_FereGet_Data_NET& record = session().spouses.front();
    g_Player.fereId = record.roleId;
    g_Player.fereName = record.name;
    g_Player.loveValue = record.value4;
    g_Player.bagCapacity = record.value6;
    // The bag capacity just taken is one of the text lines, so these need a redraw too.
    updata();

    // The old block's height comes off before a new one is built, or repeated answers would add
    // up. With two labels of 60 the block is 60 + 60 + 15 = 135 high, and a second answer takes
    // off 135 before adding 135. Without a name the height stays 0, which makes reach() 0.
    contentHeight_ -= partnerHeight_;
    partnerHeight_ = 0;
    partner_->removeAllChildren();
    if (g_Player.fereName.empty()) return;
    // The block hangs below the panel, as far under its bottom edge as the header and the first column are high.
    constexpr TextStyle style{.size = 26,
                              .face = "Verdana-Bold",
                              .color = Parchment,
                              .anchor = Anchor::TopLeft,
                              .box = {460, 60},
                              .vAlign = VAlign::Center};
    const auto name =
        partner_->addLabel(fmt::sprintf("%s:%s", "侠侣", g_Player.fereName), {20, -headerAndColumn_}, style);
    const auto love = partner_->addLabel(fmt::sprintf("%s:%d", "爱情值", g_Player.loveValue),
                                         {20, -headerAndColumn_ - name->size().height}, style);
    const float labels = name->size().height + love->size().height;
    // The line runs through the middle of the gap, 7.5 below the labels.
    partner_->addPicture("Common/line.png", {ScreenCenter.x, -headerAndColumn_ - labels - SeparatorGap / 2});
    partnerHeight_ = labels + SeparatorGap;
    contentHeight_ += partnerHeight_;
}

void PlayerInfo::menuDaiLianRecordCallBack() {
    screens().sceneToDaiLianRecord();
    send(pt_ROLE_SkillGetStudyRecordForme_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
