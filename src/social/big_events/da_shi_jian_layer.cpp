#include "social/big_events/da_shi_jian_layer.h"

#include <array>
#include <fmt/format.h>

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "protocol/social_requests.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

std::string pictureOf(int32_t kind) {
    static constexpr std::array Names{"system",   "tiaozhan", "tongji", "fuben",   "wuqi",   "wulin",
                                      "bangzhan", "baijin",   "dibang", "zhaoqin", "hecheng"};
    const auto index = static_cast<size_t>(kind);
    return fmt::format("GMMessage/gm_{}.png", Names[index < Names.size() ? index : 0]);
}

}  // namespace

void DaShiJianDataItemLayer::init() {
    addPicture("GMMessage/gm_title.png", {0, 35}, {.anchor = Anchor::Left});
    addPicture(pictureOf(event_.kind), {40, 35}, {.stretch = {58, 58}});
    addLabel(event_.text, {86, 35},
             {.size = 22,
              .color = event_.kind == 0 ? Colors::Red : Parchment,
              .anchor = Anchor::Left,
              .box = {780, 62},
              .vAlign = VAlign::Center});
}

void DaShiJianDataLayer::setData(const DaShiJianSimpleData& event) {
    if (listed_.insert(event.eventId).second) addRow<DaShiJianDataItemLayer>(70, event);
}

void DaShiJianDataLayer::clearAllShowListData() {
    listed_.clear();
    clear();
}

void DaShiJianLayer::init() {
    addBackdrop("Common/shop_bg_2.png");
    addPanel("Common/shop_bg_3.png", {14, 14, 932, 526});
    list_ = add<DaShiJianDataLayer>(Rect{40, 32, 880, 490});
}

void DaShiJianLayer::onEnter() {
    screens().setBigEventNews(false);
    screens().stopMainMenuBlinkByTag(BigEventButtonTag);
    send(pt_ROLE_GetShowMessage_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
}

void DaShiJianLayer::updateData() {
    for (const ShowMessage_NET& event : session().bigEvents) {
        list_->setData({event.text4 + "  " + event.text3, event.value2, event.value1});
    }
}

void DaShiJianLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::DaShiJian, ScreenId::MainMenu, true);
}

}  // namespace bxxl
