/*
 * Swaps the layer of the current map and hangs it on the main menu screen, if that is built.
 */
#include "character/player_attribute.h"
#include "ui/layer_manage.h"
#include "world/maps/main_map.h"
#include "world/maps/map_menu_layer.h"
#include "world/maps/town_map.h"

namespace bxxl {

void LayerManage::initMapLayer(int map) {
    const Town* town = findTown(map);
    // An unknown number keeps the old layer and mapSceneId, which is why changeMapLayer takes
    // currentMap from mapSceneId and not from its argument.
    if (!town && map != PlayerAttribute::FirstMap) return;
    if (mapLayer) mapLayer->removeFromParent();
    if (town) {
        mapLayer = engine::make<TownMap>(*town);
    } else {
        mapLayer = engine::make<MainMap>();
    }
    mapSceneId = map;
}

void LayerManage::addMapLayer(int map) {
    Screen* menu = built(ScreenId::MainMenu);
    if (menu && mapLayer && map == mapSceneId) menu->addChild(mapLayer);
}

void LayerManage::changeMapLayer(int map) {
    initMapLayer(map);
    g_Player.currentMap = mapSceneId;
    addMapLayer(map);
    engine::textures().removeUnused();
}

void LayerManage::UpdataMapMenuButton() {
    if (auto* worldMap = find<MapMenuLayer>()) worldMap->updataDataButton();
}

}  // namespace bxxl
