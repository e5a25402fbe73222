/*
 * Lets a new player pick a school, a sex and a nickname, and sends the three as one request.
 * current_ is the school in the middle: a swipe changes it, the cards are laid out by their
 * distance from it, and the enter button sends it. dragging_ holds a touch to one turn, and touch
 * is off while the cards move. Entering the screen opens the sex popup at once, and the random
 * nickname arrives later through setNickName.
 */
#include "login/creation/add_school.h"

#include "login/account/user_center.h"
#include "login/creation/sex_select_popup.h"
#include "login/landing_scenery.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

constexpr int Schools = 6;
constexpr float CardSpacing = 80;
constexpr float SwipeThreshold = 5;
constexpr float ControlsY = 38;
constexpr float BoxX = 507;
constexpr float CardSeconds = 0.08f;
constexpr int ControlsDepth = 2;  // under the middle cards
constexpr int SexPopupSlot = 84;
constexpr float ScaleSeconds = 0.05f;

// How a card lies that is so many places to the right of the current one.
struct CardPlace {
    // The current card, offset 0, has full size and z 6. At offset 2 a card lies 160 to the right
    // with scale 0.8 and z 4, so nearer cards cover farther ones. With six schools the offset is
    // at most 5, which still leaves scale 0.5 and z 1.
    explicit CardPlace(int offset)
        : position(ScreenCenter + Point{CardSpacing * static_cast<float>(offset), 0}),
          scale(1 - static_cast<float>(std::abs(offset)) / 10),
          z(Schools - std::abs(offset)) {}

    Point position;
    float scale;
    int z;
};

}  // namespace

void AddSchool::init() {
    addLandingScenery(*this);
    addPicture("AddSchool/faction_bg.png", {ScreenCenter.x, 593}, {.z = ControlsDepth});
    addCards();

    addButton({"Login/btn_xingbie.png", "Login/btn_xingbie_press.png"}, {152, ControlsY},
              [this] { menuXingbieBtnCallBack(); }, {.z = ControlsDepth});
    sexLabel_ = addLabel("(空)", {222, ControlsY}, {.size = 22, .anchor = Anchor::Left, .z = ControlsDepth});
    addPicture("Login/nick_name.png", {338, ControlsY}, {.z = ControlsDepth});
    const Size box = addPicture("Login/et_bg.png", {BoxX, ControlsY}, {.z = ControlsDepth})->size();
    // Wider and taller than its box, from a little inside the box's left end. The box is the account panel's, whose
    // text is black, so its tone carries both.
    const Rect field{BoxX - (box.width / 2 - 10), ControlsY - (box.height / 2 - 12), 1.5f * box.width,
                     1.2f * box.height};
    nickname_ = addTextField(*this, field, FieldStyle{.face = "Arial", .inputMode = 1, .maxCharacters = 20});
    nickname_->setZOrder(ControlsDepth);
    addButton("AddSchool/random.png", {661, ControlsY}, userCenter::sendRandomNickname, {.z = ControlsDepth});
    addButton("Login/enter_game.png", {810, ControlsY}, [this] { menuEnterBtnCallBack(); }, {.z = ControlsDepth});
    enableTouch(TouchPriority::Screen);
}

void AddSchool::addCards() {
    for (int school = 0; school < Schools; ++school) {
        // cards_ is filled in school order, so that turnCards can use the school as its index.
        // File names count from 1: school 0 shows icon_fa01.
        const CardPlace place(school - current_);
        const std::string picture = fmt::sprintf("AddSchool/icon_fa%02d.png", school + 1);
        cards_.push_back(addPicture(picture, place.position, {.scale = place.scale, .z = place.z}));
    }
}

void AddSchool::onEnter() {
    menuXingbieBtnCallBack();
}

void AddSchool::setNickName(const std::string& nickname) {
    nickname_->setString(nickname);
}

void AddSchool::setSex(Sex sex) {
    sex_ = sex;
    // None leaves the label as it is, so it shows "(空)" until a sex has been chosen.
    if (sex != Sex::None) sexLabel_->setText(sex == Sex::Male ? "(男)" : "(女)");
}

bool AddSchool::onTouchBegan(const Touch&) {
    dragging_ = true;
    return true;
}

void AddSchool::onTouchMoved(const Touch& touch) {
    const float travel = touch.location.x - touch.start.x;
    // A finger moving right brings in the card to the left, hence -1. Once a turn has cleared
    // dragging_, further moves of the same touch do nothing.
    if (dragging_ && std::abs(travel) > SwipeThreshold) turnCards(travel > 0 ? -1 : 1);
}

// The row moves by one card, and takes no touch until it has.
void AddSchool::turnCards(int step) {
    // At either end the touch is left as it was, so a finger that turns back far enough can still
    // move the row the other way.
    if (current_ + step < 0 || current_ + step >= Schools) return;
    current_ += step;
    dragging_ = false;
    // The cards move by a distance, not to a place. A second turn starting halfway would clear the
    // way for overlapping moves, so touch stays off until the first has ended.
    disableTouch();
    for (int school = 0; school < Schools; ++school) {
        const CardPlace place(school - current_);
        Sprite& card = *cards_[school];
        card.setZOrder(place.z);
        // After a step of 1 each card goes 80 to the left, which is just where its new CardPlace
        // lies. Every card ends with openTouch, so it runs six times a turn, with the same effect.
        card.runAction(act::sequence({act::moveBy(CardSeconds, {-CardSpacing * static_cast<float>(step), 0}),
                                      act::call([this] { openTouch(); })}));
        card.runAction(act::scaleTo(ScaleSeconds, place.scale));
    }
}

void AddSchool::openTouch() {
    enableTouch(TouchPriority::Screen);
}

void AddSchool::menuXingbieBtnCallBack() {
    addChild(engine::make<SexSelectPopup>([this](Sex sex) { setSex(sex); }), SexPopupSlot, SexPopupSlot);
}

void AddSchool::menuEnterBtnCallBack() {
    if (nickname_->getString().empty()) return screens().popupPrompt("昵称不能为空");
    // Cards count from 0 and factions from 1: the card in the middle at the start, 2, is sent as
    // 3. Without a role the account id is 0.
    send(pt_ROLE_ChooseFaction_REQ{
        .accountId = session().role ? session().role->roleId : 0,
        .faction = current_ + 1,
        .nickname = nickname_->getString(),
        .sex = static_cast<int32_t>(sex_),
    });
    screens().showLoading();
}

}  // namespace bxxl
