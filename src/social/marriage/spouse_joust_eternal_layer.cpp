#include "social/marriage/spouse_joust_eternal_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "social/player_list/head_button.h"

namespace bxxl {
namespace {

using Entry = SpouseJoustEternalSimpleData;

constexpr float RowHeight = 90;

void askForName(int32_t roleId) {
    send(pt_ROLE_FightGetDetail_REQ{.roleId = g_Player.roleId, .targetRoleId = roleId});
}

void drawEntry(View& row, const Entry& entry, float width) {
    constexpr float middle = RowHeight / 2 + 2;
    addHeadButton(row, Rect::around({80, middle}, {72, 72}), entry.roleId);
    row.addLabel(entry.name, {150, middle}, {.size = 24, .color = Parchment, .anchor = Anchor::Left, .maxWidth = 280});
    row.addPicture("SpouseJoust/marryweapon.png", {width - 200, middle});
    row.addLabel(fmt::sprintf("x%d", entry.count), {width - 150, middle}, {.size = 24, .anchor = Anchor::Left});
    row.addPanel("Common/line.png", {0, 0, width, 4});
}

}  // namespace

// Every 0.2 s the first entry without a name is asked for, until its name is there.
SpouseJoustEternalLayer::SpouseJoustEternalLayer(Rect viewport)
    : MyRectLayer(viewport),
      names_({.interval = 0.2f,
              .pace = RequestQueue::Pace::OneAtATime,
              .patience = 1,
              .retry = RequestQueue::Retry::AtOnce},
             askForName) {}

void SpouseJoustEternalLayer::onEnter() {
    MyRectLayer::onEnter();
    names_.tickOn(*this, "names");
}

void SpouseJoustEternalLayer::addEntry(int32_t roleId, int32_t count) {
    if (counts_.try_emplace(roleId, count).second) names_.push(roleId);
}

void SpouseJoustEternalLayer::init(const std::string& name, int32_t roleId) {
    names_.answered(roleId);
    const int32_t* count = lookUp(counts_, roleId);
    if (!count || std::ranges::find(named_, roleId, &Entry::roleId) != named_.end()) return;
    // It goes below its equals.
    named_.insert(std::ranges::upper_bound(named_, *count, std::greater{}, &Entry::count), {roleId, name, *count});
    setRows(named_.size(), RowHeight, [this](View& row, size_t index) { drawEntry(row, named_[index], size().width); });
}

void SpouseJoustEternalLayer::clearAllShowListData() {
    counts_.clear();
    named_.clear();
    names_.clear();
    clear();
}

}  // namespace bxxl
