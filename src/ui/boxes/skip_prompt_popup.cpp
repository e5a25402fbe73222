#include "ui/boxes/skip_prompt_popup.h"

#include "character/player_attribute.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr size_t MostButtons = 3;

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

void jumpFromMainMenu(Jump jump) {
    LayerManage& manager = screens();
    switch (jump) {
        case Jump::Package: return manager.switchFromMainMenu(ScreenId::Package, "背包");
        case Jump::Mission: return manager.sceneToMission();
        case Jump::Business: return manager.switchFromMainMenu(ScreenId::Business, "生意");
        case Jump::Friends: return manager.showFriendList();
        case Jump::Weapon: return manager.switchFromMainMenu(ScreenId::Weapon, "装备");
        case Jump::Shop: return manager.switchFromMainMenu(ScreenId::BlackShop, "商店");
        case Jump::Challenge:
            manager.switchFromMainMenu(ScreenId::Challenge, "挑战");
            return send(pt_ROLE_FightGetList_REQ{.roleId = g_Player.roleId});
        case Jump::Skill:
            manager.switchFromMainMenu(ScreenId::Skill, "练功室");
            return send(pt_ROLE_SkillGetList_REQ{.roleId = g_Player.roleId});
        case Jump::Close: return;
    }
}

}  // namespace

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
    if (index < byKind.size()) return byKind[index];
    return {byKind[0].title, byKind[0].tip, std::vector(MostButtons, Jump::Close)};
}

SkipPromptPopup::SkipPromptPopup(Advice advice, ScreenId caller) : advice_(std::move(advice)), caller_(caller) {}

void SkipPromptPopup::init() {
    addBox("Common/popup_bg_b.png");
    addLabel(advice_.title, {ScreenCenter.x, box().top() - 42}, {.size = 30, .color = Colors::Red});
    addLabel(advice_.tip, {box().x + 30, box().top() - 76}, {.anchor = Anchor::TopLeft, .box = {box().width - 60, 0}});
    if (advice_.jumps.size() > MostButtons) return;

    const float pitch = (box().width - 40) / MostButtons;
    Point place{ScreenCenter.x - pitch * static_cast<float>(advice_.jumps.size() - 1) / 2, box().y + 56};
    for (const Jump jump : advice_.jumps) {
        const auto button = addTextButton(captionOf(jump), place, [this, jump] { menuBtnCallback(jump); });
        button->setScale(std::min(1.f, (pitch - 8) / std::max(button->size().width, 1.f)));
        place.x += pitch;
    }
}

void SkipPromptPopup::menuBtnCallback(Jump jump) {
    close();
    if (jump == Jump::Close) return;
    screens().SwitchLayerWithId(caller_, ScreenId::MainMenu);
    if (screens().currentScreen() == ScreenId::MainMenu) jumpFromMainMenu(jump);
}

}  // namespace bxxl
