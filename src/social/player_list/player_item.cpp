/*
 * Draws one row of a player list in the layout its type asks for. init() builds what needs no
 * player: a table's frame, a card's background, the fight button. The first setData() stores the
 * summary and draws head and texts from it; later ones go only to the lines kept in line1_ and
 * line2_. Taps leave through the callbacks given at construction, with the row itself as argument.
 * Whatever changes the fight chance ends in showChance(), which hands it to the button.
 */
#include "social/player_list/player_item.h"

#include <array>

#include "character/player_attribute.h"
#include "social/player_fights/fight_button.h"
#include "social/player_list/row_contents.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

// The narrowest step between two entries of ColumnX, as from 372 to 485. Cells are held to 109,
// which leaves 4 between neighbours.
constexpr float ColumnPitch = 113;
// A table row's columns and its frame stand at fixed places across the screen, below the row's origin.
constexpr std::array<float, 5> ColumnX{140, 256, 372, 485, 598};
// The frame runs from x 95 to 785, so its centre is at 95 + 690 / 2 = 440.
constexpr float CellY = -80, FrameY = -84, FrameLeft = 95;
constexpr Size Frame{690, 46};  // of "Common/change3.png"
constexpr float LineSize = 18, LineGap = 28;

// Indexes ColumnX, so the two must keep the same order.
enum Column : size_t { Rank, Name, Level, School, ListKey };

// Stands for a line left blank, so that setData() can call both functions of a Look without a null
// check.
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
    // The activity is rounded to a whole percent: 87.6 shows as 88%.
    return fmt::format("等级:{} 活跃度:{:2.0f}%", player.unionLevel, player.activity);
}

// What sets one row type apart from another: its height, its two lines, and whether it shows a
// place number or a fight button.
struct Look {
    float pitch;
    std::string (*line1)(const PlayerSimpleData&);
    std::string (*line2)(const PlayerSimpleData&);
    bool ranked = false;
    bool fights = false;
};

const Look& lookOf(RowType type) {
    // Indexed by the value of RowType with no range check, so the entries must follow the enum's
    // order and a new type needs an entry here.
    static constexpr Look byType[] = {
        {.pitch = 48, .line1 = levelAndSchoolText, .line2 = silverAndStrengthText, .fights = true},
        {.pitch = 160, .line1 = levelAndSchoolText, .line2 = silverAndStrengthText, .fights = true},
        {.pitch = 48, .line1 = levelAndSchoolText, .line2 = recordText, .ranked = true, .fights = true},
        {.pitch = 94, .line1 = levelAndSchoolText, .line2 = scoreText, .ranked = true},
        {.pitch = 48, .line1 = noText, .line2 = levelAndStrengthText},
        {.pitch = 48, .line1 = levelAndSchoolText, .line2 = scoreText, .ranked = true},
        {.pitch = 48, .line1 = unionText, .line2 = noText, .ranked = true},
        {.pitch = 48, .line1 = levelAndStrengthText, .line2 = scoreText},
        {.pitch = 48, .line1 = levelText, .line2 = noText},
    };
    return byType[static_cast<size_t>(type)];
}

// Where the parts of a row lie, from its origin. The texts start at their points.
struct Places {
    Point head;
    float headScale;
    Point rank;
    Point name;
    Point line1;
};

// For rows of text only; a table row takes its places from ColumnX instead.
Places placesOf(RowType type) {
    switch (type) {
        // A downloaded head stays where the stand-in is, at its own size: twice as large at (118, 48) it would cover
        // the first line at x 142 and reach below the card.
        case RowType::Card: return {PlayerItem::CardHeadPlace, PlayerItem::CardHeadScale, {}, {12, 22}, {142, 78}};
        case RowType::Tournament: return {{98, 58}, 0.5f, {25, 50}, {148, 78}, {148, 48}};
        default: break;
    }
    const bool ranked = lookOf(type).ranked;
    // A place number pushes the head 13 further right. For a picture 100 wide the centre is at x
    // 80 with a number and at 67 without.
    const Point head{(ranked ? 55 : 42) + headPictureSize().width / 4, 50};
    // A hero's name starts at x -18, left of the row's origin.
    const Point name{type == RowType::Hero ? 12.0 - 30 : 12.0, 22};
    return {head, 1, {25, -40}, name, {142, 78}};
}

}  // namespace

// Uses the same headArea() as the tap area in addHead(), so the two agree on where a card's head
// is.
Rect PlayerItem::cardHead() {
    return headArea(CardHeadPlace, CardHeadScale);
}

float PlayerItem::heightOf(RowType type) {
    return lookOf(type).pitch;
}

PlayerItem::PlayerItem(RowType type, size_t index, float width, Taps taps)
    : type_(type), index_(index), taps_(std::move(taps)) {
    // The size must stand before any text is drawn, as the width limits in drawTextRow() are taken
    // from it.
    setSize({width, heightOf(type)});
}

