#include "login/roles/section_child_layer.h"

#include "engine/utf8.h"
#include "net/player_session.h"
#include "platform/java_bridge.h"
#include "ui/boxes/fight_zhufu_popup.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float RowPitch = 50;
constexpr float FirstRowY = -590;
constexpr int SpareRows = 3;  // of height below the last row
constexpr float NameLeft = 120;
constexpr Point DeleteButton{320, -10};
constexpr size_t LongestName = 255;  // bytes
constexpr auto ConfirmSlot = static_cast<Slot>(1006);
// The window that the rows show through, under the bar: from 331 below the bar's middle, 250 high.
constexpr float WindowBelowBar = 331 - 45;
constexpr float WindowHeight = 250;
constexpr float LowestTouch = 168;
constexpr float FarthestDrag = 210;  // above the rows' content height
constexpr float FullWindow = 300;
constexpr float Moved = 10;  // of travel between two moves, that makes a touch a drag
// Where on the screen the rows' buttons take taps.
constexpr Rect MenuArea{0, 100, 960, 450};

// One role: its name enters it, and the button beside it deletes it.
class SectionChildSimpleLayer : public View {
public:
    SectionChildSimpleLayer(int32_t entryId, std::string name) : entryId_(entryId), name_(std::move(name)) {}

    void init() override {
        const auto name = addLabel(engine::cutUtf8(name_, LongestName), {NameLeft, 0},
                                   {.face = "Verdana-Bold", .color = Colors::Black, .anchor = Anchor::Left});
        addTapArea({{NameLeft, -name->size().height / 2}, name->size()}, [this] { menuCallback(); });
        addTextButton("删除", DeleteButton, [this] { menuDelCallback(); });
    }

private:
    void menuCallback() const {
        send(pt_ChooseLogin_REQ{.versionCode = getVersionCode(), .entryId = entryId_});
        screens().showLoading();
    }

    void menuDelCallback() const {
        screens().open<FightZhufuPopup>(ConfirmSlot, FightZhufuPopup::Kind::DeleteRole, entryId_, entryId_);
    }

    int32_t entryId_;
    std::string name_;
};

}  // namespace

void SectionChildLayer::init() {
    setScrolls(true);
    enableTouch(TouchPriority::List);
    setClip(Rect{-ScreenCenter.x, -WindowBelowBar, ScreenSize.width, WindowHeight});
    container_ = addGroup({0, top_}, Depth);
    for (const ChildSectionData_NET& child : session().childServers) {
        if (const UserLoginVOData_NET* entry = lookUp(session().roleChoices, child.sectionId)) {
            setData(child.sectionId, entry->entryId, child.name);
        }
    }
}

void SectionChildLayer::setData(int32_t childServerId, int32_t entryId, const std::string& name) {
    if (std::ranges::find(rows_, childServerId, &Row::childServerId) != rows_.end()) return;
    const auto view = engine::make<SectionChildSimpleLayer>(entryId, name);
    container_->addChild(view, 1);
    rows_.push_back({childServerId, entryId, view});
    layOutRows();
}

void SectionChildLayer::layOutRows() {
    for (size_t index = 0; index < rows_.size(); ++index) {
        rows_[index].view->setPosition({0, FirstRowY - RowPitch * static_cast<float>(index)});
    }
    contentHeight_ = static_cast<float>(rows_.size() + SpareRows) * RowPitch;
}

void SectionChildLayer::DelData(int32_t entryId) {
    std::erase_if(rows_, [&](const Row& row) {
        if (row.entryId != entryId) return false;
        row.view->removeFromParent();
        return true;
    });
    layOutRows();
    SetLayerPosition();
}

void SectionChildLayer::SetLayerPosition() {
    const float y = container_->position().y;
    if (top_ > y) return container_->setPosition({0, top_});
    const float end = top_ + contentHeight_ - FullWindow;
    if (y > end) container_->setPosition({0, contentHeight_ < FullWindow ? top_ : end});
}

bool SectionChildLayer::inBand(Point point) const {
    return point.y <= top_ && point.y >= LowestTouch;
}

bool SectionChildLayer::onTouchBegan(const Touch& touch) {
    moved_ = false;
    touchStart_ = touch.start;
    return inBand(touch.start);
}

// A row's button fires for a touch that was not dragged and that ends where the rows' buttons take taps. That reaches
// below the lowest touch of the list's own drag: the list rises at most until its last row stands at the bottom of the
// buttons' area, and so must be tapped there.
bool SectionChildLayer::takesAsDrag(const Touch& touch) const {
    return !MenuArea.contains(touch.location) || (moved_ && touchStart_ == touch.start);
}

void SectionChildLayer::onTouchMoved(const Touch& touch) {
    const float dy = touch.delta().y;
    if (std::abs(dy) > Moved) moved_ = true;
    const float next = container_->position().y + dy;
    if (next > FarthestDrag + contentHeight_) return;
    container_->setPosition({0, std::max(next, top_)});
}

}  // namespace bxxl
