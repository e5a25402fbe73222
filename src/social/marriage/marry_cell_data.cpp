/*
 * Draws one contest place and makes its button send the request that fits the place's state.
 * init() builds the widgets and show() refills them from a place's data, so init() has to come
 * first, while show() can be repeated. The state worked out in show() governs what is visible, the
 * button's picture and what ButtonCallback() sends.
 */
#include "social/marriage/marry_cell_data.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "social/detail/view_player.h"
#include "ui/layer_manage.h"
#include "ui/widgets/countdown.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr Point HeadPlace{80, 100};
constexpr float HeadScale = 0.5f;
constexpr Point NamePlace{85, 37};
// A label centred here has 306 - 250 = 56 left to the cell's edge, so it may be 112 wide and then
// spans 194 to 306.
constexpr float RightColumn = 250;
constexpr float CellWidth = 306;  // of "SpouseJoust/marrycell.png"
// Centred on the right column, a long name or a full countdown would run past the cell's edge into the next one: they
// are narrowed to stop at this cell's edge.
constexpr float RightColumnWidth = 2 * (CellWidth - RightColumn);
constexpr int32_t UndeterminedSex = 0;

// By state.
constexpr const char* ActionPictures[] = {"SpouseJoust/marryempty.png", "SpouseJoust/marryfight.png",
                                          "SpouseJoust/marrybtn.png", "SpouseJoust/marrystop.png"};

std::string personText(const char* part, const std::string& name) {
    return fmt::sprintf("%s:%s", part, name.empty() ? "无" : name);
}

}  // namespace

void MarryCellData::init() {
    addPicture("SpouseJoust/marrycell.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    addPicture("SpouseJoust/name_bg.png", {0, 20}, {.anchor = Anchor::BottomLeft});
    freeLabel_ = addLabel("空位置", NamePlace);

    contest_ = addGroup();
    head_ = contest_->addAt<HeadPicture>(HeadPlace, HeadScale);
    contest_->addTapArea(headArea(HeadPlace, HeadScale), [this] { menuEnterCallBack(); });
    opener_ = contest_->addLabel("", NamePlace, {.maxWidth = 150});
    holder_ = contest_->addLabel("", {RightColumn, 126}, {.maxWidth = RightColumnWidth});
    const auto timeLeft = contest_->addLabel("", {RightColumn, 46}, {.maxWidth = RightColumnWidth});
    // The place's own count: it goes with the list's beat while the list is on the scene and rests at zero.
    const Countdown::Rules rules{.interval = 1,
                                 .ends = Countdown::Ends::Never,
                                 .away = Countdown::Away::Waits,
                                 .writesAtStart = true,
                                 .writesBeforeCounting = false};
    clock_ =
        add<Countdown>(rules, [timeLeft](int64_t seconds) { timeLeft->setText("倒计时:" + formatCountdown(seconds)); });
    // Added to the cell itself and not to contest_, so that it stays visible on a free place,
    // where it is the way to open a contest.
    action_ = addButton(ActionPictures[0], {RightColumn, 90}, [this] { ButtonCallback(); });
}

// The order of the tests matters: the player's own place is Own whatever value6 holds. For player
// 7, a roleId of 0 gives Free, 7 gives Own, and 9 gives Held when value6 is not zero and Unheld
// when it is.
MarryCellData::State MarryCellData::stateOf(const ContestDetailData_NET& place) {
    if (place.roleId == 0) return State::Free;
    if (place.roleId == g_Player.roleId) return State::Own;
    return place.value6 != 0 ? State::Held : State::Unheld;
}

void MarryCellData::show(const ContestDetailData_NET& place) {
    placeId_ = place.cellId;
    openerId_ = place.roleId;
    state_ = stateOf(place);

    freeLabel_->setVisible(state_ == State::Free);
    contest_->setVisible(state_ != State::Free);
    headKey_ = place.text4;
    head_->showPath(place.roleId > 0 ? session().get_head_Path_By_id(place.roleId) : "");
    opener_->setText(personText("美人", place.name));
    holder_->setText(personText("擂主", place.text7));
    clock_->start(place.value10);
    // The state is the index into ActionPictures, so the enum and the array must keep the same
    // order: Free, as 0, takes the first picture and Own, as 3, the last.
    action_->setPictures(Pictures(ActionPictures[static_cast<size_t>(state_)]));
}

void MarryCellData::showHead(const std::string& path) {
    head_->showPath(path);
}

void MarryCellData::ButtonCallback() const {
    if (g_Player.sex == UndeterminedSex) return screens().popupPrompt("没有鉴定性别!");
    const int32_t own = g_Player.roleId;
    switch (state_) {
        case State::Free: send(pt_ROLE_ContestEnter_REQ{.roleId = own, .cellId = placeId_}); break;
        // Ending names only the player, while the other two requests carry the place as well.
        case State::Own: send(pt_ROLE_ContestEnd_REQ{.roleId = own}); break;
        case State::Unheld:
        case State::Held: send(pt_ROLE_ContestFight_REQ{.roleId = own, .cellId = placeId_}); break;
    }
    // Reached from every state, but not after the prompt above, where no request has gone out.
    screens().showLoading();
}

void MarryCellData::menuEnterCallBack() const {
    if (askForDetail(openerId_)) screens().SpouseJoustToDetail(head_->path());
}

}  // namespace bxxl
