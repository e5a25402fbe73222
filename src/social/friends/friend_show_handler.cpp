/*
 * Draws one row of the friend list and turns taps on it into a detail request or a fight. init
 * builds the views without texts, and updateWidget fills them for the row it is given and keeps
 * that row in shown_. The tap callbacks read shown_, so they act on the row shown last. Fights and
 * requests for a summary go through list_, while openDetail sends its own.
 */
#include "social/friends/friend_show_handler.h"

#include <algorithm>

#include "character/head_icons.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/requests.h"
#include "social/friends/friend_list_layer.h"
#include "social/player_fights/fight_button.h"
#include "social/player_list/row_contents.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float RowHeight = FriendShowHandler::RowSize.height;
constexpr Point HeadPlace{55, RowHeight / 2};
constexpr float StandInScale = 0.7f;
// A downloaded picture is drawn 1.4 times its size, as far as the row holds it.
constexpr float DownloadedScale = 1.4f;
constexpr float TextLeft = 108, TextWidth = 290;

}  // namespace

FriendShowHandler::FriendShowHandler(FriendListLayer& list) : list_(list) {}

void FriendShowHandler::init() {
    addPicture("Friend/friend_bg2.png", {254, 50});
    head_ = addAt<HeadPicture>(HeadPlace, StandInScale);
    headTap_ = addTapArea(headArea(HeadPlace, StandInScale), [this] { openDetail(); });

    texts_ = addGroup();
    const TextStyle line{.size = 18, .anchor = Anchor::Left, .maxWidth = TextWidth};
    name_ = texts_->addLabel({}, {TextLeft, 80},
                             {.size = 22, .color = Parchment, .anchor = Anchor::Left, .maxWidth = TextWidth});
    line1_ = texts_->addLabel({}, {TextLeft, 55}, line);
    line2_ = texts_->addLabel({}, {TextLeft, 30}, line);
    constexpr Rect FightArea{400, 20, 78, 54};  // "Friend/button_fight.png"
    constexpr Point WaitMark{420, 60};
    fightButton_ = addAt<FightButton>(FightArea.center(), [this] { fight(); });
    // The mark's place is relative to the button's centre: (420, 60) less (439, 47) gives (-19,
    // 13).
    fightButton_->placeWaitMark(WaitMark - FightArea.center());
}

// A row that waits for its summary hides its lines and keeps whatever head the widget showed last.
void FriendShowHandler::updateWidget(const FriendShowData& row) {
    // A drawn row must carry a summary, since it is dereferenced without a check.
    const auto headOf = [](const FriendShowData& shown) { return shown.drawn ? shown.summary->headPath : ""; };
    // Has to be worked out before shown_ is overwritten. A row that changed only its chance keeps
    // its head, while one that has just become drawn differs in `drawn` and gets its head set.
    const bool sameHead = row.roleId == shown_.roleId && row.drawn == shown_.drawn && headOf(row) == headOf(shown_);
    shown_ = row;
    fightButton_->show(row.chance);
    texts_->setVisible(row.drawn);
    if (!row.drawn) return;
    showSummary(*row.summary);
    if (!sameHead) showHead(*row.summary);
}

// The tap area follows the picture.
void FriendShowHandler::showHead(const PlayerSimpleData& summary) {
    showHeadOf(summary, *head_);
    float scale = 1;  // a school's icon
    if (!isSchoolRole(summary.roleId)) {
        // With heads 80 high, a role's own picture gets min(1.4, 100 / 80) = 1.25; with heads 50
        // high it gets the full 1.4.
        scale =
            head_->showsOwnPicture() ? std::min(DownloadedScale, RowHeight / headPictureSize().height) : StandInScale;
    }
    head_->setHeadScale(scale);
    headTap_->setSize(headArea(HeadPlace, scale).size());
}

void FriendShowHandler::insertId(int32_t roleId) {
    list_.insertGetPlayerInfo(roleId);
}

void FriendShowHandler::showSummary(const PlayerSimpleData& summary) {
    name_->setText(summary.name);
    line1_->setText(levelAndSchoolText(summary));
    line2_->setText(silverAndStrengthText(summary));
}

void FriendShowHandler::openDetail() {
    if (!shown_.summary || shown_.roleId == g_Player.roleId) return;
    send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = shown_.roleId});
    screens().frinedToDetail(head_->path());
}

void FriendShowHandler::fight() {
    if (!shown_.summary) return;
    // A copy, so that the head widget's path can replace the summary's without changing shown_,
    // which the next updateWidget compares with.
    PlayerSimpleData opponent = *shown_.summary;
    opponent.headPath = head_->path();
    list_.fight(opponent, shown_.chance);
}

}  // namespace bxxl
