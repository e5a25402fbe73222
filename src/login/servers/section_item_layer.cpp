#include "login/servers/section_item_layer.h"

#include "login/roles/section_child_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float BarPitch = 75;

}  // namespace

SectionItemLayer::SectionItemLayer(SectionData_NET server, TapHandler onTap)
    : server_(std::move(server)), onTap_(std::move(onTap)) {}

void SectionItemLayer::init() {
    const bool usedLast = server_.sectionId == LayerManage::getGameServerId();
    addButton("Login/wood_bar.png", {0, -BarPitch / 2}, [this] { onTap_(*this); },
              {.caption = server_.name + (usedLast ? "(上次登录)" : ""), .size = 24});
}

float SectionItemLayer::height() const {
    return BarPitch + (roles_ ? SectionChildLayer::PanelSize.height : 0);
}

void SectionItemLayer::addShowChild() {
    removeShowChild();
    constexpr Size panel = SectionChildLayer::PanelSize;
    roles_ = addAt<SectionChildLayer>({-panel.width / 2, -BarPitch - panel.height});
}

void SectionItemLayer::removeShowChild() {
    if (roles_) std::exchange(roles_, nullptr)->removeFromParent();
}

}  // namespace bxxl
