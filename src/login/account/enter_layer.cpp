/*
 * Builds the older login screen and the register screen on top of it from one shared frame, and
 * turns their buttons into user centre requests. addFrame comes first in both inits, because it
 * creates the name and password fields that typed, fillIn and closeKeyboards work on. A press on
 * the main button copies the fields into a Credentials, stops with a prompt if something is empty,
 * and otherwise sends the request and stores the account. EnterLayer fills its fields from that
 * store on entry, so the store is what the two screens share.
 */
#include "login/account/enter_layer.h"

#include "login/account/user_center.h"
#include "login/servers/section_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

constexpr Point FirstLine{670, 430};
constexpr float LinePitch = 80;
constexpr int LongestInput = 12;  // characters
constexpr int AccountInput = 1, NicknameInput = 2;
constexpr int RegisterDepth = 1002;

Pictures buttonPictures(const std::string& name) {
    return {"Login/" + name + ".png", "Login/" + name + "1.png"};
}

}  // namespace

void AccountPage::addFrame(const Pictures& returnPictures) {
    addBackdrop("Login/enter_bg.png");
    addPicture("Login/enter_title_bg.png", {ScreenCenter.x, ScreenSize.height}, {.anchor = Anchor::Top});
    fitInto(*addPicture("Logopic/0.jpg", {220, 290}), {340, 420});
    addButton(returnPictures, {80, 600}, [this] { close(); }, {.caption = "返回"});
    name_ = addLine(0, "账号", "Login/enter_input_bg.png", AccountInput);
    password_ = addLine(1, "密码", "Login/enter_input_bg2.png", AccountInput);
    password_->setIsPsw(true);
}

std::shared_ptr<DTCursorTextField> AccountPage::addLine(int line, const std::string& caption, const char* picture,
                                                        int inputMode) {
    const Point center = FirstLine - Point{0, LinePitch * static_cast<float>(line)};
    addLabel(caption, center - Point{210, 0}, {.size = 26, .color = Parchment});
    addPicture(picture, center);
    return addTextField(*this, Rect::around(center, {300, 48}),
                        FieldStyle{.size = 26, .face = "Arial", .inputMode = inputMode, .maxCharacters = LongestInput});
}

Credentials AccountPage::typed() const {
    return {name_->getString(), password_->getString()};
}

void AccountPage::closeKeyboards() {
    name_->closeIME();
    password_->closeIME();
}

void AccountPage::fillIn(const Credentials& account) {
    name_->setString(account.name);
    password_->setString(account.password);
}

void EnterLayer::init() {
    using Mode = RigsterLayer::Mode;
    addFrame({"Login/enter_ret_1.png", "Login/enter_ret_2.png"});
    addButton(buttonPictures("enter_btn_bg"), {FirstLine.x, 250}, [this] { menuEntryCallback(); }, {.caption = "登录"});
    addButton(buttonPictures("enter_reg_btn_bg"), {FirstLine.x - 88, 170}, [this] { openRegister(Mode::Register); },
              {.caption = "注册"});
    addButton(buttonPictures("enter_action_btn"), {FirstLine.x + 88, 170},
              [this] { openRegister(Mode::ChangeNickname); }, {.caption = "修改昵称"});
}

void EnterLayer::openRegister(RigsterLayer::Mode mode) {
    // The keyboard belongs to a field of this screen, so it is closed before the other screen
    // covers that field.
    closeKeyboards();
    addChild(engine::make<RigsterLayer>(mode), RegisterDepth);
}

bool EnterLayer::onKey(engine::Key key) {
    if (key == engine::Key::Back) close();
    return true;
}

void EnterLayer::onEnter() {
    // When the stored name or password is missing, both fields are emptied, as credentials() then
    // gives two empty texts.
    fillIn(stored::credentials());
}

void EnterLayer::onExit() {
    // The server screen may be gone, so it is looked up. If it is there, it gets the keypad back
    // as this screen leaves.
    if (auto* servers = screens().find<SectionLayer>()) servers->setKeypadEnabled(true);
}

void EnterLayer::menuEntryCallback() {
    const Credentials account = typed();
    if (!userCenter::checkFilledIn(account)) return;
    // Stored as the request goes out, before the answer is known.
    stored::setCredentials(account);
    userCenter::sendLogin(account);
}

void RigsterLayer::init() {
    addFrame(buttonPictures("enter_action_btn"));
    nickname_ = addLine(2, "昵称", "Login/enter_input_bg.png", NicknameInput);
    addButton(buttonPictures("enter_action_btn"), {FirstLine.x, 170}, [this] { menuRegisterCallback(); },
              {.caption = mode_ == Mode::Register ? "注册" : "完成"});
}

void RigsterLayer::menuRegisterCallback() {
    const Credentials account = typed();
    if (!userCenter::checkFilledIn(account)) return;
    if (nickname_->getString().empty()) return screens().popupPrompt("昵称不能为空");
    if (mode_ == Mode::Register) {
        userCenter::sendBareRegistration(account, nickname_->getString());
    } else {
        userCenter::sendNickname(account, nickname_->getString());
    }
    stored::setCredentials(account);
    // The nickname is read from its field while the request is built, so the fields may be emptied
    // only after the send. The account is a copy and is not affected.
    fillIn({});
    nickname_->setString({});
    closeKeyboards();
    nickname_->closeIME();
}

}  // namespace bxxl
