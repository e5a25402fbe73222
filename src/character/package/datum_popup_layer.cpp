/*
 * Turns a material id into a frame, an icon and two texts, and leads the player to the missions or
 * the copies. init() fills a Material from the weapon or the item catalog, and the defaults of
 * Material stand in when the id is not found. The Material is copied into the button's callback,
 * so its source reaches menuBtnCallback(), which closes the popup, goes back to the main menu
 * where needed and moves on from there.
 */
#include "character/package/datum_popup_layer.h"

#include "character/catalog.h"
#include "character/player_attribute.h"
#include "net/player_session.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr int32_t HighestDroppedGrade = 1;
constexpr int32_t FirstMapWithCopies = 2;

struct Material {
    std::string frame = "Weapon/weapon_green.png";
    std::string icon = DefaultGoodsPicture;
    std::string figures;
    std::string origin;
    DatumPopupLayer::Source source = DatumPopupLayer::Source::Missions;
};

// Without a source key or a known mission the text is empty, whatever the grade. With a mission,
// grade 1 and a value8 of 30 give "可能获得 机会 30", while grade 2 gives the forging text.
std::string originOf(const WeaponData& weapon) {
    const auto* mission = lookUp(session().missionTable, weapon.sourceKey);
    if (weapon.sourceKey.empty() || !mission) return {};
    if (weapon.grade > HighestDroppedGrade) return "在家园中的锻造房锻造得到";
    return fmt::sprintf("%s %s %d", "可能获得", "机会", mission->value8);
}

Material describeWeapon(const std::string& code) {
    const auto weapon = findWeapon(code);
    if (!weapon) return {};
    return {weaponFrame(weapon->grade), weapon->iconPath,
            fmt::sprintf("%s\n%s:%d\n%s:%d", weapon->name, "攻击", weapon->attack, "防御", weapon->defence),
            originOf(*weapon)};
}

Material describeItem(std::string_view decimalId) {
    // One leading plus sign is dropped, so "+12" is looked up as "12".
    if (decimalId.starts_with('+')) decimalId.remove_prefix(1);
    const auto item = findItem(decimalId);
    // An unknown id yields the default Material: green weapon frame, default picture, no texts,
    // and the missions as its source.
    if (!item) return {};
    return {itemFrame(item->quality), item->iconPath, fmt::sprintf("%s\n%s", item->name, item->description),
            "副本和神秘商店可获得", DatumPopupLayer::Source::Copies};
}

// Compose is left in two steps and Vip in one. From other screens nothing happens, so the calls
// that follow start from the screen the player is on.
void returnToMainMenu() {
    if (screens().currentScreen() == ScreenId::Compose) {
        screens().ComposeLayerToScene();
        screens().HomeToScene();
    } else if (screens().currentScreen() == ScreenId::Vip) {
        screens().SwitchLayerWithId(ScreenId::Vip, ScreenId::MainMenu, true);
    }
}

void goToFirstMissions() {
    // The current map is the first one only while sceneToMission() runs, and the player's own
    // value is put back afterwards. With map 4, the call sees FirstMap and the field ends at 4
    // again.
    const int32_t map = std::exchange(g_Player.currentMap, PlayerAttribute::FirstMap);
    screens().sceneToMission();
    g_Player.currentMap = map;
}

void goToCopies() {
    // Below map 2 only the prompt appears and the screen stays as it is.
    if (g_Player.mapProgress < FirstMapWithCopies) return screens().popupPrompt("等级不到5级，不能打副本");
    screens().SwitchLayerWithId(ScreenId::MainMenu, ScreenId::MapMenu);
    screens().mapMenuToCopyFight();
}

}  // namespace

void DatumPopupLayer::init() {
    // The prefix "we" alone decides which catalog is asked; all other ids are treated as item ids.
    const Material material = materialId_.starts_with("we") ? describeWeapon(materialId_) : describeItem(materialId_);
    constexpr Point iconAt{345, 430};
    addPicture("Common/popup_bg_b.png", ScreenCenter);
    addPanel("Merge/merge_wframe.png", {425, 350, 255, 160});
    addPanel("Merge/merge_sframe.png", {280, 220, 400, 110});
    fitInto(*addPicture(material.frame, iconAt), {130, 130});
    fitInto(*addPicture(material.icon, iconAt), {96, 96});
    addLabel(material.figures, {450, 490},
             {.size = 16, .face = "Verdana-Bold", .anchor = Anchor::TopLeft, .box = {130, 0}, .z = 3});
    addLabel(material.origin, {296, 316},
             {.size = 16, .face = "Verdana-Bold", .anchor = Anchor::TopLeft, .box = {230, 0}, .z = 3});
    // Only the button is stretched to one and a half times its width. Its caption is a separate
    // label of the popup, so the letters keep their shape.
    const auto button =
        addButton(Pictures::standard(), {480, 162}, [this, material] { menuBtnCallback(material.source); });
    button->setScale(1.5f, 1);
    addLabel("前往相应副本", button->position(), {.size = 22});
}

void DatumPopupLayer::menuBtnCallback(Source source) {
    // Nothing after close() uses a member: the source was passed by value and the helpers are free
    // functions.
    close();
    returnToMainMenu();
    if (source == Source::Missions) {
        goToFirstMissions();
    } else {
        goToCopies();
    }
}

}  // namespace bxxl
