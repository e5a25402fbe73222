/*
 * Shows the chips for one area of the dice table and turns touches into changes of its stake. The
 * panel owns no money: it passes amounts to `changeStake_`, which may refuse them, and then reads
 * the stake back through `bet_`. That reference belongs to the caller's table, so the table must
 * outlive the panel. Every way in which the panel closes itself goes through close(), which tells
 * the caller that the table may be used again.
 */
#include "pastimes/casino/duchang_xiazhu_layer.h"

#include "pastimes/faces.h"
#include "ui/ids.h"

namespace bxxl {
namespace {

constexpr Rect PanelArea{90, 420, 300, 210};
// Touches within it stay with the panel; it reaches 30 above what is drawn.
constexpr Rect KeepOpenArea{90, 450, 300, 210};
constexpr Color LightCaption{232, 232, 0};
constexpr int PaneTag = 1000;

struct Chip {
    Rect area;  // from the panel's corner
    const char* caption;
    Color color;
};

// In the order of `ChipValues`: the index of a touched chip picks its amount, so the two arrays
// must change together.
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
constexpr TextStyle Caption{.size = 18};

}  // namespace

Duchang_xiazhuLayer::Duchang_xiazhuLayer(const BsCoin& bet, std::function<void(int64_t)> changeStake,
                                         std::function<void()> onClose)
    : bet_(bet), changeStake_(std::move(changeStake)), onClose_(std::move(onClose)) {}

void Duchang_xiazhuLayer::init() {
    enableTouch(TouchPriority::Background);
    panel_ = addGroup(PanelArea.origin());
    View& panel = *panel_;
    panel.add<engine::ColorLayer>(Color{34, 0, 0}, 255, PanelArea.size());
    drawLeftCion(panel);
    stake_ =
        panel.addLabel({}, {PanelArea.width / 2, PanelArea.height}, {.size = 20, .face = Bold, .anchor = Anchor::Top});
    for (size_t index = 0; const Chip& chip : Chips) {
        panel.addPicture(chipPicture(ChipValues[index++]), chip.area.center(), {.scale = 1.2f});
        TextStyle caption = Caption;
        caption.face = Bold;
        caption.color = chip.color;
        panel.addLabel(chip.caption, chip.area.center(), caption);
    }
    panel.addPicture("Duchang/bsMoneyBag.png", TakeBackArea.center(), {.scale = 1.3f});
    panel.addLabel("反悔", TakeBackArea.center(), Caption);
    panel.addPicture("Duchang/bsBetOK.png", DoneArea.center());
    TextStyle done = Caption;
    done.color = Colors::Black;
    panel.addLabel("押好离手", DoneArea.center(), done);
    // Moves nothing, but writes the stake that the area already has. The label must exist by now.
    updateSumXiazhu(0);
}

bool Duchang_xiazhuLayer::onTouchBegan(const engine::Touch& touch) {
    if (!KeepOpenArea.contains(touch.location)) {
        close();
        // Refusing the touch is what lets it go on to the table, after the closing callback has
        // made the table ready.
        return false;
    }
    // The areas below are measured from the panel's corner, so a touch at {110, 550} on the screen
    // becomes {20, 130} and hits the first chip.
    const Point point = touch.location - PanelArea.origin();
    const auto light = [this](Rect area) {
        panel_->addAt<engine::ColorLayer>(area.origin(), Color{192, 192, 192}, 100, area.size())->setTag(PaneTag);
    };
    for (size_t index = 0; index < Chips.size(); ++index) {
        if (!Chips[index].area.contains(point)) continue;
        light(Chips[index].area);
        updateSumXiazhu(ChipValues[index]);
        return true;
    }
    if (TakeBackArea.contains(point)) {
        light(TakeBackArea);
        // The whole stake goes back at once, however many chips made it up; with nothing laid the
        // amount is 0.
        updateSumXiazhu(-bet_.stake);
    } else if (DoneArea.contains(point)) {
        light(DoneArea);
        close();
    }
    return true;
}

void Duchang_xiazhuLayer::onTouchEnded(const engine::Touch&) {
    panel_->removeChildByTag(PaneTag);
}

void Duchang_xiazhuLayer::onTouchCancelled(const engine::Touch&) {
    panel_->removeChildByTag(PaneTag);
}

void Duchang_xiazhuLayer::close() {
    removeFromParent();
    if (onClose_) onClose_();
}

void Duchang_xiazhuLayer::drawLeftCion(View& panel) {
    constexpr Point corner{0, 180};
    if (bet_.triple) {
        // The pictures are numbered by the face of the die, so the triple with the sum 18 shows
        // number 6.
        panel.addPicture(fmt::format("Duchang/bsBaozi{}.png", bet_.point / 3), corner,
                         {.anchor = Anchor::BottomLeft, .scale = 0.4f});
        return;
    }
    panel.addAt<engine::ColorLayer>(corner, Color{0, 117, 0}, 255, Size{30, 30});
    panel.addLabel(bet_.isBigOrSmall() ? (bet_.big ? "大" : "小") : std::to_string(bet_.point), corner + Point{34, 15},
                   {.size = 20, .face = Bold, .anchor = Anchor::Left});
}

// The label is written from the stake after the call, not from the amount: a chip of 100,000
// against a purse of 50,000 is refused, and the figure stays as it was.
void Duchang_xiazhuLayer::updateSumXiazhu(int64_t amount) {
    changeStake_(amount);
    stake_->setText(fmt::sprintf("押:%lld", bet_.stake));
}

}  // namespace bxxl
