#include "social/player_list/player_item.h"

#include <array>

#include "character/player_attribute.h"
#include "social/player_fights/fight_button.h"
#include "social/player_list/row_contents.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float RowGap = 2;
constexpr float TableWidth = 690, FirstColumn = 55, ColumnPitch = 113;
// A table row's columns and its frame stand at fixed places across the screen, a little low in their rows.
constexpr std::array<float, 5> ColumnX{140, 256, 372, 485, 598};
constexpr float CellY = 8, FrameY = 4, FrameLeft = 95;
constexpr Size Frame{690, 46};  // of "Common/change3.png"
constexpr float LineSize = 18;

enum Column : size_t { Rank, Name, Level, School, ListKey };

std::string noText(const PlayerSimpleData&) {
    return {};
}

std::string levelText(const PlayerSimpleData& player) {
    return std::to_string(player.level);
}

std::string recordText(const PlayerSimpleData& player) {
    return fmt::format("胜{}次败{}次", player.wins, player.losses);
}

std::string scoreText(const PlayerSimpleData& player) {
    return fmt::format("积分：{}", player.score);
}

std::string unionText(const PlayerSimpleData& player) {
    return fmt::format("等级:{} 活跃度:{:2.0f}%", player.unionLevel, player.activity);
}

struct Look {
    float height;
    std::string (*line1)(const PlayerSimpleData&);
    std::string (*line2)(const PlayerSimpleData&);
    bool ranked = false;
    bool fights = false;
};

const Look& lookOf(RowType type) {
    static constexpr Look byType[] = {
        {.height = 100, .line1 = levelAndSchoolText, .line2 = silverAndStrengthText, .fights = true},
        {.height = 160, .line1 = levelAndSchoolText, .line2 = silverAndStrengthText, .fights = true},
        {.height = 100, .line1 = levelAndSchoolText, .line2 = recordText, .ranked = true, .fights = true},
        {.height = 94, .line1 = levelAndSchoolText, .line2 = scoreText, .ranked = true},
        {.height = 100, .line1 = noText, .line2 = levelAndStrengthText},
        {.height = 100, .line1 = levelAndSchoolText, .line2 = scoreText, .ranked = true},
        {.height = 100, .line1 = unionText, .line2 = noText, .ranked = true},
        {.height = 100, .line1 = levelAndStrengthText, .line2 = scoreText},
        {.height = 48, .line1 = levelText, .line2 = noText},
    };
    return byType[static_cast<size_t>(type)];
}

// Where the parts of a card or of a wide row lie. The texts start at their points.
struct Places {
    Rect head;
    Point name;
    Point line1;
    Point line2;
};

Places placesOf(RowType type) {
    if (type == RowType::Card) return {PlayerItem::CardHead, {12, 22}, {142, 78}, {142, 78 - 28}};
    const Look& look = lookOf(type);
    const float middle = look.height / 2;
    const Rect head{look.ranked ? 62.0 : 16.0, middle - 36, 72, 72};
    const float left = head.right() + 14;
    return {head, {left, middle + 27}, {left, middle}, {left, middle - 26}};
}

}  // namespace

float PlayerItem::heightOf(RowType type) {
    return lookOf(type).height;
}

float PlayerItem::columnCenter(size_t column, float rowWidth) {
    return (FirstColumn + ColumnPitch * static_cast<float>(column)) * rowWidth / TableWidth;
}

PlayerItem::PlayerItem(RowType type, size_t index, float width, Taps taps)
    : type_(type), index_(index), taps_(std::move(taps)) {
    setSize({width, heightOf(type)});
}

