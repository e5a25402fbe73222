#include "union/formations/new_un_skill_data_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "ui/layer_manage.h"
#include "ui/widgets/head_picture.h"

namespace bxxl {
namespace {

constexpr float Pitch = 100;
constexpr float DragStep = 5;
constexpr float HeadScale = 0.7f;

// One member's head over the name.
class NewUnSkillItemLayer : public View {
public:
    explicit NewUnSkillItemLayer(const NewUnSkillDataSimpleData& member) {
        // From the strip's bottom edge at y 48: the heads stand 100 and their names 165 below the list's top at 360.
        constexpr Point head{70, 212}, caption{70, 147};
        addAt<HeadPicture>(head, HeadScale)->showPath(member.headPath);
        addTapArea(headArea(head, HeadScale),
                   [roleId = member.roleId, path = member.headPath] { menuEnterCallBack(roleId, path); });
        addLabel(member.count > 1 ? fmt::sprintf("%sx%d", member.name, member.count) : member.name, caption,
                 {.color = Parchment, .box = {90, 0}, .align = Align::Center});
    }

private:
    // The detail opens only from the formations' own screen, which the hub's panel never is.
    static void menuEnterCallBack(int32_t roleId, const std::string& headPath) {
        if (roleId == g_Player.roleId) return;
        send(pt_ROLE_GetOtherRoleDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
        screens().SwitchLayerWithId(ScreenId::UnionFormations, ScreenId::FriendInfo, false);
        if (Screen* detail = screens().built(ScreenId::FriendInfo)) detail->setHeadPath(headPath);
    }
};

}  // namespace

// The strip never leaves its range, so it has nothing to settle.
NewUnSkillDataListLayer::NewUnSkillDataListLayer(Rect viewport, float restingX)
    : DragView(viewport, {Axis::Horizontal, 5, true}, {0, Ease::Linear, false}), rest_(restingX - viewport.x) {
    content().setPosition({rest_, 0});
}

void NewUnSkillDataListLayer::setData(NewUnSkillDataSimpleData member) {
    if (auto* listed = keep(member.roleId)) {
        listed->count = member.count;
        return redraw();
    }
    members_.push_back(member);
    redraw();
    askForHead(member);
}

void NewUnSkillDataListLayer::addData(NewUnSkillDataSimpleData member) {
    if (auto* listed = keep(member.roleId)) {
        // The server's counts are taken as they come: a sum past the range wraps rather than overflowing.
        listed->count =
            static_cast<int32_t>(static_cast<uint32_t>(listed->count) + static_cast<uint32_t>(member.count));
        return redraw();
    }
    members_.insert(members_.begin(), member);
    redraw();
    askForHead(member);
}

void NewUnSkillDataListLayer::askForHead(const NewUnSkillDataSimpleData& member) {
    if (member.headKey == "0") return;
    if (const std::string known = session().get_head_Path_By_id(member.roleId); !known.empty()) {
        return setHeadPath(member.roleId, known);
    }
    getUseHead(member.roleId, HeadTarget::PlayerRow);
}

void NewUnSkillDataListLayer::setHeadPath(int32_t roleId, const std::string& path) {
    for (auto& member : members_) {
        if (member.roleId == roleId) member.headPath = path;
    }
    session().headPaths.try_emplace(roleId, path);
    scheduleOnce("updatetimer", 0, [this] { redraw(); });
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

bool NewUnSkillDataListLayer::onTouchBegan(const Touch& touch) {
    dragged_ = false;
    return touch.location.y >= 48 && touch.location.y <= 360;
}

// A member's head asks before the strip hears of a new touch, which has not moved yet.
bool NewUnSkillDataListLayer::takesAsDrag(const Touch& touch) const {
    return touch.reach != Point{} && dragged_;
}

void NewUnSkillDataListLayer::onDrag(const Touch& touch) {
    if (std::abs(touch.delta().x) > DragStep) dragged_ = true;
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

// The content reaches one pitch past the last member.
void NewUnSkillDataListLayer::shiftBy(float distance) {
    const float leftmost = std::min(size().width - Pitch * static_cast<float>(members_.size() + 1), rest_);
    content().setPosition({std::clamp(content().position().x + distance, leftmost, rest_), 0});
}

}  // namespace bxxl
