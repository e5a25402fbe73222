#include "character/compose/new_merge_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

struct NewMergeLayer::Layout {
    Rect blueprint;
    Rect description;
    std::array<Rect, 3> materials;
    float labelOffset;

    Point under(Rect slot) const { return {slot.center().x, slot.y - labelOffset}; }
};

namespace {

constexpr const char* ChooseBlueprint = "道具不足，请选择图纸";

const char* smithyName() {
    switch (g_Player.currentMap) {
        case 4: return "坎离居";
        case 7: return "赤炎楼";
        default: return "锻造房";
    }
}

void showSource(const Material& material) {
    if (material.kind != Material::Kind::Item) return screens().DatumPopupShow(material.id);
    const auto item = findItem(material.id);
    if (!item) return;
    screens().popupItem(
        {.itemId = item->itemId, .name = item->name, .iconPath = item->iconPath, .description = item->description},
        ItemMode::Owned);
}

}  // namespace

NewMergeLayer::NewMergeLayer(ComposeHost& host, int32_t blueprintId, ComposeMode mode)
    : host_(host), blueprintId_(blueprintId), mode_(mode) {}

const NewMergeLayer::Layout& NewMergeLayer::layout() const {
    static constexpr Layout smithy{
        {45, 440, 96, 104}, {172, 435, 248, 114}, {{{45, 285, 96, 104}, {184, 285, 96, 104}, {324, 285, 96, 104}}}, 20};
    static constexpr Layout vip{{250, 356, 96, 104},
                                {390, 356, 500, 104},
                                {{{250, 180, 96, 104}, {390, 180, 96, 104}, {530, 180, 96, 104}}},
                                20};
    return mode_ == ComposeMode::Smithy ? smithy : vip;
}

void NewMergeLayer::init() {
    if (mode_ == ComposeMode::Smithy) addTitle();
    addSlots();
    addButtons();
    if (blueprintId_ <= 0) return addPlaceholders();
    if (const auto blueprint = Blueprint::find(blueprintId_)) showMergeInfo(*blueprint);
}

void NewMergeLayer::addTitle() {
    addPicture("Merge/merge_bg.png", ScreenCenter);
    addLabel(smithyName(), {240, 624}, {.size = 30, .color = Parchment, .anchor = Anchor::Top, .outlined = true});
}

void NewMergeLayer::addSlots() {
    const auto addFrame = [this](Rect slot) {
        addPanel("Merge/merge_wframe.png", slot);
        addPanel("Merge/merge_no.png", Rect::around(layout().under(slot), {slot.width, 26}));
    };
    addPanel("Merge/merge_sframe.png", layout().description);
    addFrame(layout().blueprint);
    for (const Rect slot : layout().materials) addFrame(slot);
    addTapArea(layout().blueprint, [this] { host_.showDrowingInfo(); });
}

void NewMergeLayer::addButtons() {
    const auto order = [this](Order what) { return [this, what] { menuMergeCallback(what); }; };
    if (mode_ == ComposeMode::Vip) {
        addButton({"LittleHelper/LittleHelperBtn2.png", "LittleHelper/LittleHelperBtn1.png"}, {790, 160},
                  order(Order::OneClick), {.caption = "一键合成", .size = 18, .scale = 1.25f});
        return;
    }
    addButton({"Merge/merge_norm.png", "Merge/merge_selc.png"}, {358, 190}, order(Order::One),
              {.caption = "合成", .anchor = Anchor::Bottom});
    addButton({"LittleHelper/LittleHelperBtn3.png", "LittleHelper/LittleHelperBtn4.png"}, {358, 150}, order(Order::All),
              {.caption = "全部合成"});
}

void NewMergeLayer::addPlaceholders() {
    const auto addEmpty = [this](Rect slot, std::string title) {
        addLabel(std::move(title), slot.center(), {.size = 26});
        addLabel("0/0", layout().under(slot));
    };
    addEmpty(layout().blueprint, "图纸");
    addLabel(ChooseBlueprint, layout().description.center(), {.maxWidth = layout().description.width - 12});
    for (int number = 1; const Rect slot : layout().materials) addEmpty(slot, fmt::format("材料{}", number++));
}