void PlayerItem::init() {
    const Rect face{0, RowGap / 2, size().width, size().height - RowGap};
    if (type_ == RowType::Table) {
        table_ = addGroup();
        const Point frame{FrameLeft + Frame.width / 2, FrameY};
        table_->addPicture("Common/change3.png", frame);
        selectionMark_ = table_->addPicture("Common/change1.png", frame);
        selectionMark_->setVisible(false);
        table_->addTapArea(Rect::around(frame, Frame), [this] { taps_.select(*this); });
        return;
    }
    const bool card = type_ == RowType::Card;
    if (card) {
        addPicture("Friend/friend_bg.png", {}, {.anchor = Anchor::BottomLeft});
    } else {
        addPanel("Friend/friend_bg2.png", face);
    }
    if (!lookOf(type_).fights) return;

    const bool waitMark = card ? g_Player.currentMap == g_Player.mapProgress : type_ == RowType::Friend;
    const Point place = card ? CardFightButton.center() : Point{size().width - 70, face.center().y};
    const auto fight = [this] { taps_.fight(*this); };
    fightButton_ = addAt<FightButton>(place, fight, waitMark);
}

void PlayerItem::setData(const PlayerSimpleData& summary) {
    if (!data_) {
        data_ = summary;
        type_ == RowType::Table ? drawTableRow() : drawTextRow();
    }
    line1_->setText(lookOf(type_).line1(summary));
    if (line2_) line2_->setText(lookOf(type_).line2(summary));
}

void PlayerItem::onEnter() {
    View::onEnter();
    // Measured from the screen's left edge, wherever the list lies.
    if (table_) table_->setPosition({toLocal({0, 0}).x, 0});
}

void PlayerItem::drawTableRow() {
    const auto addCell = [&](Column column, std::string text) {
        return table_->addLabel(std::move(text), {ColumnX.at(column), CellY}, {.maxWidth = ColumnPitch - 4});
    };
    addCell(Rank, std::to_string(index_ + 1));
    addCell(Name, data_->name);
    line1_ = addCell(Level, {});
    addCell(School, data_->schoolText);
    addCell(ListKey, std::to_string(data_->listKey));
}

void PlayerItem::drawTextRow() {
    const Places places = placesOf(type_);
    addHead(places.head);
    if (lookOf(type_).ranked) {
        addLabel(std::to_string(index_ + 1), {32, size().height / 2},
                 {.size = 24, .color = Colors::Yellow, .maxWidth = 52});
    }
    const TextStyle line{.size = LineSize, .anchor = Anchor::Left, .maxWidth = size().width - places.line1.x - 12};
    addLabel(data_->name, places.name,
             {.size = 22, .color = Parchment, .anchor = Anchor::Left, .maxWidth = line.maxWidth});
    line1_ = addLabel({}, places.line1, line);
    line2_ = addLabel({}, places.line2, line);
}

void PlayerItem::addHead(Rect area) {
    head_ = addAt<HeadPicture>(area.center(), area.width);
    showHeadOf(*data_, *head_);
    addTapArea(area, [this] { taps_.head(*this); });
}

std::string PlayerItem::headPath() const {
    return data_ ? data_->headPath : "";
}

void PlayerItem::setHead(const std::string& path) {
    if (data_) data_->headPath = path;
}

void PlayerItem::updataHead() {
    if (head_ && data_ && !data_->headPath.empty()) showHeadOf(*data_, *head_);
}

void PlayerItem::setBtn(int32_t state) {
    // A "not now" for a button that was not lit is the server's own refusal, which no recovery of blood or qi lifts.
    const bool refused = state == FightChance::NotNow && chance_.state == FightChance::NotNow;
    chance_ = {.checked = true, .state = refused ? FightChance::Refused : state};
    showChance();
}

void PlayerItem::clearBtn() {
    chance_ = {};
    showChance();
}

void PlayerItem::checkBtnState() {
    chance_.followOwnStrength();
    showChance();
}

void PlayerItem::showChance() {
    if (fightButton_) fightButton_->show(chance_);
}

void PlayerItem::setSelected(bool selected) {
    if (selectionMark_) selectionMark_->setVisible(selected);
}

void PlayerItem::drawEditBtn() {
    if (!editMark_)
        editMark_ = addPicture("Friend/f_edit.png", {0, size().height}, {.anchor = Anchor::TopLeft, .z = 1});
}

void PlayerItem::removeEditBtn() {
    if (editMark_) std::exchange(editMark_, nullptr)->removeFromParent();
}

}  // namespace bxxl
