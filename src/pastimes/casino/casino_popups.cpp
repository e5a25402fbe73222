#include "pastimes/casino/casino_popups.h"

#include "ui/layer_manage.h"
#include "ui/widgets/freshman_help_msg_layer.h"

namespace bxxl {
namespace {

constexpr int MapWithCasinoGuide = 3;

}  // namespace

void DuChangMenuLayer::init() {
    addBox("Common/popup_bg_b.png");
    addPicture("Duchang/menu1.png", {ScreenCenter.x, box().top() - 60});
    const Rect list{box().x + 10, box().y + 10, box().width - 20, box().height - 100};
    setBox(list);  // a touch outside the list closes the menu
    addButton({"Duchang/menu2.png", "Duchang/menu3.png"}, {list.x + 190, list.top() - 40}, [this] {
        close();
        screens().sceneToDuchang();
    });
    addButton({"Duchang/menu4.png", "Duchang/menu5.png"}, {list.x + 190, list.top() - 160}, [this] {
        close();
        screens().sceneToGuessFistLayer();
    });
}

void DuChangMenuLayer::onTouchOutside() {
    if (screens().mapLayer && screens().mapSceneId == MapWithCasinoGuide) screens().mapLayer->UpdataGuide();
    close();
}

void GuessFistHelpLayer::init() {
    addBox("Common/popup_bg_b.png");
    addLabel("帮助", {ScreenCenter.x, box().top() - 40}, {.size = 28, .color = Parchment});
    const Rect list{box().x + 10, box().y + 10, box().width - 20, box().height - 75};
    setBox(list);  // a touch outside the text closes the help
    add<FreshmanHelpMsgLayer>(
        list, "胜利玩家赢得失败玩家百分之95的积分。\n如果失败，输的钱等于押注的钱。\n如果战平，则该玩家退回。", 20,
        Parchment);
}

}  // namespace bxxl
