#include "pastimes/casino/duchang_xiazhu_layer.h"

namespace bxxl {
namespace {

constexpr Rect PanelArea{90, 420, 300, 210};
// Touches within it stay with the panel; it reaches 30 above what is drawn.
constexpr Rect KeepOpenArea{90, 450, 300, 210};
constexpr Color LightCaption{232, 232, 0};

struct Chip {
    Rect area;  // from the panel's corner
    const char* caption;
    Color color;
};

constexpr std::array<Chip, ChipValues.size()> Chips{{
    {{10, 120, 60, 66}, "1万", LightCaption},
    {{75, 120, 60, 66}, "10万", LightCaption},
    {{140, 120, 60, 66}, "100万", LightCaption},
    {{205, 120, 60, 66}, "1千万", LightCaption},
    {{10, 50, 60, 66}, "1亿", Colors::Black},
    {{75, 50, 60, 66}, "10亿", Colors::Black},
}};
constexpr Rect TakeBackArea{205, 50, 60, 66};
constexpr Rect DoneArea{100, 2, 100, 40};

}  // namespace

Duchang_xiazhuLayer::Duchang_xiazhuLayer(const BsCoin& bet, std::function<void(int64_t)> changeStake)
    : bet_(bet), changeStake_(std::move(changeStake)) {}

void Duchang_xiazhuLayer::init() {
    setBox(KeepOpenArea);
    View& panel = *addGroup(PanelArea.origin());
    panel.add<engine::ColorLayer>(Color{34, 0, 0}, 255, PanelArea.size());
    drawLeftCion(panel);
    stake_ = panel.addLabel({}, {PanelArea.width / 2, PanelArea.height}, {.anchor = Anchor::Top});
    for (size_t index = 0; const Chip& chip : Chips) {
        const int64_t value = ChipValues[index++];
        panel.addPicture(chipPicture(value), chip.area.center(), {.scale = 1.2f});
        panel.addLabel(chip.caption, chip.area.center(), {.size = 18, .color = chip.color});
        panel.addTapArea(chip.area, [this, value] { updateSumXiazhu(value); });
    }
    panel.addPicture("Duchang/bsMoneyBag.png", TakeBackArea.center(), {.scale = 1.3f});
    panel.addLabel("反悔", TakeBackArea.center(), {.size = 18});
    panel.addTapArea(TakeBackArea, [this] { updateSumXiazhu(-bet_.stake); });
    panel.addPicture("Duchang/bsBetOK.png", DoneArea.center());
    panel.addLabel("押好离手", DoneArea.center(), {.size = 18, .color = Colors::Black});
    panel.addTapArea(DoneArea, [this] { close(); });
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
    panel.addLabel(bet_.isBigOrSmall() ? (bet_.big ? "大" : "小") : std::to_string(bet_.point), corner + Point{34, 15},
                   {.anchor = Anchor::Left});
}

void Duchang_xiazhuLayer::updateSumXiazhu(int64_t amount) {
    changeStake_(amount);
    stake_->setText(fmt::sprintf("押:%lld", bet_.stake));
}

}  // namespace bxxl
