/*
 * Small helpers behind the manager: settings kept in the engine's user defaults, release of a
 * screen's pictures, short text for money, and makers of labels and buttons. The getter and the
 * saver of a setting meet through its key alone, with nothing cached here.
 */
#include "engine/user_defaults.h"
#include "engine/utf8.h"
#include "ui/image_util.h"
#include "ui/layer_manage.h"
#include "ui/picture_table.h"

namespace bxxl {
namespace {

std::string_view keyOf(GameSetting setting) {
    // The enum's number picks the key, so the order here must follow GameSetting; a number of 3 or
    // more makes at throw. Getter and saver both come here, which keeps them on one key.
    constexpr std::array keys{"music", "effect", "animation"};
    return keys.at(static_cast<size_t>(setting));
}

}  // namespace

bool LayerManage::getGameSetFile(GameSetting setting) {
    // A setting that was not saved yet counts as on.
    return engine::userDefaults().getBool(keyOf(setting), true);
}

void LayerManage::GameSetSave(GameSetting setting, bool on) {
    engine::userDefaults().setBool(keyOf(setting), on);
}

int LayerManage::getGameServerId() {
    return engine::userDefaults().getInt("serverid", 1);
}

void LayerManage::GameServerIdSave(int id) {
    engine::userDefaults().setInt("serverid", id);
}

std::string LayerManage::getGameVersion() {
    return engine::userDefaults().getString("version");
}

void LayerManage::gameVersionSave(const std::string& version) {
    engine::userDefaults().setString("version", version);
}

void LayerManage::LayerremoveTexture(ScreenId id) {
    for (const char* path : picturesOf(id)) ImageUtil::releaseImage(path);
}

bool LayerManage::getFileIsExit(const std::string& path) {
    return engine::assetExists(path);
}

std::string LayerManage::subStringMoney(int64_t amount) {
    constexpr int64_t wan = 10'000;
    constexpr int64_t yi = wan * wan;
    // The tests are strict and the division drops the remainder: 1,000,000 stays in digits,
    // 1,000,001 gives 100万, 1,000,000,000 gives 100000万 and 1,000,000,001 gives 10亿. Negative
    // amounts fail each test and stay in digits. The largest unit, yi * yi, is 10^16 and fits in
    // int64_t.
    if (amount > yi * yi) return fmt::format("{}亿亿", amount / (yi * yi));
    if (amount > wan * yi) return fmt::format("{}万亿", amount / (wan * yi));
    if (amount > 10 * yi) return fmt::format("{}亿", amount / yi);
    if (amount > 100 * wan) return fmt::format("{}万", amount / wan);
    return std::to_string(amount);
}

std::shared_ptr<Label> LayerManage::createLabel(std::string text, Point position, Point anchor, float size) {
    return makeLabel(std::move(text), position, {.size = size, .color = Parchment, .anchor = anchor});
}

void LayerManage::changeLabel(Label& label, const std::string& text) {
    label.setText(std::string(engine::cutUtf8(text, LongestLabel)));
}

std::shared_ptr<Button> LayerManage::btnLable(Point position, std::string caption, Callback onTap,
                                              const Pictures& pictures) {
    // The standard button carries its caption at 20 points; a button of other pictures at 22.
    const float size = pictures.normal == Pictures::standard().normal ? StandardCaption : 22;
    return makeButton(pictures, position, std::move(onTap), {.caption = std::move(caption), .size = size});
}

std::shared_ptr<Button> LayerManage::backBtn(View& screen, Callback onTap) {
    screen.addPicture("Common/bottom_bg.png", {ScreenCenter.x, 0}, {.anchor = Anchor::Bottom, .z = 2})->setTag(2);
    auto button =
        screen.addButton(Pictures::standard(), {12, 12}, std::move(onTap), {.anchor = Anchor::BottomLeft, .z = 3});
    // The tags 2, 3 and 4 repeat the z order of strip, button and caption. The caption is centred
    // on the button's bounds, so the button has to be placed first.
    button->setTag(3);
    // The caption is a label of the screen's own, over the button.
    screen.addLabel("返回", button->bounds().center(), {.size = 24, .z = 4})->setTag(4);
    return button;
}

}  // namespace bxxl