void NewMergeLayer::showMergeInfo(const Blueprint& blueprint) {
    const Rect text = layout().description;
    addGoods(layout().blueprint, blueprint.item.iconPath, blueprint.item.count, 1);
    addLabel(blueprint.item.description, text.center(),
             {.box = {text.width - 20, text.height - 10}, .vAlign = VAlign::Center});
    for (size_t index = 0; index < std::min(blueprint.materials.size(), layout().materials.size()); ++index) {
        if (blueprint.materials[index].isKnown()) addMaterial(layout().materials[index], blueprint.materials[index]);
    }
    mode_ == ComposeMode::Smithy ? addGains(blueprint) : addPoints(blueprint);
}

void NewMergeLayer::addGoods(Rect slot, const std::string& iconPath, int32_t owned, int32_t needed) {
    fitInto(*addPicture(iconPath, slot.center()), {slot.width - 16, slot.height - 16});
    addLabel(fmt::sprintf("%d/%d", owned, needed), layout().under(slot),
             {.color = owned < needed ? Colors::Red : Colors::White, .maxWidth = slot.width - 8});
}

void NewMergeLayer::addMaterial(Rect slot, const Material& material) {
    addGoods(slot, material.iconPath, material.owned, material.needed);
    addTapArea(slot, [material] { showSource(material); });
    if (mode_ != ComposeMode::Vip) return;
    addLabel(fmt::format("所需积分：{}", material.points()), layout().under(slot) - Point{0, 26},
             {.size = 17, .maxWidth = slot.width + 36});
}

void NewMergeLayer::addGains(const Blueprint& blueprint) {
    const auto addGain = [&](const char* heading, float top, int64_t times) {
        const TextStyle style{.size = 16, .anchor = Anchor::Left};
        addPanel("Merge/merge_sframe.png", {45, top - 66, 220, 66});
        addLabel(heading, {55, top - 15}, style);
        addLabel(fmt::sprintf("%s:%d", "攻", blueprint.attackGain * times), {55, top - 33}, style);
        addLabel(fmt::sprintf("%s:%d", "防", blueprint.defenceGain * times), {55, top - 51}, style);
    };
    addGain("合成后给您提升", 244, std::min(blueprint.mostComposable(), 1));
    addGain("全部合成后给您提升", 174, blueprint.mostComposable());
}

void NewMergeLayer::addPoints(const Blueprint& blueprint) {
    int64_t total = 0;
    for (const Material& material : blueprint.materials) total += material.points();
    addLabel(fmt::format("当前积分：{}", g_Player.score), {710, 264}, {.anchor = Anchor::Left});
    addLabel(fmt::format("消耗积分：{}", total), {710, 230}, {.anchor = Anchor::Left});
}

void NewMergeLayer::menuMergeCallback(Order order) {
    screens().closePopup();
    if (ownedItems(blueprintId_) < 1) return screens().MergeWeapPopup(ChooseBlueprint);
    const auto blueprint = Blueprint::find(blueprintId_);
    if (order != Order::OneClick && blueprint && blueprint->lacksCrystal()) {
        return screens().popupPrompt("晶石不足（神秘商店有售、副本掉落）");
    }
    const int32_t most = blueprint ? blueprint->mostComposable() : 0;
    if (order == Order::All && most < 1) return screens().MergeWeapPopup("武器不足");

    screens().showLoading();
    const int32_t roleId = g_Player.roleId;
    switch (order) {
        case Order::One: return send(pt_ROLE_WeaponCompose_REQ{.roleId = roleId, .code = std::to_string(blueprintId_)});
        case Order::All:
            return send(pt_ROLE_WeaponComposeAll_REQ{.roleId = roleId, .blueprintId = blueprintId_, .count = most});
        case Order::OneClick: return send(pt_ROLE_WeaponComposeFast_REQ{.roleId = roleId, .blueprintId = blueprintId_});
    }
}

}  // namespace bxxl
