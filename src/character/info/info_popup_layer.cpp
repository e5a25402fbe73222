/*
 * Lists the levels of one title kind with what each asks for, in a box that grows with the list.
 * init() limits the player's level to the table, then shows the reached levels and the next one.
 * Once a level is reached there is also a button, which sends the kind and not the level, and
 * closes the popup.
 */
#include "character/info/info_popup_layer.h"

#include "character/player_attribute.h"
#include "character/titles.h"
#include "net/player_session.h"

namespace bxxl {
namespace {

constexpr float BoxWidth = 580;
constexpr float HeadHeight = 150;
constexpr float LinePitch = 40;

// What each level of a kind asks for.
const std::vector<const char*>& requirementsOf(int kind) {
    // The outer index is the kind, the inner one the level minus 1. A row's length is also the
    // number of levels that init() works with, so a level is added by adding its text.
    static const std::array<std::vector<const char*>, TitleKinds> requirements{{
        {"1级", "10级", "20级", "30级", "50级", "100级", "200级", "500级"},
        {"拥有霸王枪/孔明扇(蓝)各10件", "拥有青龙/白虎(蓝)各10件", "拥有倚天剑/屠龙刀(绿)各10件",
         "拥有萍踪衣/逍遥靴(黄)各10件", "拥有麒麟/毕方(红)各15个", "拥有朱雀/玄武(橙)各15件",
         "拥有玄铁神戒/王者吊坠(橙)各15件", "拥有所有可锻造装备各20件"},
        {"挑战5次", "战胜10次", "连续战胜10次", "挑战100人", "战胜100次", "连续战胜100次", "挑战1000人", "挑战5000人"},
        {"完成小渔村任务", "完成扬州任务", "完成巫山任务", "完成黑木崖任务", "完成桃花岛任务", "完成襄阳任务",
         "完成京城任务", "完成华山任务"},
        {"每小时收入正值", "每小时收入10000两", "每小时收入100000两", "每小时收入1000000两", "每小时收入5000000两",
         "每小时收入10000000两", "每小时收入50000000两", "每小时收入100000000两"},
        {"炼任何武功", "任何武功到1层", "任何武功到5层", "任何武功到9层", "任何2种武功到9层", "任何3种武功到9层",
         "任何4种武功到9层", "所有武功到9层"},
        {"拥有1所小酒馆", "偷取保护费10次", "拥有10所花满楼", "偷取醉春楼10次", "拥有迎春阁20家", "有用怡红院10家",
         "偷取怡红院10次", "拥有怡红院100家"},
        {"通缉1人", "杀死1名通缉犯", "被通缉被杀死1次", "杀死50名通缉犯", "被通缉被杀死10次", "杀死200名通缉犯",
         "杀死500名通缉犯", "在通缉令上不死100次"},
        {"20 300%", "40 1000%", "60 1700%", "90 2600%", "120 4000%", "200 9000%", "250 18000%", "300 30000%",
         "480 48000%", "680 68000%"},
    }};
    return requirements.at(kind);
}

}  // namespace

void InfoPopupLayer::init() {
    const auto& requirements = requirementsOf(kind_);
    const int levels = static_cast<int>(requirements.size());
    const int level = std::clamp(g_Player.titleLevel.at(kind_), 0, levels);
    // With 8 levels, level 3 gives 4 lines, the fourth in red. Level 8 gives min(9, 8) = 8 lines
    // and none in red, as index stops at 7.
    const int lines = std::min(level + 1, levels);

    // Up to 5 lines the minimum of 400 holds, since 150 + 200 + 30 is 380; 6 lines make the box
    // 420 high.
    const Rect area = Rect::around(ScreenCenter, {BoxWidth, std::max(HeadHeight + LinePitch * lines + 30.0, 400.0)});
    const Point corner{area.x, area.top()};
    addVeil();
    addPanel("Common/popup_bg_b.png", area);
    addPicture(titleIcon(kind_, 1), corner + Point{84, -80}, {.scale = 1.5f});
    addLabel(level == 0 ? "未解锁" : titleName(kind_, level), corner + Point{146, -80},
             {.size = 28, .color = Parchment, .anchor = Anchor::Left});
    if (level > 0) addButton("Popup/set_title.png", corner + Point{470, -80}, [this] { menuLevelCallback(); });

    for (int index = 0; index < lines; ++index) {
        addLabel(fmt::sprintf("%s    %s", titleName(kind_, index + 1), requirements[index]),
                 corner + Point{42, -HeadHeight - LinePitch * static_cast<double>(index)},
                 {.size = levels > NamedTitleLevels ? 16.f : 24.f,
                  .color = index == level ? Colors::Red : Colors::White,
                  .anchor = Anchor::TopLeft,
                  .maxWidth = BoxWidth - 84});
    }
}

void InfoPopupLayer::menuLevelCallback() {
    send(pt_ROLE_SetTitle_REQ{.roleId = g_Player.roleId, .titleId = kind_});
    close();
}

}  // namespace bxxl
