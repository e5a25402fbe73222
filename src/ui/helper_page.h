#pragma once

#include "ui/layer_manage.h"

namespace bxxl {

// The pages of the helper panel, which come from several features. The number is also the page's tag on the panel.
namespace HelperPage {
inline constexpr int None = 10, SceneMissions = 11, RoutineTasks = 12;
inline constexpr int RechargeActivities = 13, GiftPack = 14, TimeLimited = 15, Settings = 17;
}  // namespace HelperPage

// The page, if the panel holds it; it holds only the one that it shows.
template <class T>
T* findHelperPage(int page) {
    const Screen* panel = screens().built(ScreenId::HelperPanel);
    return panel ? dynamic_cast<T*>(panel->childByTag(page)) : nullptr;
}

}  // namespace bxxl