void PlayerItem::init() {
    if (type_ == RowType::Table) {
        table_ = addGroup();
        const Point frame{FrameLeft + Frame.width / 2, FrameY};
        table_->addPicture("Common/change3.png", frame);
        selectionMark_ = table_->addPicture("Common/change1.png", frame);
        selectionMark_->setVisible(false);
        // The whole frame answers the tap, even before the row has a summary.
        table_->addTapArea(Rect::around(frame, Frame), [this] { taps_.select(*this); });
        return;
    }
    const bool card = type_ == RowType::Card;
    if (card) addPicture("Friend/friend_bg.png", {}, {.anchor = Anchor::BottomLeft});
    // Other types keep a null fightButton_, which hasFightButton() reports and showChance() passes
    // over.
    if (!lookOf(type_).fights) return;

    // Settled once, when the row is built: a friend row has the mark, a hero row does not, and a
    // card has it only while the current map equals the map progress.
    const bool waitMark = card ? g_Player.currentMap == g_Player.mapProgress : type_ == RowType::Friend;
    const auto fight = [this] { taps_.fight(*this); };
    fightButton_ = addAt<FightButton>(CardFightButton.center(), fight, waitMark);
}

void PlayerItem::setData(const PlayerSimpleData& summary) {
    // data_ is filled once. After that only setHead() writes to it, so a downloaded head's path
    // outlives a repeated summary.
    if (!data_) {
        data_ = summary;
        type_ == RowType::Table ? drawTableRow() : drawTextRow();
    }
    line1_->setText(lookOf(type_).line1(summary));
    // A table row has no second line, so line2_ stays null there.
    if (line2_) line2_->setText(lookOf(type_).line2(summary));
}

void PlayerItem::drawTableRow() {
    const auto addCell = [&](Column column, std::string text) {
        return table_->addLabel(std::move(text), {ColumnX.at(column), CellY}, {.maxWidth = ColumnPitch - 4});
    };
    addCell(Rank, std::to_string(index_ + 1));
    addCell(Name, data_->name);
    // The one cell that is kept, since setData() rewrites it with each summary; the others are
    // drawn once.
    line1_ = addCell(Level, {});
    addCell(School, data_->schoolText);
    addCell(ListKey, std::to_string(data_->listKey));
}

// The two lines are created empty here, and setData() fills them right afterwards.
void PlayerItem::drawTextRow() {
    const Places places = placesOf(type_);
    addHead(places.head, places.headScale);
    if (lookOf(type_).ranked) addLabel(std::to_string(index_ + 1), places.rank, {.size = 24});
    // Leaves 12 free at the right edge: in a row 480 wide, a line from x 142 may take 326.
    const TextStyle line{.size = LineSize, .anchor = Anchor::Left, .maxWidth = size().width - places.line1.x - 12};
    addLabel(data_->name, places.name,
             {.size = 22, .anchor = Anchor::Left, .maxWidth = size().width - places.name.x - 12});
    // On a card the first line stops short of the fight button beside it.
    TextStyle first = line;
    // The button starts at x 350, so the first line gets 350 - 142 - 4 = 204.
    if (type_ == RowType::Card) first.maxWidth = CardFightButton.x - places.line1.x - 4;
    line1_ = addLabel({}, places.line1, first);
    line2_ = addLabel({}, places.line1 - Point{0, LineGap}, line);
}

void PlayerItem::addHead(Point center, float scale) {
    head_ = addAt<HeadPicture>(center, scale);
    // Reads data_ unchecked, so the summary must be stored before the row is drawn.
    showHeadOf(*data_, *head_);
    addTapArea(headArea(center, scale), [this] { taps_.head(*this); });
}

std::string PlayerItem::headPath() const {
    return data_ ? data_->headPath : "";
}

void PlayerItem::setHead(const std::string& path) {
    // A path that comes before the first summary is dropped, as there is no record to hold it.
    if (data_) data_->headPath = path;
}

void PlayerItem::updataHead() {
    // With no path known, the picture already shown stays.
    if (head_ && data_ && !data_->headPath.empty()) showHeadOf(*data_, *head_);
}

void PlayerItem::setBtn(int32_t state) {
    // A "not now" for a button that was not lit is the server's own refusal, which no recovery of blood or qi lifts.
    const bool refused = state == FightChance::NotNow && chance_.state == FightChance::NotNow;
    // Replaces the whole record, so nothing of the former chance carries over except through
    // `refused`.
    chance_ = {.checked = true, .state = refused ? FightChance::Refused : state};
    showChance();
}

void PlayerItem::clearBtn() {
    chance_ = {};
    showChance();
}

// Only a row that shows its player follows the player's own strength.
void PlayerItem::checkBtnState() {
    if (!data_) return;
    chance_.followOwnStrength();
    showChance();
}

void PlayerItem::showChance() {
    // A row without a button still keeps its chance up to date for callers of chance().
    if (fightButton_) fightButton_->show(chance_);
}

void PlayerItem::setSelected(bool selected) {
    // Only table rows have a mark; for other rows this does nothing.
    if (selectionMark_) selectionMark_->setVisible(selected);
}

void PlayerItem::drawEditBtn() {
    // Repeated calls must not stack a second mark that removeEditBtn() could no longer reach.
    if (!editMark_)
        editMark_ = addPicture("Friend/f_edit.png", {0, size().height}, {.anchor = Anchor::TopLeft, .z = 1});
}

void PlayerItem::removeEditBtn() {
    // The member is emptied first, so a later drawEditBtn() adds a new mark.
    if (editMark_) std::exchange(editMark_, nullptr)->removeFromParent();
}

}  // namespace bxxl
