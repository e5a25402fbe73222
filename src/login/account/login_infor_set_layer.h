#pragma once

#include <map>

#include "login/account/account_forms.h"
#include "ui/popup.h"

namespace bxxl {

// The account panel over the server screen. It shows one of its three forms at a time, and each keeps what was typed.
class LoginInforSetLayer : public Popup {
public:
    void init() override;
    bool onKey(engine::Key key) override;

    void setSelectChild(AccountForm::Kind kind);
    // Null until it has been shown.
    LoginInforQuickLayer* quickForm() const;

private:
    void onExit() override;
    std::shared_ptr<AccountForm> makeForm(AccountForm::Kind kind);

    std::map<AccountForm::Kind, std::shared_ptr<AccountForm>> forms_;
};

}  // namespace bxxl
