/*
 * Tells the player about a shortage and offers ways to other screens. adviceFor() turns the kind
 * of shortage into a title, a tip and a list of jumps, which the caller passes to the constructor
 * together with the screen it stands on. init() makes one button per jump, and menuBtnCallback()
 * goes there by way of the main menu before closing the popup.
 */
#include "ui/boxes/skip_prompt_popup.h"

#include <cmath>

#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr size_t MostButtons = 3;

// Jump::Close takes the default caption, as would a jump that has no case of its own.
const char* captionOf(Jump jump) {
    switch (jump) {
        case Jump::Package: return "去包裹";
        case Jump::Mission: return "去挖矿";
        case Jump::Challenge: return "比武场";
        case Jump::Business: return "去赚钱";
        case Jump::Friends: return "去抢钱";
        case Jump::Skill: return "去练功";
        case Jump::Weapon: return "去锻造";
        case Jump::Shop: return "去商店";
        default: return "不用了";
    }
}

// The friend list is laid over whatever is current, and leads back to the main menu.
void layFriendList() {
    LayerManage& manager = screens();
    Screen* list = manager.GetLayerById(ScreenId::FriendList);
    if (!list) return;
    // The list is attached before it becomes current, and its way back is set here because no
    // regular screen switch takes place.
    manager.attach(ScreenId::FriendList);
    manager.makeCurrent(ScreenId::FriendList);
    list->setSuperLayerId(ScreenId::MainMenu);
    manager.requestFriendListOnce();
}

}  // namespace

// The rows are looked up by the numeric value of the kind, so their order must match that of
// Shortage. A row added in the middle would shift the advice of those after it. The table is built
// on the first call, and each caller gets its own copy.
SkipPromptPopup::Advice SkipPromptPopup::adviceFor(Shortage kind) {
    static const std::vector<Advice> byKind{
        {"气不足",
         "1：商店中可以用积分和元宝恢复气。\n"
         "2：可以在自己和别人生意中的保护费收取积分。\n"
         "3：每次挑战少一点气，为0时不可以挑战。\n"
         "4：挑战获取经验升级恢复气。\n"
         "5：系统自动每2分钟回复1点气。",
         {Jump::Mission, Jump::Shop, Jump::Close}},
        {"血不足",
         "1：挑战能获取大量经验。\n"
         "2：每次挑战，胜利减少1-5点血，挑战失败减少5-10点血，血低于20将不能挑战。\n"
         "3：每次挑战消耗1点气，气为0时不能挑战。\n"
         "4：包裹中的小还丹和大还丹能回复血。\n"
         "5：系统自动每分钟回复1点血。",
         {Jump::Package, Jump::Mission, Jump::Close}},
        {"能量不足",
         "1：包裹中使用怡神丹，还神丹，百草露，神仙散恢复能量。\n"
         "2：通过挑战获得经验升级恢复能量。\n"
         "3：挑战，副本，武林，帮战中会掉落大量能量道具。\n"
         "4：神秘商店有一定概率刷新出能量道具。\n"
         "5：系统自动每90秒回复10点能量。",
         {Jump::Package, Jump::Challenge, Jump::Close}},
        {"银两不足",
         "1：生意的地产和保护费可以获得大量银两。\n"
         "2：挑战有一定几率获得对方一定比例的银两。\n"
         "3：点击玩家头像偷取玩家银两。\n"
         "4：积分盘有概率开出大小钱袋，也可得大量银两。",
         {Jump::Business, Jump::Friends, Jump::Close}},
        {"残卷不足",
         "1：练习武功需花费大量银两，得到攻防加成。\n"
         "2：神武令提高练功速度10倍。\n"
         "3：武神丹可以顿悟一层武功，练功超快哦。\n"
         "4：记得神武令，武神丹商店有售哦",
         {Jump::Skill, Jump::Friends, Jump::Close}},
        {"攻防不足",
         "1：闯荡江湖挖宝可以获得经验和大量晶石。\n"
         "2：锻造房使用晶石可以锻造更高攻防的装备从而提高攻防。\n"
         "3：神秘商店可以获得大量晶石。\n"
         "4：提升战斗力可以开启更多装备。",
         {Jump::Weapon, Jump::Skill, Jump::Close}},
    };
    const auto index = static_cast<size_t>(kind);
    // A negative kind turns into a huge index and fails this test too.
    if (index < byKind.size()) return byKind[index];
    // An unknown kind borrows the first row's texts, but its three buttons all just close the box.
    return {byKind[0].title, byKind[0].tip, std::vector(MostButtons, Jump::Close)};
}

