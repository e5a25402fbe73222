/*
 * Builds two casino popups, the choice of games and the rules of guess-fist. Both put a list
 * inside a framed box and then narrow the touch box to that list. Content is placed at negative
 * heights, downward from the top, and the list is told its total height last.
 */
#include "pastimes/casino/casino_popups.h"

#include "pastimes/faces.h"
#include "pastimes/held_list.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int MapWithCasinoGuide = 3;
constexpr float EntryX = 190;
constexpr float FirstEntryDepth = 40;
constexpr float EntryPitch = 120;
// 50 + 40 + 2 * 120 = 330. A further entry needs one more pitch here.
constexpr float MenuHeight = 50 + FirstEntryDepth + 2 * EntryPitch;
constexpr float HelpMargin = 50;

}  // namespace

void DuChangMenuLayer::init() {
    addBox("Common/popup_bg_b.png");
    addPicture("Duchang/menu1.png", {ScreenCenter.x, box().top() - 60});
    const Rect list{box().x + 10, box().y + 10, box().width - 20, box().height - 100};
    setBox(list);  // a touch outside the list closes the menu
    const auto entries = add<HeldList>(list, HeldList::popupLimit);
    View& content = entries->content();
    content.addButton({"Duchang/menu2.png", "Duchang/menu3.png"}, {EntryX, -FirstEntryDepth}, [this] {
        close();
        screens().sceneToDuchang();
    });
    content.addButton({"Duchang/menu4.png", "Duchang/menu5.png"}, {EntryX, -FirstEntryDepth - EntryPitch}, [this] {
        close();
        screens().sceneToGuessFistLayer();
    });
    entries->SetTotalHeight(MenuHeight);
}

// Runs when the menu is dismissed without a choice; the two entries close it themselves and leave
// the map's guide alone.
void DuChangMenuLayer::onTouchOutside() {
    if (screens().mapLayer && screens().mapSceneId == MapWithCasinoGuide) screens().mapLayer->UpdataGuide();
    close();
}

void GuessFistHelpLayer::init() {
    addBox("Common/popup_bg_b.png");
    addLabel("帮助", {ScreenCenter.x, box().top() - 40}, {.size = 28, .color = Parchment});
    const Rect list{box().x + 10, box().y + 10, box().width - 20, box().height - 75};
    setBox(list);  // a touch outside the text closes the help
    const auto text = add<HeldList>(list, HeldList::popupLimit);
    const auto rules = text->content().addLabel(
        "胜利玩家赢得失败玩家百分之95的积分。\n如果失败，输的钱等于押注的钱。\n如果战平，则该玩家退回。", {},
        {.face = Bold, .color = Parchment, .box = {340, 0}, .align = Align::Center});
    // Known only once the label has its text. A label 100 high is centred at -50, so that its top
    // meets the content's top, and the list becomes 150 high.
    const float height = rules->size().height;
    rules->setPosition({180, -height / 2});
    text->SetTotalHeight(HelpMargin + height);
}

}  // namespace bxxl
