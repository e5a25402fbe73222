#include "login/account/account_forms.h"

#include "login/account/user_center.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

constexpr float CaptionX = 282;
constexpr Size TextSize{270, 44};
constexpr Rect NameLine = Rect::around({480, 234}, TextSize);
constexpr Rect PasswordLine = Rect::around({480, 169}, TextSize);
constexpr Point LeftButton{302, 70}, MiddleButton{480, 70}, RightButton{658, 70};
constexpr uint8_t UncheckedOpacity = 60;

// What a user centre takes as a name or a password.
struct Rule {
    size_t fewestBytes;
    int mostCharacters;
    const char* hint;
};

Rule nameRule() {
    return userCenter::isChannelsOwn() ? Rule{4, 14, "4-14位数字或字母组成"} : Rule{6, 12, "6-12位字母、数字组成"};
}

Rule passwordRule() {
    return userCenter::isChannelsOwn() ? Rule{6, 16, "6-16位数字或字母组成"} : Rule{8, 12, "8位以上数字或字母组合"};
}

// Prompts with the rule when the text is too short.
bool check(const std::string& what, const std::string& text, const Rule& rule) {
    if (text.size() >= rule.fewestBytes) return true;
    screens().popupPrompt(what + rule.hint);
    return false;
}

FieldStyle fieldStyle(const std::string& hint, const Rule& rule) {
    return {.placeholder = hint, .color = Colors::Black, .inputMode = 1, .maxCharacters = rule.mostCharacters};
}

void remember(const Credentials& account) {
    stored::setCredentials(account);
    stored::setPayerName(account.name);
}

}  // namespace

void AccountForm::addLines() {
    for (const auto& [caption, line] :
         {std::pair{"Login/account.png", NameLine}, {"Login/password.png", PasswordLine}}) {
        addPicture(caption, {CaptionX, line.center().y});
        addPicture("Login/et_bg.png", line.center());
    }
}

void AccountForm::addFields(const std::string& nameHint, const std::string& passwordHint) {
    addLines();
    name_ = addTextField(*this, NameLine, fieldStyle(nameHint, nameRule()));
    password_ = addTextField(*this, PasswordLine, fieldStyle(passwordHint, passwordRule()));
    password_->setIsPsw(true);
}

void AccountForm::addSwitch(const char* picture, Point position, Kind kind) {
    if (kind == Kind::Quick && userCenter::isChannelsOwn()) return;
    addButton(picture, position, [this, kind] { show_(kind); });
}

Credentials AccountForm::typed() const {
    return {name_->getString(), password_->getString()};
}

void AccountForm::fillIn(const Credentials& account) {
    name_->setString(account.name);
    password_->setString(account.password);
}

void LoginInforLoginLayer::init() {
    addFields();
    rememberBox_ = addButton("Login/box_bg_checked.png", {690, 233}, [this] { menuCallBack(); });
    addLabel("记住密码", {690, 196}, {.size = 18, .color = Parchment});
    addButton("Login/btn_login_down.png", LeftButton, [this] { menuLoginCallBack(); });
    addSwitch("Login/btn_register2_down.png", MiddleButton, Kind::Register);
    addSwitch("Login/btn_quick_down.png", RightButton, Kind::Quick);
}

void LoginInforLoginLayer::onEnter() {
    if (const Credentials account = stored::credentials(); !account.name.empty()) fillIn(account);
}

void LoginInforLoginLayer::onExit() {
    if (!remember_) stored::setCredentials({});
}

void LoginInforLoginLayer::menuCallBack() {
    remember_ = !remember_;
    rememberBox_->setOpacity(remember_ ? UINT8_MAX : UncheckedOpacity);
}

void LoginInforLoginLayer::menuLoginCallBack() {
    const Credentials account = typed();
    if (!userCenter::checkFilledIn(account)) return;
    userCenter::sendLogin(account);
    stored::setPayerName(account.name);
    if (remember_) stored::setCredentials(account);
}

void LoginInforRegisterLayer::init() {
    addFields(nameRule().hint, passwordRule().hint);
    addSwitch("Login/btn_login_down.png", LeftButton, Kind::Login);
    addButton("Login/btn_register1_down.png", MiddleButton, [this] { menuRegisterCallBack(); });
    addSwitch("Login/btn_quick_down.png", RightButton, Kind::Quick);
}

void LoginInforRegisterLayer::menuRegisterCallBack() {
    const Credentials account = typed();
    if (!check("账号", account.name, nameRule()) || !check("密码", account.password, passwordRule())) return;
    userCenter::sendRegistration(account);
    remember(account);
}

void LoginInforRegisterLayer::menuNameCallBack() {
    userCenter::sendRandomNickname();
}

void LoginInforQuickLayer::init() {
    addLines();
    const TextStyle style{.size = 24, .color = Colors::Black, .anchor = Anchor::Left, .maxWidth = TextSize.width};
    nameLabel_ = addLabel({}, {NameLine.x, NameLine.center().y}, style);
    passwordLabel_ = addLabel({}, {PasswordLine.x, PasswordLine.center().y}, style);
    addSwitch("Login/btn_register3_down.png", LeftButton, Kind::Register);
    addSwitch("Login/btn_switch_down.png", MiddleButton, Kind::Login);
    addButton("Login/btn_begin_down.png", RightButton, [this] { menuStartCallBack(); });
}

void LoginInforQuickLayer::onEnter() {
    userCenter::sendQuickRegistration();
}

void LoginInforQuickLayer::setinformation(const Credentials& account) {
    nameLabel_->setText(account.name);
    passwordLabel_->setText(account.password);
}

void LoginInforQuickLayer::menuStartCallBack() {
    const Credentials account{nameLabel_->text(), passwordLabel_->text()};
    if (!userCenter::checkFilledIn(account)) return;
    if (userCenter::isChannelsOwn()) {
        userCenter::sendBareRegistration(account, "0");
    } else {
        userCenter::sendLogin(account);
    }
    remember(account);
}

}  // namespace bxxl
