#include "login/servers/section_item_layer.h"

#include "engine/utf8.h"
#include "login/roles/section_child_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr size_t LongestCaption = 99;  // bytes
constexpr int CaptionDepth = 12;
constexpr Point RoleListPlace{0, -45};

}  // namespace

SectionItemLayer::SectionItemLayer(SectionData_NET server, TapHandler onTap)
    : server_(std::move(server)), onTap_(std::move(onTap)) {}

void SectionItemLayer::init() {
    const bool usedLast = server_.sectionId == LayerManage::getGameServerId();
    addButton("Login/wood_bar.png", {0, 0}, [this] { onTap_(*this); });
    const std::string caption = server_.name + (usedLast ? "(上次登录)" : "");
    addLabel(std::string(engine::cutUtf8(caption, LongestCaption)), {0, 0}, {.size = 24, .z = CaptionDepth});
}

// The role list has a window of its own under the bar, so it lies on the screen rather than in the list's window.
void SectionItemLayer::addShowChild(float listTop, engine::Node& screen) {
    removeShowChild();
    roles_ = engine::make<SectionChildLayer>(listTop);
    roles_->setPosition(screen.toLocal(toWorld(RoleListPlace)));
    screen.addChild(roles_, SectionChildLayer::Depth);
}

void SectionItemLayer::removeShowChild() {
    if (roles_) std::exchange(roles_, nullptr)->removeFromParent();
}

}  // namespace bxxl
