/*
 * Runs the account panel: scenery and a top picture, with one account form over them. Forms are
 * made on first use and kept in forms_, and a form switches to another through the callback that
 * makeForm gives it, which leads back to setSelectChild.
 */
#include "login/account/login_infor_set_layer.h"

#include "login/landing_scenery.h"
#include "login/servers/section_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

using Kind = AccountForm::Kind;

constexpr int FormDepth = 3;

}  // namespace

void LoginInforSetLayer::init() {
    addLandingScenery(*this);
    addPicture("Login/pay_top_bg_login.png", {484, 446}, {.z = 2});
    setSelectChild(Kind::Login);
}

bool LoginInforSetLayer::onKey(engine::Key key) {
    if (key == engine::Key::Back) close();
    return true;
}

void LoginInforSetLayer::onExit() {
    if (auto* servers = screens().find<SectionLayer>()) servers->setKeypadEnabled(true);
}

void LoginInforSetLayer::setSelectChild(Kind kind) {
    // Detaches whichever form is shown, so that two never lie over each other. forms_ still owns
    // it, so it outlives the removal even when the switch came from its own button.
    for (const auto& [other, form] : forms_) form->removeFromParent();
    if (!forms_.contains(kind)) forms_[kind] = makeForm(kind);
    addChild(forms_[kind], FormDepth);
}

std::shared_ptr<AccountForm> LoginInforSetLayer::makeForm(Kind kind) {
    const AccountForm::Switch show = [this](Kind next) { setSelectChild(next); };
    if (kind == Kind::Login) return engine::make<LoginInforLoginLayer>(show);
    if (kind == Kind::Register) return engine::make<LoginInforRegisterLayer>(show);
    return engine::make<LoginInforQuickLayer>(show);
}

LoginInforQuickLayer* LoginInforSetLayer::quickForm() const {
    const auto found = forms_.find(Kind::Quick);
    // The cast holds because makeForm puts nothing but a LoginInforQuickLayer under Kind::Quick.
    return found == forms_.end() ? nullptr : static_cast<LoginInforQuickLayer*>(found->second.get());
}

}  // namespace bxxl
