#include "pastimes/puppet/puppet_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr std::array<Point, 5> Places{{{20, 61}, {203, 114}, {386, 61}, {569, 114}, {752, 61}}};

// Why the player cannot train here, or nothing.
std::string gateOf(const PuppetData_NET& slot) {
    if (g_Player.level < slot.value6) return fmt::sprintf("等级%d解锁", slot.value6);
    if (g_Player.energy < slot.value4) return "能量不足";
    return g_Player.gas < slot.value3 ? "气不足" : "";
}

void train(int32_t slotId) {
    send(pt_ROLE_StudyChump_REQ{.roleId = g_Player.roleId, .slotId = slotId});
    screens().showLoading();
}

void drawSlot(View& card, const PuppetData_NET& slot) {
    const auto addLine = [&](const char* caption, int32_t value, float y, bool lacking) {
        card.addLabel(fmt::sprintf("%s: %d", caption, value), {18, y},
                      {.color = lacking ? Colors::Red : Colors::White, .anchor = Anchor::Left, .maxWidth = 156});
    };
    const auto trained = std::ranges::find(session().puppets, slot.slotId, &RolePuppetData_NET::slotId);
    card.addPicture("puppet/puppet_item_bg.png", {}, {.anchor = Anchor::BottomLeft});
    card.addLabel(slot.name, {94, 336}, {.size = 26, .maxWidth = 160});
    addLine("熟练度", trained == session().puppets.end() ? 0 : trained->proficiency, 190, false);
    addLine("能量消耗", slot.value4, 162, g_Player.energy < slot.value4);
    addLine("气消耗", slot.value3, 134, g_Player.gas < slot.value3);
    card.addLabel(fmt::sprintf("%s  +%d", "经验", slot.value5), {94, 28}, {.color = Colors::Black});
    if (g_Player.level < slot.value6) card.addPicture("puppet/puppet_icon_wjs.png", {94, 262});

    if (const std::string gate = gateOf(slot); !gate.empty()) {
        card.addLabel(gate, {94, 78}, {.size = 24, .color = Colors::Black});
    } else {
        card.addButton({"puppet/puppet_btn_lg1.png", "puppet/puppet_btn_lg2.png"}, {94, 78},
                       [id = slot.slotId] { train(id); });
    }
}

}  // namespace

PuppetLayer::~PuppetLayer() {
    LayerManage::LayerremoveTexture(ScreenId::Puppet);
}

void PuppetLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPicture("puppet/puppet_bg.png", {6, 24}, {.anchor = Anchor::BottomLeft});
    addLabel("木人巷可以无限练功，需要消耗一定的能量和气", {480, 512},
             {.size = 22, .color = Parchment, .outlined = true});
    slots_ = addGroup();
}

void PuppetLayer::onEnter() {
    screens().removeShieldinglayer();
    send(pt_ROLE_GetChump_REQ{.roleId = g_Player.roleId});
    updateShow();
}

void PuppetLayer::updateShow() {
    if (!isRunning()) return;
    slots_->removeAllChildren();
    for (size_t index = 0; index < std::min(Places.size(), session().puppetTable.size()); ++index) {
        drawSlot(*slots_->addGroup(Places[index]), session().puppetTable[index]);
    }
}

void PuppetLayer::menuReturnCallback() {
    screens().PuppetToScene();
}

}  // namespace bxxl
