/*
 * Passes a range of ranking rows on to the hero list screen, if the plain tab number lies within
 * Attack to Recharge, 0 to 3.
 */
#include "social/rankings/hero_list_layer.h"
#include "ui/layer_manage.h"

namespace bxxl {

void LayerManage::updataHeroList(size_t start, size_t count, int tab) {
    if (tab < HeroListLayer::Attack || tab > HeroListLayer::Recharge) return;
    obtain<HeroListLayer>(ScreenId::HeroList).updataList(start, count, static_cast<HeroListLayer::Tab>(tab));
}

}  // namespace bxxl
