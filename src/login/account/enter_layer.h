#pragma once

#include "login/account/stored_account.h"
#include "ui/popup.h"

namespace bxxl {

class DTCursorTextField;

// What the two older account screens share: the frame with its "返回", and the lines for the name and the password.
class AccountPage : public Popup {
protected:
    // With its "返回" button on the given pictures.
    void addFrame(const Pictures& returnPictures);
    // Lines count from the top.
    std::shared_ptr<DTCursorTextField> addLine(int line, const std::string& caption, const char* picture,
                                               int inputMode);
    Credentials typed() const;
    void fillIn(const Credentials& account);
    void closeKeyboards();

private:
    std::shared_ptr<DTCursorTextField> name_;
    std::shared_ptr<DTCursorTextField> password_;
};

// Registers an account or changes its nickname, on top of the older login screen.
class RigsterLayer : public AccountPage {
public:
    enum class Mode { Register = 1, ChangeNickname = 2 };

    explicit RigsterLayer(Mode mode) : mode_(mode) {}
    void init() override;

private:
    void menuRegisterCallback();

    Mode mode_;
    std::shared_ptr<DTCursorTextField> nickname_;
};

// The older login screen, which nothing opens: the account panel has taken its place.
class EnterLayer : public AccountPage {
public:
    void init() override;
    bool onKey(engine::Key key) override;

private:
    void onEnter() override;
    void onExit() override;
    void menuEntryCallback();
    void openRegister(RigsterLayer::Mode mode);
};

}  // namespace bxxl
