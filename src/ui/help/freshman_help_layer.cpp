/*
 * Shows a menu of topics beside the text of the chosen one, and takes part in the guide. A touched
 * row marks itself and reports its index, which the screen uses to pick the text from the same
 * table that filled the menu. Guide steps 14 to 17 run here: the bubble's touch leads from 14 to
 * 15 and from 16 to 17, and choosing a topic leads from 15 to 16.
 */
#include "ui/help/freshman_help_layer.h"

#include "character/player_attribute.h"
#include "ui/help/rules_texts.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int HelpPage = 16;

struct Topic {
    const char* caption;
    const char* text;
};

// A topic's place here is its index in the menu and in the callback, so both follow when the order
// changes.
constexpr Topic Topics[] = {
    {"经验", "1:等级提升需要一定经验；"},
    {"银两", "1:购买地产可以定时获得银两；"},
    {"武器装备", "1:武器装备有攻击，防御，神兽3类，每类4件装备，可提升玩家的攻击力和防御力；"},
    {"贡献值", "1:加入公会，积极参与公会获得，可获得贡献值；"},
    {"积分", "1:积分可用于神秘商店中，购买丹药和道具和晶石；"},
    {"武林大会", TournamentRules},
    {"帮战", UnionWarRules},
    {"比武招亲",
     "1:游戏机制：美女玩家可与商店购买“招亲书”，发起比武招亲，挑战时间为1小时，"
     "招亲结束，谁能够占领位置，则与该美女互为侠侣"},
    {"副本", "1:每日刷副本，可获得各色高级道具和材料；"},
    {"兑换", "1:兑换码，可兑换大量元宝又或是高级道具和装备；"},
};

}  // namespace

FreshmanHelpMenuLayer::FreshmanHelpMenuLayer(Rect viewport, std::function<void(int)> onTopic)
    : MyRectLayer(viewport), onTopic_(std::move(onTopic)) {}

void FreshmanHelpMenuLayer::init() {
    clearAllShowListData();
    for (int index = 0; const Topic& topic : Topics) setData({topic.caption, HelpPage, index++});
    SetSelectBtn(0);
}

void FreshmanHelpMenuLayer::setData(LittleGrilMenuSimpleData entry) {
    const int index = entry.index;
    if (topics_.contains(index)) return;
    // The mark moves first, then the owner hears of the choice. The row keeps this callback, which
    // uses the menu it belongs to.
    const auto choose = [this, index](const LittleGrilMenuSimpleData&) {
        SetSelectBtn(index);
        onTopic_(index);
    };
    topics_[index] = addRow<LittleGrilMenuItemLayer>(LittleGrilMenuItemLayer::Height, std::move(entry), choose,
                                                     LittleGrilMenuItemLayer::Form::Captioned);
}

void FreshmanHelpMenuLayer::SetSelectBtn(int index) {
    for (const auto& [topic, row] : topics_) row->setSelected(topic == index);
}

void FreshmanHelpMenuLayer::clearAllShowListData() {
    // The map goes together with the rows; an index left in it would make setData() skip that
    // topic.
    topics_.clear();
    clear();
}

void FreshmanHelpLayer::init() {
    addPicture("Common/shop_bg_2.png", {0, 0}, {.anchor = Anchor::BottomLeft});
    addPicture("LittleHelper/LittleHelperbg1.png", {541, 275}, {.stretch = {807, 510}});
    addPicture("LittleHelper/LittleHelperbg.png", {543, 275}, {.stretch = {755, 466}});
    // The first text is given here because the menu's init() marks row 0 without calling back.
    text_ = add<FreshmanHelpMsgLayer>(Rect{174, 42, 740, 466}, Topics[0].text);
    add<FreshmanHelpMenuLayer>(Rect{10, 24, 134, 514}, [this](int topic) { menuButtonCallback(topic); });
}

void FreshmanHelpLayer::onEnter() {
    UpdataGuide();
}

void FreshmanHelpLayer::menuButtonCallback(int topic) {
    text_->updateInfo(Topics[topic].text);
    // Choosing any topic ends step 15. The mask is then renewed for 16, which blocks the screen
    // until the bubble is touched.
    if (g_Player.guideStep != 15) return;
    ++g_Player.guideStep;
    UpdataGuide();
    screens().popupNewComerGuide();
}

void FreshmanHelpLayer::UpdataGuide() {
    switch (g_Player.guideStep) {
        case 14:
        // An empty hole: only the bubble, which is asked before the mask, can be touched in these
        // steps.
        case 16: return screens().addShieldinglayer({});
        case 15: return screens().addShieldinglayer({16, 432, 128, 48});
        case 17: return screens().addShieldinglayer(CloseButtonHole);
        default: return screens().removeShieldinglayer();
    }
}

void FreshmanHelpLayer::menuReturnCallback() {
    // Sends 112 and leaves the player at 113, before the main menu comes back.
    if (g_Player.guideStep == 112) screens().reportGuideStep(g_Player.guideStep++);
    screens().SwitchLayerWithId(ScreenId::FreshmanHelp, ScreenId::MainMenu, true);
}

}  // namespace bxxl
