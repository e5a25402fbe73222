/*
 * Builds a page for composing one weapon, in a large smithy form or a smaller VIP form, and sends
 * the requests to compose. The constructor stores its arguments, and init() does the drawing:
 * addSlots() works out the slot rectangles and the later steps place icons, counts and texts in
 * them. A positive blueprint id leads to the blueprint's data, any other id to placeholder texts.
 * Taps on the blueprint slot go to the host, taps on a material show where it comes from, and the
 * buttons meet in menuMergeCallback(), which checks the player's stock before it sends.
 */
#include "character/compose/new_merge_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {

// Where each slot's frame stands and how much of its picture it draws; the slot takes the frame's drawn size.
struct NewMergeLayer::Layout {
    // The scale multiplies the picture's own size, separately across and up, so a frame can be
    // squeezed in one direction.
    struct Frame {
        Point origin;  // the frame's lower-left corner
        Size scale;
    };
    Frame blueprint;
    Frame description;
    std::array<Frame, 3> materials;
    // In the smithy the frame is drawn at 0.9 of the picture's width but this is 0.8, so a picture
    // 100 wide gives a frame of 90 and a text area of 80.
    Size descriptionTouch;  // of the picture's size, where it differs from the frame's
    float labelOffset;      // how far below a slot its count label stands
    Size goodsScale;        // of the icons and count labels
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

// An item opens its popup with the catalog's data, and one the catalog does not know opens
// nothing. Any other kind of material goes to the datum popup by its id.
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

// Both tables are static, so the returned reference outlives the call. Anything placed relative to
// a slot must take its measures from here, or it fits one mode and not the other.
const NewMergeLayer::Layout& NewMergeLayer::layout() const {
    static constexpr Layout smithy{
        .blueprint = {{45, 440}, {0.8f, 0.8f}},
        .description = {{172, 435}, {0.9f, 0.8f}},
        .materials = {{{{45, 285}, {0.8f, 0.8f}}, {{184, 285}, {0.8f, 0.8f}}, {{324, 285}, {0.8f, 0.8f}}}},
        .descriptionTouch = {0.8f, 0.8f},
        .labelOffset = 20,
        .goodsScale = {0.8f, 0.8f}};
    static constexpr Layout vip{
        .blueprint = {{173, 440}, {0.8f, 0.7f}},
        .description = {{285, 440}, {0.6f, 0.7f}},
        .materials = {{{{173, 305}, {0.7f, 0.6f}}, {{267, 305}, {0.7f, 0.6f}}, {{362, 305}, {0.7f, 0.6f}}}},
        .descriptionTouch = {0.6f, 0.7f},
        .labelOffset = 10,
        .goodsScale = {0.7f, 0.6f}};
    return mode_ == ComposeMode::Smithy ? smithy : vip;
}

// With the smithy's offset of 20, a slot whose bottom is at 285 has its count label at 265. With
// the VIP offset of 10, a slot at 305 has its count at 295 and, for times = 2, the points line at
// 285.
Point NewMergeLayer::under(Rect slot, float times) const {
    return {slot.center().x, slot.y - times * layout().labelOffset};
}

void NewMergeLayer::init() {
    if (mode_ == ComposeMode::Smithy) addTitle();
    // This must come before the placeholders and the blueprint's data, which read the rectangles
    // that it fills.
    addSlots();
    addButtons();
    if (blueprintId_ <= 0) return addPlaceholders();
    // An id that finds no blueprint leaves the frames and buttons without texts or icons.
    if (const auto blueprint = Blueprint::find(blueprintId_)) showMergeInfo(*blueprint);
}

void NewMergeLayer::addTitle() {
    addPicture("Merge/merge_bg.png", ScreenCenter - Point{0, 60});
    addLabel(smithyName(), {240, 640}, {.size = 30, .face = "Verdana-Bold", .color = Parchment, .anchor = Anchor::Top});
}

void NewMergeLayer::addSlots() {
    // Anchored at the lower-left corner, the picture grows up and to the right when scaled, so the
    // origin holds for the returned rectangle too. The size is read unscaled and multiplied here.
    const auto addFrame = [this](const char* path, const Layout::Frame& frame) {
        const auto picture = addPicture(path, frame.origin, {.anchor = Anchor::BottomLeft});
        picture->setScale(frame.scale.width, frame.scale.height);
        const Size drawn = picture->size();
        return Rect{frame.origin.x, frame.origin.y, drawn.width * frame.scale.width, drawn.height * frame.scale.height};
    };
    // A goods frame also gets the backing of its count label, at the point where addGoods() and
    // addPlaceholders() later write the count.
    const auto addGoodsFrame = [&](const Layout::Frame& frame) {
        const Rect slot = addFrame("Merge/merge_wframe.png", frame);
        addPicture("Merge/merge_no.png", under(slot));
        return slot;
    };
    const Rect description = addFrame("Merge/merge_sframe.png", layout().description);
    // Dividing by the frame's scale gives back the picture's own size, to which the touch scale is
    // then applied. Using the drawn size would apply both scales, 0.9 * 0.8 in the smithy.
    const Size picture{description.width / layout().description.scale.width,
                       description.height / layout().description.scale.height};
    description_ = {description.x, description.y, picture.width * layout().descriptionTouch.width,
                    picture.height * layout().descriptionTouch.height};
    blueprint_ = addGoodsFrame(layout().blueprint);
    for (size_t index = 0; index < materials_.size(); ++index)
        materials_[index] = addGoodsFrame(layout().materials[index]);
    addTapArea(blueprint_, [this] { host_.showDrowingInfo(); });
}

void NewMergeLayer::addButtons() {
    // The inner closure copies the order, because the outer call has long returned when the button
    // is tapped.
    const auto order = [this](Order what) { return [this, what] { menuMergeCallback(what); }; };
    if (mode_ == ComposeMode::Vip) {
        addButton({"LittleHelper/LittleHelperBtn2.png", "LittleHelper/LittleHelperBtn1.png"}, {390, 120},
                  order(Order::OneClick), {.caption = "一键合成"});
        return;
    }
    addButton({"Merge/merge_norm.png", "Merge/merge_selc.png"}, {358, 190}, order(Order::One),
              {.anchor = Anchor::Bottom});
    addButton({"LittleHelper/LittleHelperBtn3.png", "LittleHelper/LittleHelperBtn4.png"}, {358, 150}, order(Order::All),
              {.caption = "全部合成"});
}

void NewMergeLayer::addPlaceholders() {
    const auto addEmpty = [this](Rect slot, std::string title) {
        addLabel(std::move(title), slot.center(), {.size = 26, .face = "Verdana-Bold"});
        addLabel("0/0", under(slot), {.face = "Verdana-Bold"});
    };
    addEmpty(blueprint_, "图纸");
    // Shrunk where the frame is narrower than the line, so that it does not run onto the blueprint's frame.
    addLabel(ChooseBlueprint, description_.center(), {.face = "Verdana-Bold", .maxWidth = description_.width});
    addLabel({}, under(description_), {.face = "Verdana-Bold"});
    // The counter lives in the loop's header and numbers the slots from 1 to 3.
    for (int number = 1; const Rect slot : materials_) addEmpty(slot, fmt::format("材料{}", number++));
}

// Draws at most three materials, however many the blueprint lists, and a blueprint with fewer
// leaves the remaining frames empty. A material that is not known is skipped but keeps its
// position, so the ones after it do not move up.
void NewMergeLayer::showMergeInfo(const Blueprint& blueprint) {
    constexpr float width = 238;
    // One blueprint is needed, so the count is red when the player owns none.
    addGoods(blueprint_, blueprint.item.iconPath, blueprint.item.count, 1);
    addLabel(blueprint.item.description, description_.center(), {.face = "Verdana-Bold", .box = {width, 0}});
    for (size_t index = 0; index < std::min(blueprint.materials.size(), materials_.size()); ++index) {
        if (blueprint.materials[index].isKnown()) addMaterial(materials_[index], blueprint.materials[index]);
    }
    mode_ == ComposeMode::Smithy ? addGains(blueprint) : addPoints(blueprint);
}

void NewMergeLayer::addGoods(Rect slot, const std::string& iconPath, int32_t owned, int32_t needed) {
    const Size scale = layout().goodsScale;
    addPicture(iconPath, slot.center())->setScale(scale.width, scale.height);
    // Owning 2 of 3 gives "2/3" in red, owning 3 of 3 gives "3/3" in white.
    addLabel(fmt::sprintf("%d/%d", owned, needed), under(slot), {.color = owned < needed ? Colors::Red : Colors::White})
        ->setScale(scale.width, scale.height);
}

void NewMergeLayer::addMaterial(Rect slot, const Material& material) {
    addGoods(slot, material.iconPath, material.owned, material.needed);
    // The material is captured by value, so a later tap does not depend on the blueprint passed in
    // here.
    addTapArea(slot, [material] { showSource(material); });
    if (mode_ != ComposeMode::Vip) return;
    // Hung from its point rather than centred on it, so that it clears the count label above.
    addLabel(fmt::format("所需积分：{}", material.points()), under(slot, 2),
             {.size = 14, .anchor = Anchor::Top, .maxWidth = slot.width});
}

// The two blocks differ in how many weapons they count. If five can be composed and each adds 10
// attack, the first shows 10 and the second 50; if none can, both show 0. The factor is 64 bits
// wide, so large gains are multiplied without overflowing 32 bits.
void NewMergeLayer::addGains(const Blueprint& blueprint) {
    // A panel behind three lines 16 apart from the heading down.
    const auto addGain = [&](const char* heading, float y, int64_t times) {
        const TextStyle style{.size = 16, .face = "Verdana-Bold", .anchor = Anchor::Left};
        // The panel reaches from y - 43 to y + 15. For the headings at 233 and 175 that is 190 to
        // 248 and 132 to 190, so the two panels meet without overlapping; moving one heading means
        // moving the other.
        addPanel("Merge/merge_sframe.png", {35, y - 43, 230, 58});
        addLabel(heading, {45, y}, style);
        addLabel(fmt::sprintf("%s:%d", "攻", blueprint.attackGain * times), {45, y - 16}, style);
        addLabel(fmt::sprintf("%s:%d", "防", blueprint.defenceGain * times), {45, y - 32}, style);
    };
    addGain("合成后给您提升", 233, std::min(blueprint.mostComposable(), 1));
    addGain("全部合成后给您提升", 175, blueprint.mostComposable());
}

void NewMergeLayer::addPoints(const Blueprint& blueprint) {
    int64_t total = 0;
    // The sum covers the blueprint's whole material list, not just the materials that have a slot.
    for (const Material& material : blueprint.materials) total += material.points();
    // From their left ends, as the kit's labels are: centred, they would reach over the frame's left edge.
    addLabel(fmt::format("当前积分：{}", g_Player.score), {170, 185}, {.anchor = Anchor::Left});
    addLabel(fmt::format("消耗积分：{}", total), {170, 165}, {.anchor = Anchor::Left});
}

// The checks run from the general to the particular, and the first that fails shows its message
// and ends the call before the loading display appears. Owning the blueprint is required for each
// order, crystals for One and All, and enough materials for at least one weapon just for All.
void NewMergeLayer::menuMergeCallback(Order order) {
    // Closed first, so that a message opened by the checks below is not closed with it.
    screens().closePopup();
    if (ownedItems(blueprintId_) < 1) return screens().MergeWeapPopup(ChooseBlueprint);
    const auto blueprint = Blueprint::find(blueprintId_);
    if (order != Order::OneClick && blueprint && blueprint->lacksCrystal()) {
        return screens().popupPrompt("晶石不足（神秘商店有售、副本掉落）");
    }
    // Also the count that the request for composing all carries.
    const int32_t most = blueprint ? blueprint->mostComposable() : 0;
    if (order == Order::All && most < 1) return screens().MergeWeapPopup("武器不足");

    screens().showLoading();
    const int32_t roleId = g_Player.roleId;
    switch (order) {
        // This request carries the blueprint's id as text, where the other two carry it as a
        // number.
        case Order::One: return send(pt_ROLE_WeaponCompose_REQ{.roleId = roleId, .code = std::to_string(blueprintId_)});
        case Order::All:
            return send(pt_ROLE_WeaponComposeAll_REQ{.roleId = roleId, .blueprintId = blueprintId_, .count = most});
        case Order::OneClick: return send(pt_ROLE_WeaponComposeFast_REQ{.roleId = roleId, .blueprintId = blueprintId_});
    }
}

}  // namespace bxxl
