/*
 * Shows up to five training cards and keeps them in step with the session's puppet records and the
 * player's level, energy and gas. A card carries either a button or a label saying why training is
 * barred. A press switches the whole menu off and sends a request; updatePuppetlist() or
 * resumeTraining() switches it on again. Cards are only ever added, by index in the puppet table,
 * so a card and its row share that index.
 */
#include "pastimes/puppet/puppet_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr Point ListOrigin{8, 12};
constexpr Rect ListClip{0, 18, 960, 540};
constexpr std::array<Point, 5> Places{{{12, 49}, {198, 102}, {383, 49}, {569, 102}, {754, 49}}};
constexpr Point ButtonPoint{94, 68};

// Why the player cannot train here, or nothing.
std::string gateOf(const PuppetData_NET& slot) {
    // The first unmet condition wins, level before energy before gas. At level 10 with value6 at
    // 20 the text is "等级20解锁", even if energy is short too.
    if (g_Player.level < slot.value6) return fmt::sprintf("等级%d解锁", slot.value6);
    if (g_Player.energy < slot.value4) return "能量不足";
    return g_Player.gas < slot.value3 ? "气不足" : "";
}

// A slot without a record in the session counts as 0.
int32_t proficiencyOf(int32_t slotId) {
    const auto trained = std::ranges::find(session().puppets, slotId, &RolePuppetData_NET::slotId);
    return trained == session().puppets.end() ? 0 : trained->proficiency;
}

Color costColor(int32_t has, int32_t cost) {
    return has < cost ? Colors::Red : Colors::White;
}

}  // namespace

PuppetLayer::~PuppetLayer() {
    LayerManage::LayerremoveTexture(ScreenId::Puppet);
}

void PuppetLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPicture("puppet/puppet_bg.png", {6, 24}, {.anchor = Anchor::BottomLeft});
    addLabel("木人巷可以无限练功，需要消耗一定的能量和气", {480, 512}, {.size = 22, .color = Parchment});
    menu_ = add<engine::Menu>();
    menu_->setClip(ListClip);
    buildSlots();
}

// May be called again at any time: it starts after the cards already built. With three cards and a
// table grown to five rows, it adds rows 3 and 4 and leaves the others alone.
void PuppetLayer::buildSlots() {
    const size_t count = std::min(Places.size(), session().puppetTable.size());
    for (size_t index = slots_.size(); index < count; ++index) {
        const PuppetData_NET& table = session().puppetTable[index];
        auto card = engine::make<View>();
        card->setPosition(ListOrigin + Places[index]);
        menu_->addChild(card);
        // This reference holds only until the next emplace_back, which may move the vector's
        // elements. That is why the button's callback below captures the slot's id and not the
        // slot.
        Slot& slot = slots_.emplace_back(Slot{.id = table.slotId, .card = card});
        const auto addLine = [&](std::string text, Point at, Color color) {
            return card->addLabel(std::move(text), at, {.color = color, .anchor = Anchor::Left, .maxWidth = 156});
        };
        card->addPicture("puppet/puppet_item_bg.png", {}, {.anchor = Anchor::BottomLeft});
        card->addLabel(table.name, {94, 336}, {.size = 26, .maxWidth = 160});
        slot.proficiency =
            addLine(fmt::sprintf("%s: %d", "熟练度", proficiencyOf(table.slotId)), {16, 198}, Colors::White);
        card->addLabel(fmt::sprintf("%s  +%d", "经验", table.value5), {94, 24}, {.color = Colors::Black});
        slot.energy = addLine(fmt::sprintf("%s: %d", "能量消耗", table.value4), {16, 170},
                              costColor(g_Player.energy, table.value4));
        slot.qi =
            addLine(fmt::sprintf("%s: %d", "气消耗", table.value3), {20, 140}, costColor(g_Player.gas, table.value3));
        if (g_Player.level < table.value6) {
            card->addPicture("puppet/puppet_icon_wjs.png", {58, 252}, {.anchor = Anchor::BottomLeft});
        }
        // Exactly one of gate and button is set here, and updateShowbyid() relies on that.
        if (const std::string gate = gateOf(table); !gate.empty()) {
            slot.gate = card->addLabel(gate, ButtonPoint, {.size = 24, .color = Colors::Black});
        } else {
            slot.button = card->addButton({"puppet/puppet_btn_lg1.png", "puppet/puppet_btn_lg2.png"}, ButtonPoint,
                                          [this, id = table.slotId] { train(id); });
        }
    }
}

// The cards are first drawn from what the session already holds; the answer to this request
// refreshes them later through updatePuppetlist().
void PuppetLayer::onEnter() {
    screens().removeShieldinglayer();
    send(pt_ROLE_GetChump_REQ{.roleId = g_Player.roleId});
    updatePuppetlist();
    updateShow();
}

void PuppetLayer::train(int32_t slotId) {
    // Off for all cards at once, so no second request can start from another card while this one
    // is pending.
    menu_->setEnabled(false);
    send(pt_ROLE_StudyChump_REQ{.roleId = g_Player.roleId, .slotId = slotId});
    screens().showLoading();
}

void PuppetLayer::updatePuppetlist() {
    buildSlots();
    for (size_t index = 0; index < slots_.size(); ++index) {
        // A new card has shown at 0 although its label already gives the real number, so one built
        // at proficiency 40 is refreshed once here. Cards whose number is unchanged are skipped;
        // their cost colours and gates are left to updateShow().
        if (proficiencyOf(slots_[index].id) != slots_[index].shown) updateShowbyid(index);
    }
    screens().disMissLoading();
    resumeTraining();
}

void PuppetLayer::resumeTraining() {
    menu_->setEnabled(true);
}

void PuppetLayer::updateShow() {
    // Player changes can reach the screen while it is not running; onEnter() calls this again.
    if (!isRunning()) return;
    for (size_t index = 0; index < slots_.size(); ++index) updateShowbyid(index);
}

// A refresh writes the lines its own way and keeps what it does not replace, such as the lock. A slot whose row a
// newer table no longer has keeps its last look.
void PuppetLayer::updateShowbyid(size_t index) {
    if (index >= session().puppetTable.size()) return;
    Slot& slot = slots_[index];
    const PuppetData_NET& table = session().puppetTable[index];
    slot.shown = proficiencyOf(slot.id);
    slot.energy->setColor(costColor(g_Player.energy, table.value4));
    slot.qi->setColor(costColor(g_Player.gas, table.value3));
    slot.proficiency->setText(fmt::sprintf("%s %d", "熟练度", slot.shown));
    const std::string gate = gateOf(table);
    if (!gate.empty()) {
        // A card that already has a gate has no button, so only the text changes. Without a gate
        // the button must exist, and it makes way for the label.
        if (slot.gate) return slot.gate->setText(gate);
        slot.button->removeFromParent();
        slot.button = nullptr;
        slot.gate = slot.card->addLabel(gate, ButtonPoint, {.size = 28, .color = Colors::Black});
    } else if (slot.gate) {
        // The player now meets all conditions, so the label goes and a button takes its place.
        // Both pointers change together to keep exactly one set.
        slot.gate->removeFromParent();
        slot.gate = nullptr;
        slot.button = slot.card->addButton({"Skill/skill_button.png", "Skill/skill_button_BW.png"}, ButtonPoint,
                                           [this, id = slot.id] { train(id); });
    }
}

void PuppetLayer::menuReturnCallback() {
    screens().PuppetToScene();
}

}  // namespace bxxl
