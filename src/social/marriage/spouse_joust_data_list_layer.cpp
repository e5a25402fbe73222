#include "social/marriage/spouse_joust_data_list_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "social/player_list/head_button.h"

namespace bxxl {
namespace {

constexpr float RowPitch = 160;
constexpr float FirstRowY = -50;  // from the list's origin
constexpr float HeadScale = 0.5f;
constexpr float ClipBottom = 28;  // of every love list's viewport

int32_t loveOf(const ELoveTopVOData_NET& entry, LovePeriod period) {
    if (period == LovePeriod::Total) return entry.value6;
    return period == LovePeriod::ThisWeek ? entry.value7 : entry.value8;
}

// The status bar's beat asks for the heads that nobody holds yet.
void wantHead(const SpouseJoustSimpleData::Partner& partner) {
    if (partner.headPath.empty()) session().headQueue[partner.roleId] = GetHeadInfo{.roleId = partner.roleId};
}

}  // namespace

SpouseJoustDataListLayer::SpouseJoustDataListLayer(Rect viewport, LovePeriod period, Point origin)
    : BouncesBack(viewport), period_(period), origin_(origin) {}

void SpouseJoustDataListLayer::initData() {
    for (const auto& [firstId, entry] : session().loveRanking) {
        insert({{entry.roleId, entry.name, session().get_head_Path_By_id(entry.roleId)},
                {entry.value4, entry.text5, session().get_head_Path_By_id(entry.value4)},
                loveOf(entry, period_)});
    }
    showRows();
}

void SpouseJoustDataListLayer::insert(SpouseJoustSimpleData couple) {
    const auto listed =
        std::ranges::find(couples_, couple.first.roleId, [](const auto& other) { return other.first.roleId; });
    if (listed != couples_.end()) {
        listed->kept = true;
        return;
    }
    wantHead(couple.first);
    wantHead(couple.second);
    // It goes above its equals.
    const auto place = std::ranges::lower_bound(couples_, couple.love, std::greater{}, &SpouseJoustSimpleData::love);
    couples_.insert(place, std::move(couple));
}

void SpouseJoustDataListLayer::showRows() {
    heads_.clear();
    setRows(couples_.size(), RowPitch, [this](View& row, size_t index) { drawCouple(row, couples_[index]); });
    // One row more than the rows fill.
    SetTotalHeight(RowPitch * static_cast<float>(couples_.size() + 1));
}

// A row draws from its bottom-left corner; the couple's own origin lies where the list's places it.
void SpouseJoustDataListLayer::drawCouple(View& row, const SpouseJoustSimpleData& couple) {
    const Point origin = origin_ + Point{0, RowPitch + FirstRowY};
    row.addPicture("SpouseJoust/marrylist.png", origin + Point{240, -20})->setScale(1.4f, 0.9f);
    drawPartner(row, couple.first, origin + Point{120, 0}, origin.y - 75);
    drawPartner(row, couple.second, origin + Point{360, -36}, origin.y - 5);
    row.addLabel(std::to_string(couple.love), origin + Point{240, -70}, {.color = Colors::Black});
}

void SpouseJoustDataListLayer::drawPartner(View& row, const SpouseJoustSimpleData::Partner& partner, Point head,
                                           float nameY) {
    heads_.emplace(partner.roleId, addHeadButton(row, head, HeadScale, partner.roleId, partner.headPath));
    row.addLabel(partner.name, {head.x, nameY},
                 {.color = Colors::Black, .anchor = Anchor::Bottom, .box = {160, 0}, .align = Align::Center});
}

void SpouseJoustDataListLayer::setHeadPath(int32_t roleId, const std::string& path) {
    bool noted = false;
    for (SpouseJoustSimpleData& couple : couples_) {
        for (auto* partner : {&couple.first, &couple.second}) {
            if (partner->roleId != roleId) continue;
            partner->headPath = path;
            noted = true;
        }
    }
    if (!noted) return;
    arrived_.push_back(roleId);
    scheduleOnce("heads", 0, [this] { redrawHeads(); });
}

void SpouseJoustDataListLayer::redrawHeads() {
    for (const int32_t roleId : std::exchange(arrived_, {})) {
        if (const std::string path = session().get_head_Path_By_id(roleId); !path.empty()) {
            showHeadsOf(heads_, roleId, path);
        }
    }
}

// Pushed up, the list comes back only once its origin has passed the content's height above the screen's bottom, and
// then to that height; pulled down below the viewport's top, it comes back to 8 under that top.
float SpouseJoustDataListLayer::restingAfter(const Touch& touch) const {
    const float top = ClipBottom + size().height;
    const float rest = top + origin_.y;  // where the origin stands unmoved
    const float y = rest + offset();
    const float height = totalHeight();
    if (touch.location.y > touch.start.y && y > height) return height - rest;
    if (touch.location.y < touch.start.y && y < top) return top - 8 - rest;
    return offset();
}

bool SpouseJoustDataListLayer::lists(int32_t roleId) const {
    return std::ranges::any_of(
        couples_, [=](const auto& couple) { return couple.first.roleId == roleId || couple.second.roleId == roleId; });
}

void SpouseJoustDataListLayer::clearAllShowListData() {
    couples_.clear();
    clear();
}

void SpouseJoustDataListLayer::setShowListDataNotRefresh() {
    for (SpouseJoustSimpleData& couple : couples_) couple.kept = false;
}

void SpouseJoustDataListLayer::clearNotRefreshData() {
    std::erase_if(couples_, [](const SpouseJoustSimpleData& couple) { return !couple.kept; });
    showRows();
}

}  // namespace bxxl
