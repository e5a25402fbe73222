#pragma once

#include "login/account/stored_account.h"
#include "ui/view.h"

namespace bxxl {

class DTCursorTextField;

// A form of the account panel: a line for the name and one for the password, above a row of buttons.
class AccountForm : public View {
public:
    enum class Kind { Login, Register, Quick };
    using Switch = std::function<void(Kind)>;

    explicit AccountForm(Switch show) : show_(std::move(show)) {}

protected:
    // The login form's lines stand a little further left than the others'.
    void addLines(bool login);
    // Makes the two lines take input; the login form hides the password.
    void addFields(bool login, const std::string& nameHint = {}, const std::string& passwordHint = {});
    void closeKeyboards();
    // Where the text of each line lies, once the lines are added.
    Rect nameLine() const { return nameLine_; }
    Rect passwordLine() const { return passwordLine_; }
    void addSwitch(const char* picture, Point position, Kind kind);
    Credentials typed() const;
    void fillIn(const Credentials& account);

private:
    Switch show_;
    Rect nameLine_, passwordLine_;
    std::shared_ptr<DTCursorTextField> name_;
    std::shared_ptr<DTCursorTextField> password_;
};

// Logs in with a name and a password, and remembers them unless told not to.
class LoginInforLoginLayer : public AccountForm {
public:
    using AccountForm::AccountForm;

    void init() override;

private:
    void onEnter() override;
    void onExit() override;
    void menuCallBack();
    void menuLoginCallBack();

    bool remember_ = true;
};

// Registers a new account.
class LoginInforRegisterLayer : public AccountForm {
public:
    using AccountForm::AccountForm;

    void init() override;
    static void menuNameCallBack();

private:
    void menuRegisterCallBack();
};

// Shows the account that the server makes up for this device, and starts with it.
class LoginInforQuickLayer : public AccountForm {
public:
    using AccountForm::AccountForm;

    void init() override;
    void setinformation(const Credentials& account);

private:
    void onEnter() override;
    void menuStartCallBack();

    std::shared_ptr<Label> nameLabel_;
    std::shared_ptr<Label> passwordLabel_;
};

}  // namespace bxxl
