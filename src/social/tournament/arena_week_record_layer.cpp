/*
 * Lists the champions of past editions, loaded page by page. The end of a touch on the list calls
 * hasdata, which asks for the next page while some are left; the answer then calls setAllIndex
 * and, for each record, setData. A row gets its head at once, from the session or later from a
 * download, and setHeadPath covers the last two. Drags come to rest as in the tournament's
 * ranking.
 */
#include "social/tournament/arena_week_record_layer.h"

#include "character/player_attribute.h"
#include "net/player_session.h"
#include "platform/head_pictures.h"
#include "social/player_list/head_button.h"
#include "social/tournament/arena_list_layer.h"
#include "social/tournament/arena_ranking_layer.h"
#include "ui/layer_manage.h"
#include "ui/widgets/separator.h"

namespace bxxl {
namespace {

constexpr Rect ListArea{55, 38, 628, 442};
constexpr float RowHeight = 100;
constexpr int32_t PageSize = 9;

constexpr float Middle = RowHeight / 2;
constexpr float HeadScale = 0.5f;

class ArenaWeekRecordItemLayer : public View {
public:
    // Hands the head button back through the reference, so that the list can change its picture
    // later.
    ArenaWeekRecordItemLayer(const ArenaWeekRecordSimpleData& champion, std::shared_ptr<HeadPicture>& head) {
        const Point place{60, Middle};
        head = addHeadButton(*this, place, HeadScale, champion.roleId, champion.headPath);
        const auto addLine = [this](std::string text, float y) {
            addLabel(std::move(text), {140, Middle + y}, {.size = 24, .anchor = Anchor::Left, .maxWidth = 470});
        };
        addLine(fmt::sprintf("第%d届盟主", champion.edition), 30);
        addLine(champion.name, 0);
        addLine(fmt::sprintf("积分：%d", champion.score), -30);
        addSeparator(*this, {20, 0}, 600);
    }
};

}  // namespace

ArenaWeekRecordListLayer::ArenaWeekRecordListLayer(Callback afterTouch)
    : BouncesBack(ListArea), afterTouch_(std::move(afterTouch)) {}

void ArenaWeekRecordListLayer::setData(const ArenaWeekRecordSimpleData& champion) {
    // An edition already listed is skipped, so a page that arrives twice adds no second rows.
    if (!editions_.insert(champion.edition).second) return;
    // Shared, so the row and its head stay in place in memory when rows_ grows.
    const auto row = std::make_shared<Row>(Row{.champion = champion});
    rows_.push_back(row);
    addRow<ArenaWeekRecordItemLayer>(RowHeight, champion, row->head);
    // As tall as all the champions, also those whose pages are still to come.
    SetTotalHeight(RowHeight * static_cast<float>(total_));
    // As in the status panel, a key of "0" means that no head is fetched.
    if (champion.headKey == "0") return;
    if (const std::string known = session().get_head_Path_By_id(champion.roleId); !known.empty()) {
        return setHeadPath(champion.roleId, known);
    }
    getUseHead(champion.roleId, HeadTarget::PlayerRow);
}

void ArenaWeekRecordListLayer::setHeadPath(int32_t roleId, const std::string& path) {
    // Goes through all the rows, since one role may have won several editions.
    for (const auto& row : rows_) {
        if (row->champion.roleId == roleId) row->champion.headPath = path;
    }
    session().headPaths.try_emplace(roleId, path);
    // Drawing is put off to the timer; the queue holds a role for each call made until then.
    redraws_.push_back(roleId);
    scheduleOnce("updatetimer", 0, [this] { updatetimer(); });
}

void ArenaWeekRecordListLayer::updatetimer() {
    // The queue is emptied before the loop, so a role added during the drawing waits for the next
    // run.
    for (const int32_t roleId : std::exchange(redraws_, {})) {
        for (const auto& row : rows_) {
            if (row->champion.roleId == roleId && !row->champion.headPath.empty()) {
                row->head->showPath(row->champion.headPath);
            }
        }
    }
}

void ArenaWeekRecordListLayer::onTouchEnded(const Touch& touch) {
    // Asks for more at the end of any touch, wherever the list stands.
    afterTouch_();
    BouncesBack::onTouchEnded(touch);
}

float ArenaWeekRecordListLayer::restingAfter(const Touch& touch) const {
    // The viewport's top is 38 + 442 = 480. With 30 champions the list is 3000 high: pushed up to
    // offset 2600 its top is at 3080, so it returns to 3000 - 480 = 2520. Pulled down below offset
    // 0, it returns to 0.
    return tournamentRest(touch, ListArea, offset(), totalHeight());
}

void ArenaWeekRecordLayer::init() {
    add<ArenaListLayer>("历届盟主");
    list_ = add<ArenaWeekRecordListLayer>([this] { hasdata(); });
}

void ArenaWeekRecordLayer::setAllIndex(int32_t total, int32_t nextStart) {
    total_ = total;
    // The list needs the total for its height before the page's rows are added.
    list_->setTotal(total);
    nextStart_ = nextStart;
}

void ArenaWeekRecordLayer::askForPage() const {
    send(pt_ROLE_ArenaGetWeekTopRecord_REQ{.start = nextStart_, .count = PageSize});
}

void ArenaWeekRecordLayer::hasdata() const {
    // With 20 champions the starts run 0, 9, 18 and then 20, where asking ends. Until an answer
    // moves nextStart_, another touch asks for the same page, whose repeats setData drops.
    if (nextStart_ < total_) askForPage();
}

void ArenaWeekRecordLayer::menuReturnCallBack() {
    screens().SwitchLayerWithId(ScreenId::ArenaWeekRecord, ScreenId::ArenaRanking, true);
    send(pt_ROLE_ArenaTop_REQ{.roleId = g_Player.roleId});
}

}  // namespace bxxl
