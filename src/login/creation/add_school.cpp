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

// How a card lies that is so many places to the right of the current one.
struct CardPlace {
    explicit CardPlace(int offset)
        : position(ScreenCenter + Point{CardSpacing * static_cast<float>(offset), 0}),
          scale(1 - static_cast<float>(std::abs(offset)) / 10),
          z(Schools - std::abs(offset)),
          tint(offset == 0 ? Colors::White : Colors::Gray) {}

    Point position;
    float scale;
    int z;
    Color tint;
};

}  // namespace

void AddSchool::init() {
    addLandingScenery(*this);
    addPicture("AddSchool/faction_bg.png", {ScreenCenter.x, 593});
    addCards();

    addPicture("Login/creation_bar.png", {ScreenCenter.x, 0}, {.anchor = Anchor::Bottom});
    addButton({"Login/btn_xingbie.png", "Login/btn_xingbie_press.png"}, {100, ControlsY},
              [this] { menuXingbieBtnCallBack(); });
    sexLabel_ = addLabel("(空)", {162, ControlsY}, {.size = 22, .anchor = Anchor::Left});
    addPicture("Login/nick_name.png", {278, ControlsY});
    addPicture("Login/et_bg.png", {ScreenCenter.x, ControlsY});
    nickname_ = addTextField(*this, Rect::around({ScreenCenter.x, ControlsY}, {270, 44}),
                             FieldStyle{.color = Colors::Black, .inputMode = 1, .maxCharacters = 20});
    addButton("AddSchool/random.png", {676, ControlsY}, userCenter::sendRandomNickname);
    addButton("Login/enter_game.png", {836, ControlsY}, [this] { menuEnterBtnCallBack(); });
    enableTouch(TouchPriority::Screen);
}

void AddSchool::addCards() {
    const auto row = addGroup();
    for (int school = 0; school < Schools; ++school) {
        const CardPlace place(school - current_);
        const std::string picture = fmt::sprintf("AddSchool/icon_fa%02d.png", school + 1);
        cards_.push_back(row->addPicture(picture, place.position, {.scale = place.scale, .z = place.z}));
        cards_.back()->setColor(place.tint);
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
    if (sex != Sex::None) sexLabel_->setText(sex == Sex::Male ? "(男)" : "(女)");
}

bool AddSchool::onTouchBegan(const Touch&) {
    dragging_ = true;
    return true;
}

void AddSchool::onTouchMoved(const Touch& touch) {
    const float travel = touch.location.x - touch.start.x;
    if (dragging_ && std::abs(travel) > SwipeThreshold) turnCards(travel > 0 ? -1 : 1);
}

void AddSchool::turnCards(int step) {
    if (current_ + step < 0 || current_ + step >= Schools) return;
    current_ += step;
    dragging_ = false;  // one card a swipe
    for (int school = 0; school < Schools; ++school) {
        const CardPlace place(school - current_);
        Sprite& card = *cards_[school];
        card.setZOrder(place.z);
        card.setColor(place.tint);
        card.stopAllActions();
        card.runAction(act::together({act::moveTo(0.08f, place.position), act::scaleTo(0.05f, place.scale)}));
    }
}

void AddSchool::menuXingbieBtnCallBack() {
    add<SexSelectPopup>([this](Sex sex) { setSex(sex); });
}

void AddSchool::menuEnterBtnCallBack() {
    if (nickname_->getString().empty()) return screens().popupPrompt("昵称不能为空");
    send(pt_ROLE_ChooseFaction_REQ{
        .accountId = session().role ? session().role->roleId : 0,
        .faction = current_ + 1,
        .nickname = nickname_->getString(),
        .sex = static_cast<int32_t>(sex_),
    });
    screens().showLoading();
}

}  // namespace bxxl
