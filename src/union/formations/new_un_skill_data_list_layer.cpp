#include "union/formations/new_un_skill_data_list_layer.h"

#include "character/member_head.h"
#include "ui/layer_manage.h"

namespace bxxl {
namespace {

constexpr float Pitch = 100;

// One member's head over the name.
class NewUnSkillItemLayer : public View {
public:
    explicit NewUnSkillItemLayer(const NewUnSkillDataSimpleData& member) {
        // From the strip's bottom: the heads stand 100 and their names 165 below the list's top at 360.
        constexpr Point head{55, 212}, caption{55, 147};
        const auto picture = addMemberHead(*this, {head.x - 38.5f, head.y - 38.5f, 77, 77}, member.roleId,
                                           member.headKey, [] { screens().unionManageToDetail({}); });
        if (!member.headPath.empty()) picture->showPath(member.headPath);
        addLabel(member.count > 1 ? fmt::sprintf("%sx%d", member.name, member.count) : member.name, caption,
                 {.color = Parchment, .box = {90, 0}, .align = Align::Center});
    }
};

}  // namespace

// The strip never leaves its range, so it has nothing to settle; a row lets go once the finger has gone 5 sideways.
NewUnSkillDataListLayer::NewUnSkillDataListLayer(Rect viewport)
    : DragView(viewport, {Axis::Horizontal, 5, true}, {0, Ease::Linear, false}) {}

void NewUnSkillDataListLayer::setData(NewUnSkillDataSimpleData member) {
    if (auto* listed = keep(member.roleId)) {
        listed->count = member.count;
    } else {
        members_.push_back(std::move(member));
    }
    redraw();
}

void NewUnSkillDataListLayer::addData(NewUnSkillDataSimpleData member) {
    if (auto* listed = keep(member.roleId)) {
        listed->count += member.count;
    } else {
        members_.insert(members_.begin(), std::move(member));
    }
    redraw();
}

void NewUnSkillDataListLayer::clearShowList() {
    members_.clear();
    redraw();
}

void NewUnSkillDataListLayer::change(const std::function<void()>& changes) {
    changing_ = true;
    changes();
    changing_ = false;
    redraw();
}

void NewUnSkillDataListLayer::setShowListDataNotRefresh() {
    for (auto& member : members_) member.kept = false;
}

void NewUnSkillDataListLayer::clearNotRefreshData() {
    std::erase_if(members_, [](const auto& member) { return !member.kept; });
    redraw();
}

void NewUnSkillDataListLayer::onDrag(const Touch& touch) {
    shiftBy(touch.delta().x);
}

NewUnSkillDataSimpleData* NewUnSkillDataListLayer::keep(int32_t roleId) {
    const auto listed = std::ranges::find(members_, roleId, &NewUnSkillDataSimpleData::roleId);
    if (listed == members_.end()) return nullptr;
    listed->kept = true;
    return &*listed;
}

void NewUnSkillDataListLayer::redraw() {
    if (changing_) return;
    content().removeAllChildren();
    Point place;
    for (const auto& member : members_) {
        content().addAt<NewUnSkillItemLayer>(place, member);
        place.x += Pitch;
    }
    shiftBy(0);
}

void NewUnSkillDataListLayer::shiftBy(float distance) {
    const float leftmost = std::min(size().width - Pitch * static_cast<float>(members_.size()), 0.f);
    content().setPosition({std::clamp(content().position().x + distance, leftmost, 0.f), 0});
}

}  // namespace bxxl
