#include "social/marriage/spouse_joust_layer.h"

#include "character/player_attribute.h"
#include "engine/log.h"
#include "net/player_session.h"
#include "social/marriage/marry_list_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr const char* Rules =
    "1）游戏机制：美女玩家可于黑点购买“招亲书”，发起比武招亲，挑战时间为1小时，招亲结束，谁能够占领位置，"
    "则与该美女互为侠侣；\n\n"
    "2）心仪选定：招亲过程，发起的美女玩家可以中止招亲，选定该时占领位置的男性侠侣为自己的侠侣；\n\n"
    "3）爱情值：结成侠侣，自动获得1000爱情值，使用于挑战和副本中掉落的各种玫瑰花可不短累加爱情值；\n\n"
    "4）侠侣绝学：结成侠侣，便可修炼侠侣绝学，无需自主点击，爱情值越高，侠侣绝学的修炼越为精深；\n\n"
    "5）性别鉴定：商店有“美女鉴定书”和“英雄鉴定书”，使用可更改自身的性别；\n\n"
    "6）爱情总榜：以侠侣共有的爱情值为第1判断条件，以达到该爱情值的先后顺序为第2判断条件，每日凌晨进行统计；\n\n"
    "7）爱情周榜：判断条件与总榜相同，但每周为一个轮回，即每周一清零，重新开始统计。";

void menuHelpCallBack() {
    screens().entryHelp(Rules);
    engine::log("SpouseJoustLayer::menuHelpCallBack");
}

}  // namespace

void SpouseJoustLayer::init() {
    addPicture("Common/shop_bg_2.png", ScreenCenter);
    addPicture("Skill/skill_bg0.png", {ScreenCenter.x, 27}, {.anchor = Anchor::Bottom});
    list_ = add<MarryListLayer>();
    // Below the places, on the strip under the panel.
    addTextButton("帮助", {884, 17}, menuHelpCallBack, 0.7f);
}

void SpouseJoustLayer::onEnter() {
    send(pt_ROLE_ContestGet_REQ{.roleId = g_Player.roleId});
    screens().showLoading();
    screens().removeShieldinglayer();
}

void SpouseJoustLayer::setPlayerHeadPath(int32_t roleId, const std::string& path) {
    list_->setMarryListHeadPath(roleId, path);
}

void SpouseJoustLayer::updateInfo() {
    list_->MarryCellListEnter();
}

void SpouseJoustLayer::menuReturnCallback() {
    engine::log("SpouseJoustLayer::menuReturnCallback");
    screens().SpouseJoustToscene();
}

}  // namespace bxxl
