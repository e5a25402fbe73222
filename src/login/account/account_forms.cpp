/*
 * Lays out the three forms of the account panel and turns their buttons into requests to the user
 * centre. The login and registration forms read the player's text from input fields, while the
 * quick form shows in labels what the server sends back. A form hands over to another through the
 * switch callback given at construction. The rules for names and passwords, the offer of the quick
 * form and the request that the quick form starts with depend on userCenter::isChannelsOwn().
 */
#include "login/account/account_forms.h"

#include "login/account/user_center.h"
#include "ui/layer_manage.h"
#include "ui/widgets/dt_cursor_text_field.h"

namespace bxxl {
namespace {

// Where the captions and the boxes of the two lines stand: the login form's, and the other two forms'.
struct Lines {
    float captionX;
    float boxX;
};
constexpr Lines LoginLines{313, 500};
constexpr Lines OtherLines{322, 509};
constexpr float NameCaptionY = 232, PasswordCaptionY = 167;
constexpr float NameBoxY = 234, PasswordBoxY = 169;
// The text begins a little inside the box and above its bottom.
constexpr Point NameInset{19, 12}, PasswordInset{10, 12};
constexpr Point LeftButton{302, 60}, MiddleButton{480, 60}, RightButton{658, 60};

// What a user centre takes as a name or a password.
struct Rule {
    // check() holds a text to the lower bound, in bytes; the upper bound, in characters, goes to
    // the input field.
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
    // A password of seven letters passes the first password rule, which wants 6, but not the
    // second, which wants 8; the prompt is then the caption followed by the second hint.
    if (text.size() >= rule.fewestBytes) return true;
    screens().popupPrompt(what + rule.hint);
    return false;
}

FieldStyle fieldStyle(const std::string& hint, const Rule& rule, float size) {
    return {.placeholder = hint,
            .size = size,
            .face = "Arial",
            .color = Colors::Black,
            .inputMode = 1,
            .maxCharacters = rule.mostCharacters};
}

void remember(const Credentials& account) {
    stored::setCredentials(account);
    stored::setPayerName(account.name);
}

}  // namespace

void AccountForm::addLines(bool login) {
    const Lines& lines = login ? LoginLines : OtherLines;
    addPicture("Login/account.png", {lines.captionX, NameCaptionY});
    addPicture("Login/password.png", {lines.captionX, PasswordCaptionY});
    const Rect nameBox = addPicture("Login/et_bg.png", {lines.boxX, NameBoxY})->bounds();
    const Rect passwordBox = addPicture("Login/et_bg.png", {lines.boxX, PasswordBoxY})->bounds();
    nameLine_ = {nameBox.origin() + NameInset, nameBox.size()};
    passwordLine_ = {passwordBox.origin() + PasswordInset, passwordBox.size()};
}

void AccountForm::addFields(bool login, const std::string& nameHint, const std::string& passwordHint) {
    // The fields are placed on the lines that addLines() works out from the pictures' bounds, so
    // it has to run first.
    addLines(login);
    const float size = login ? 24 : 22;
    name_ = addTextField(*this, nameLine_, fieldStyle(nameHint, nameRule(), size));
    password_ = addTextField(*this, passwordLine_, fieldStyle(passwordHint, passwordRule(), size));
    password_->setIsPsw(login);
}

void AccountForm::closeKeyboards() {
    // The fields exist only after addFields(). The quick form calls just addLines(), so it must
    // not use this, typed() or fillIn().
    name_->closeIME();
    password_->closeIME();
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
    addFields(true);
    // The box looks the same checked or not.
    addButton("Login/box_bg_checked.png", {664, 233}, [this] { menuCallBack(); });
    addButton("Login/btn_login_down.png", LeftButton, [this] { menuLoginCallBack(); });
    addSwitch("Login/btn_register2_down.png", MiddleButton, Kind::Register);
    addSwitch("Login/btn_quick_down.png", RightButton, Kind::Quick);
}

void LoginInforLoginLayer::onEnter() {
    // An empty name means that no account is stored; the fields are then left as they are.
    if (const Credentials account = stored::credentials(); !account.name.empty()) fillIn(account);
}

void LoginInforLoginLayer::onExit() {
    // This also wipes an account stored by an earlier login, which onEnter() may have filled in.
    if (!remember_) stored::setCredentials({});
}

void LoginInforLoginLayer::menuCallBack() {
    remember_ = !remember_;
}

void LoginInforLoginLayer::menuLoginCallBack() {
    const Credentials account = typed();
    if (!userCenter::checkFilledIn(account)) return;
    userCenter::sendLogin(account);
    // The payer name is kept whatever the check box says; only the credentials depend on it.
    stored::setPayerName(account.name);
    if (remember_) stored::setCredentials(account);
}

void LoginInforRegisterLayer::init() {
    addFields(false, nameRule().hint, passwordRule().hint);
    addSwitch("Login/btn_login_down.png", LeftButton, Kind::Login);
    addButton("Login/btn_register1_down.png", MiddleButton, [this] { menuRegisterCallBack(); });
    addSwitch("Login/btn_quick_down.png", RightButton, Kind::Quick);
}

void LoginInforRegisterLayer::menuRegisterCallBack() {
    const Credentials account = typed();
    // The name is checked first, and a failure skips the password, so one prompt appears at a
    // time.
    if (!check("账号", account.name, nameRule()) || !check("密码", account.password, passwordRule())) return;
    userCenter::sendRegistration(account);
    remember(account);
    closeKeyboards();
}

void LoginInforRegisterLayer::menuNameCallBack() {
    userCenter::sendRandomNickname();
}

void LoginInforQuickLayer::init() {
    // Only the lines are added, because the account is shown and not typed. The labels stay empty
    // until setinformation().
    addLines(false);
    const auto style = [](Rect line) {
        return TextStyle{
            .size = 24, .face = "Arial", .color = Colors::Black, .anchor = Anchor::Left, .maxWidth = line.width};
    };
    nameLabel_ = addLabel({}, {nameLine().x, nameLine().center().y}, style(nameLine()));
    passwordLabel_ = addLabel({}, {passwordLine().x, passwordLine().center().y}, style(passwordLine()));
    addSwitch("Login/btn_register3_down.png", LeftButton, Kind::Register);
    addSwitch("Login/btn_switch_down.png", MiddleButton, Kind::Login);
    addButton("Login/btn_begin_down.png", RightButton, [this] { menuStartCallBack(); });
}

void LoginInforQuickLayer::onEnter() {
    // The answer comes back through the handler of the quick registration, which looks up this
    // form and calls setinformation().
    userCenter::sendQuickRegistration();
}

void LoginInforQuickLayer::setinformation(const Credentials& account) {
    nameLabel_->setText(account.name);
    passwordLabel_->setText(account.password);
}

void LoginInforQuickLayer::menuStartCallBack() {
    // The labels are the only place where this form keeps the account, so before the server
    // answers both texts are empty and go to checkFilledIn() as such.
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
