/*
 * Entering the screen clears the news mark and asks the server for the events; their handler puts
 * them into the session's bigEvents and then calls updateData. That copies each event into the
 * list, which takes one row for each eventId, so an answer that repeats known events adds only the
 * new ones.
 */
#include "social/big_events/da_shi_jian_layer.h"

#include <array>
#include <fmt/format.h>

#include "character/player_attribute.h"
#include "engine/utf8.h"
#include "net/player_session.h"
#include "protocol/social_requests.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

// The cast turns a negative kind into a huge index, so one test catches both ends. Kind 3 gives
// gm_fuben.png, while -1 and 11 both give gm_system.png.
std::string pictureOf(int32_t kind) {
    static constexpr std::array Names{"system",   "tiaozhan", "tongji", "fuben",   "wuqi",   "wulin",
                                      "bangzhan", "baijin",   "dibang", "zhaoqin", "hecheng"};
    const auto index = static_cast<size_t>(kind);
    return fmt::format("GMMessage/gm_{}.png", Names[index < Names.size() ? index : 0]);
}

constexpr float RowPitch = 70;
constexpr float LineY = 20;  // a line's own origin, above the bottom of its row
// The text box ends at the screen's right edge, so that a long line wraps where it can be read.
constexpr float TextLeft = 130;
constexpr Size TextBox{ScreenSize.width - TextLeft, 50};

}  // namespace

// A kind without a picture of its own borrows that of kind 0 but not its red text.
void DaShiJianDataItemLayer::init() {
    addPicture("GMMessage/gm_title.png", {35, LineY + 5}, {.anchor = Anchor::Left});
    addPicture(pictureOf(event_.kind), {44 + 31, LineY + 10}, {.stretch = {62, 62}});
    addLabel(event_.text, {TextLeft, LineY + TextBox.height / 4},
             {.size = 22,
              .color = event_.kind == 0 ? Colors::Red : Parchment,
              .anchor = Anchor::Left,
              .box = TextBox,
              .vAlign = VAlign::Center});
}

// A known id returns before a row is added, so the height grows only with new events: three rows
// make 4 * 70 = 280.
void DaShiJianDataLayer::setData(const DaShiJianSimpleData& event) {
    if (!listed_.insert(event.eventId).second) return;
    addRow<DaShiJianDataItemLayer>(RowPitch, event);
    // One row more than the rows fill.
    SetTotalHeight(RowPitch * static_cast<float>(rowCount() + 1));
}

// The ids must go together with the rows, or the same events could not be listed again.
void DaShiJianDataLayer::clearAllShowListData() {
    listed_.clear();
    clear();
}

void DaShiJianLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPanel("Common/shop_bg_3.png", {30, 20, 947, 530});
    list_ = add<DaShiJianDataLayer>(Rect{0, 19, ScreenSize.width, 521});
    list_->setZOrder(2);
}

void DaShiJianLayer::onEnter() {
    screens().setBigEventNews(false);
    screens().stopMainMenuBlinkByTag(BigEventButtonTag);
    send(pt_ROLE_GetShowMessage_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void DaShiJianLayer::updateData() {
    for (const ShowMessage_NET& event : session().bigEvents) {
        constexpr size_t LongestLine = 511;  // bytes
        list_->setData({engine::cutUtf8(event.text4 + "  " + event.text3, LongestLine), event.value2, event.value1});
    }
}

void DaShiJianLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::DaShiJian, ScreenId::MainMenu, true);
}

}  // namespace bxxl
