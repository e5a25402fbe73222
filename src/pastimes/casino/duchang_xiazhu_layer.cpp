#include "pastimes/casino/duchang_xiazhu_layer.h"

namespace bxxl {
namespace {

constexpr Rect PanelArea{90, 420, 300, 210};
constexpr Color LightCaption{232, 232, 0};

struct Chip {
    Point center;
    const char* caption;
    Color color;
};

constexpr std::array<Chip, ChipValues.size()> Chips{{
    {{45, 143}, "1万", LightCaption},
    {{115, 143}, "10万", LightCaption},
    {{185, 143}, "100万", LightCaption},
    {{255, 143}, "1千万", LightCaption},
    {{45, 78}, "1亿", Colors::Black},
    {{115, 78}, "10亿", Colors::Black},
}};

}  // namespace

Duchang_xiazhuLayer::Duchang_xiazhuLayer(const BsCoin& bet, std::function<void(int64_t)> changeStake)
    : bet_(bet), changeStake_(std::move(changeStake)) {}

void Duchang_xiazhuLayer::init() {
    setBox(PanelArea);
    View& panel = *addGroup(PanelArea.origin());
    panel.add<engine::ColorLayer>(Color{34, 0, 0}, 255, PanelArea.size());
    drawLeftCion(panel);
    stake_ = panel.addLabel({}, {PanelArea.width / 2 + 20, 193}, {.maxWidth = 180});
    for (size_t index = 0; const Chip& chip : Chips) {
        const int64_t value = ChipValues[index++];
        panel.addButton(chipPicture(value), chip.center, [this, value] { updateSumXiazhu(value); }, {.scale = 1.2f});
        panel.addLabel(chip.caption, chip.center, {.size = 18, .color = chip.color});
    }
    panel.addButton("Duchang/bsMoneyBag.png", {255, 78}, [this] { updateSumXiazhu(-bet_.stake); }, {.scale = 1.3f});
    panel.addLabel("反悔", {255, 70}, {.size = 18, .outlined = true});
    panel.addButton("Duchang/bsBetOK.png", {150, 24}, [this] { close(); });
    panel.addLabel("押好离手", {150, 24}, {.size = 18, .color = Colors::Black});
    updateSumXiazhu(0);
}

void Duchang_xiazhuLayer::drawLeftCion(View& panel) {
    constexpr Point corner{0, 180};
    if (bet_.triple) {
        panel.addPicture(fmt::format("Duchang/bsBaozi{}.png", bet_.point / 3), corner,
                         {.anchor = Anchor::BottomLeft, .scale = 0.4f});
        return;
    }
    panel.addAt<engine::ColorLayer>(corner, Color{0, 117, 0}, 255, Size{30, 30});
    panel.addLabel(bet_.isBigOrSmall() ? (bet_.big ? "大" : "小") : std::to_string(bet_.point), corner + Point{15, 15});
}

void Duchang_xiazhuLayer::updateSumXiazhu(int64_t amount) {
    changeStake_(amount);
    stake_->setText(fmt::sprintf("押:%lld", bet_.stake));
}

}  // namespace bxxl
