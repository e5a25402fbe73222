#include "union/overview/union_btn_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"
#include "union/hub/union_control_layer.h"

namespace bxxl {
namespace {

constexpr Point FirstButton{105, 126};
constexpr float Pitch = 150;

}  // namespace

void unionBtnLayer::init() {
    const std::pair<const char*, Callback> entries[] = {
        {"成员", [this] { hub_.enterMemberList(); }},
        {"仓库", [] { screens().SwitchLayerWithId(ScreenId::UnionHub, ScreenId::UnionStorage); }},
        {"动态", [] { screens().SceneToUnionDynamic(); }},
        {"任务", [this] { hub_.enterMission(); }},
        {"阵法", [this] { hub_.openTab(unionControlLayer::Tab::Formations); }},
        {"管理公会", [this] { hub_.enterUnionManageLayer(); }},
    };
    Point place = FirstButton;
    for (const auto& [caption, action] : entries) {
        buttons_.push_back(addTextButton(caption, place, action));
        place.x += Pitch;
    }
    badge_ = addGroup(FirstButton + Point{52, 18});
    initBtn();
}

void unionBtnLayer::initBtn() {
    for (const auto& button : buttons_) button->setEnabled(false);
}

void unionBtnLayer::netData(int32_t unionId, int32_t post) {
    const bool own = unionId == g_Player.unionId;
    for (const auto& button : buttons_) button->setEnabled(own);
    buttons_.front()->setEnabled(true);
    buttons_.back()->setEnabled(own && post == UnionPost::Leader);
}

void unionBtnLayer::showNum() {
    badge_->removeAllChildren();
    if (session().unionApplicants.empty()) return;
    badge_->addPicture("Common/num_bg.png", {0, 0});
    badge_->addLabel(std::to_string(session().unionApplicants.size()), {0, 0}, {.size = 18});
}

void unionBtnLayer::onExit() {
    badge_->removeAllChildren();
}

}  // namespace bxxl
