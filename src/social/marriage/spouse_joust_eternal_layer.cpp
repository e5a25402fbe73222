#include "social/marriage/spouse_joust_eternal_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "social/player_list/head_button.h"

namespace bxxl {
namespace {

using Entry = SpouseJoustEternalSimpleData;

constexpr float RowPitch = 90;
constexpr float FirstRowY = -40;  // from the list's origin
constexpr float HeadScale = 0.5f;
constexpr float ClipBottom = 28;
constexpr Color Name{204, 206, 129};
constexpr Color Line{155, 78, 0};

void askForName(int32_t roleId) {
    send(pt_ROLE_FightGetDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
}

}  // namespace

// Every 0.2 s the heads that have arrived are drawn, and the first entry without a name is asked for again, on every
// tick until its name is there.
SpouseJoustEternalLayer::SpouseJoustEternalLayer(Rect viewport, Point origin)
    : BouncesBack(viewport),
      origin_(origin),
      names_({.interval = 0.2f,
              .pace = RequestQueue::Pace::OneAtATime,
              .patience = 1,
              .retry = RequestQueue::Retry::AtOnce},
             askForName) {}

void SpouseJoustEternalLayer::onEnter() {
    BouncesBack::onEnter();
    schedule("names", 0.2f, [this] { tick(); });
}

void SpouseJoustEternalLayer::tick() {
    for (const int32_t roleId : std::exchange(arrived_, {})) {
        if (const std::string path = session().get_head_Path_By_id(roleId); !path.empty()) {
            showHeadsOf(heads_, roleId, path);
        }
    }
    if (const auto unnamed = names_.next()) askForName(*unnamed);
}

void SpouseJoustEternalLayer::addEntry(int32_t roleId, int32_t count) {
    if (counts_.try_emplace(roleId, count).second) names_.push(roleId);
}

void SpouseJoustEternalLayer::init(const std::string& name, int32_t roleId) {
    names_.answered(roleId);
    const int32_t* count = lookUp(counts_, roleId);
    if (!count || std::ranges::find(named_, roleId, &Entry::roleId) != named_.end()) return;
    Entry entry{roleId, name, *count, session().get_head_Path_By_id(roleId)};
    // The status bar's beat asks for the heads that nobody holds yet.
    if (entry.headPath.empty()) session().headQueue[roleId] = GetHeadInfo{.roleId = roleId};
    // It goes below its equals.
    named_.insert(std::ranges::upper_bound(named_, *count, std::greater{}, &Entry::count), std::move(entry));
    heads_.clear();
    setRows(named_.size(), RowPitch, [this](View& row, size_t index) { drawEntry(row, named_[index]); });
    // One row more than the rows fill.
    SetTotalHeight(RowPitch * static_cast<float>(named_.size() + 1));
}

// A row draws from its bottom-left corner; the entry's own origin lies where the list's places it.
void SpouseJoustEternalLayer::drawEntry(View& row, const Entry& entry) {
    const Point origin = origin_ + Point{0, RowPitch + FirstRowY};
    const Point head = origin + Point{80, -10};
    heads_.emplace(entry.roleId, addHeadButton(row, head, HeadScale, entry.roleId, entry.headPath));
    row.addLabel(entry.name, origin + Point{195, -50},
                 {.color = Name, .anchor = Anchor::BottomLeft, .box = {150, 0}, .align = Align::Left});
    row.addPicture("SpouseJoust/marryweapon.png", origin + Point{310, -10});
    row.addLabel(fmt::sprintf("x%d", entry.count), origin + Point{360, -30}, {.anchor = Anchor::Left});
    row.addAt<engine::ColorLayer>(origin + Point{0, -60}, Line, uint8_t{255}, Size{620, 1});
}

void SpouseJoustEternalLayer::setHeadPath(int32_t roleId, const std::string& path) {
    for (Entry& entry : named_) {
        if (entry.roleId == roleId) entry.headPath = path;
    }
    arrived_.push_back(roleId);
}

// As the couples' lists come back.
float SpouseJoustEternalLayer::restingAfter(const Touch& touch) const {
    const float top = ClipBottom + size().height;
    const float rest = top + origin_.y;
    const float y = rest + offset();
    const float height = totalHeight();
    if (touch.location.y > touch.start.y && y > height) return height - rest;
    if (touch.location.y < touch.start.y && y < top) return top - 8 - rest;
    return offset();
}

void SpouseJoustEternalLayer::clearAllShowListData() {
    counts_.clear();
    named_.clear();
    names_.clear();
    heads_.clear();
    arrived_.clear();
    clear();
}

}  // namespace bxxl