SkipPromptPopup::SkipPromptPopup(Advice advice, ScreenId caller) : advice_(std::move(advice)), caller_(caller) {}

void SkipPromptPopup::init() {
    const auto picture = addBox("Common/popup_bg_b.png");
    // Truncation keeps the offsets whole: a width of 485 gives 242.
    const float halfWidth = std::trunc(picture->size().width / 2);
    const float halfHeight = std::trunc(picture->size().height / 2);
    addLabel(advice_.title, ScreenCenter + Point{0, halfHeight - 30},
             {.size = 30, .color = Colors::Red, .box = {350, 0}, .align = Align::Center, .z = 1});
    // Anchored by its top left, the tip grows downwards from 20 inside the left edge and 70 below
    // the top.
    addLabel(advice_.tip, ScreenCenter + Point{-(halfWidth - 20), halfHeight - 70},
             {.anchor = Anchor::TopLeft, .box = {350, 0}, .z = 1});
    // With no jumps or more than three, the box shows its texts without buttons.
    if (advice_.jumps.empty() || advice_.jumps.size() > MostButtons) return;

    // Each button has its own place, so a box of two leaves the right one empty.
    const float across = std::trunc(halfWidth / 2) + 10;
    // Measured downwards, hence the minus sign below. A half width of 240 and a half height of 250
    // put the buttons at -130, 0 and 130 across, each 150 below the centre.
    const float below = halfHeight - 100;
    for (size_t i = 0; i < advice_.jumps.size(); ++i) {
        const Jump jump = advice_.jumps[i];
        const Point place = ScreenCenter + Point{across * (static_cast<float>(i) - 1), -below};
        // The jump is captured by value, since the tap comes long after this loop has ended.
        addButton(Pictures::standard(), place, [this, jump] { menuBtnCallback(jump); }, {.z = 1});
        addLabel(captionOf(jump), place, {.size = KeptCaption, .z = 2});
    }
}

// Apart from Jump::Close, each jump goes through the main menu, because switchFromMainMenu() and
// the others set out from there. The popup closes last, whichever case was taken.
void SkipPromptPopup::menuBtnCallback(Jump jump) {
    LayerManage& manager = screens();
    const ScreenId caller = caller_;
    const auto toMainMenu = [&] { manager.SwitchLayerWithId(caller, ScreenId::MainMenu); };
    switch (jump) {
        case Jump::Package:
            toMainMenu();
            manager.switchFromMainMenu(ScreenId::Package, "背包");
            break;
        case Jump::Mission:
            toMainMenu();
            manager.sceneToMission();
            break;
        case Jump::Challenge:
            toMainMenu();
            manager.switchFromMainMenu(ScreenId::Challenge, "挑战");
            // The opponents' list is requested along with the switch, as the skill list is further
            // down.
            send(pt_ROLE_FightGetList_REQ{.roleId = g_Player.roleId});
            break;
        case Jump::Business:
            toMainMenu();
            manager.switchFromMainMenu(ScreenId::Business, "生意");
            break;
        case Jump::Friends:
            toMainMenu();
            layFriendList();
            break;
        case Jump::Skill:
            toMainMenu();
            manager.switchFromMainMenu(ScreenId::Skill, "练功室");
            send(pt_ROLE_SkillGetList_REQ{.roleId = g_Player.roleId});
            // The room may not have been built, so the pointer is tested before its way back is
            // set to the main menu.
            if (Screen* room = manager.built(ScreenId::Skill)) room->setSuperLayerId(ScreenId::MainMenu);
            break;
        case Jump::Weapon:
            toMainMenu();
            manager.switchFromMainMenu(ScreenId::Weapon, "装备");
            break;
        case Jump::Shop:
            // The shop can be offered on the main menu itself, and then there is no screen to
            // leave first.
            if (caller != ScreenId::MainMenu) toMainMenu();
            manager.switchFromMainMenu(ScreenId::BlackShop, "商店");
            break;
        case Jump::Close: break;
    }
    close();
}

}  // namespace bxxl
