/*
 * Passes new values and blink requests on to the status bars and the main menu. The helpers show,
 * headMark and badge look up the target, and where it is missing the request ends without effect,
 * so callers need not know what is built. A value that comes while there are no bars is dropped
 * here, not kept for later.
 */
#include "ui/layer_manage.h"
#include "ui/status_bars.h"

namespace bxxl {
namespace {

using Value = StatusBars::Value;

void show(Value value, const std::string& text) {
    if (StatusBars* bars = screens().statusBars()) bars->showValue(value, text);
}

// Null without the bars; the blink methods test the result before they touch the node.
engine::Node* headMark(int tag) {
    StatusBars* bars = screens().statusBars();
    return bars ? bars->playerPanel().childByTag(tag) : nullptr;
}

engine::Node* badge(int tag) {
    Screen* menu = screens().built(ScreenId::MainMenu);
    return menu ? menu->childByTag(tag) : nullptr;
}

}  // namespace

// clang-format off
void LayerManage::changeBloodStateLayer(const std::string& text) { show(Value::Blood, text); }
void LayerManage::changeEnergyStateLayer(const std::string& text) { show(Value::Energy, text); }
void LayerManage::changeGasStateLayer(const std::string& text) { show(Value::Qi, text); }
// The method's word and the bars' word differ: Gold here is Value::Silver, and Dot in the next
// method is Value::Gold.
void LayerManage::changeGoldStateLayer(const std::string& text) { show(Value::Silver, text); }
void LayerManage::changeDotStateLayer(const std::string& text) { show(Value::Gold, text); }
void LayerManage::changeExpStateLayer(const std::string& text) { show(Value::Experience, text); }
void LayerManage::changeLvlStateLayer(const std::string& text) { show(Value::Level, text); }
// clang-format on

void LayerManage::setTitle(const std::string& title) {
    if (StatusBars* bars = statusBars()) bars->setTitle(title);
}

void LayerManage::noteUpdataOwnHead() {
    if (StatusBars* bars = statusBars()) bars->noteUpdateHead();
}

void LayerManage::setHeadBlinkByTag(int tag) {
    if (auto* node = headMark(tag)) startBlinking(*node);
}

void LayerManage::stopHeadBlinkByTag(int tag) {
    if (auto* node = headMark(tag)) stopBlinking(*node);
}

void LayerManage::setMainMenuBlinkByTag(int tag) {
    if (auto* node = badge(tag)) startBlinking(*node);
}

void LayerManage::stopMainMenuBlinkByTag(int tag) {
    if (auto* node = badge(tag)) stopBlinking(*node);
}

}  // namespace bxxl
